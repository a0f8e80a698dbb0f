#include <algorithm>
#include <cmath>

#include "ai/bot_test.h"
#include "ai/forced_ai_target.h"
#include "bench/boat_meter.h"
#include "content/bots/level_navigation.h"
#include "content/vehicles/vehicles.h"
#include "engine/render/render_settings.h"
#include "engine/scene/time.h"
#include "foundation/on_foot.h"
#include "foundation/sight.h"
#include "vehicles/boat.h"
#include "vehicles/mounted_weapon.h"
#include "vehicles/seat.h"
#include "vehicles/vehicle.h"
#include "vehicles/vehicle_spawner.h"
#include "vehicles/water_level.h"

namespace anvil {
namespace {

class DrivingTest : public BotTest {
protected:
    Vehicle& Park(VehicleKind kind, Vector3 position, float yaw = 0) {
        Vehicle& vehicle = VehicleTemplate(kind).Instantiate(position, Quaternion::Euler(0, yaw, 0)).Require<Vehicle>();
        RunSeconds(1);
        return vehicle;
    }

    /// A bot at the controls, who waits for the test's orders.
    AiActorController& Crew(Vehicle& vehicle) {
        AiActorController& bot = SpawnBot(TEAM_BLUE, vehicle.Object().Position() + Vector3::RIGHT * 3);
        bot.targetVehicle = vehicle;
        bot.squad->SetAlreadyInVehicle(&vehicle);
        EXPECT_TRUE(bot.actor->EnterSeat(vehicle.seats[0]));
        return bot;
    }

    bool Arrives(const Vehicle& vehicle, Vector3 goal, float within, float seconds) {
        return RunUntil([&] { return GroundDistance(vehicle.Object().Position(), goal) < within; }, seconds);
    }
};

TEST_F(DrivingTest, EveryLandVehicleIsDrivenForwardRoundAHouseAndBack) {
    StartBattle({.navigation = true, .build = [] { AddBlock({0, 3, 0}, {24, 6, 12}); }});
    for (const VehicleKind kind : {VehicleKind::Jeep, VehicleKind::Quadbike, VehicleKind::Tank}) {
        Vehicle& vehicle = Park(kind, {0, 0, -50}, 60);
        SCOPED_TRACE(vehicle.Object().name);
        AiActorController& bot = Crew(vehicle);
        for (const Vector3 goal : {Vector3(0, 0, 50), Vector3(0, 0, -50)}) {
            bot.Goto(goal);
            // Metres covered forward and astern: reaching the goal backward is no way to drive.
            float ahead = 0;
            float astern = 0;
            EXPECT_TRUE(RunUntil(
                [&] {
                    const float step = vehicle.LocalVelocity().z * Time::FIXED_STEP;
                    (step > 0 ? ahead : astern) += std::abs(step);
                    return GroundDistance(vehicle.Object().Position(), goal) < 6;
                },
                45));
            EXPECT_GT(ahead, 4 * astern) << "to z " << goal.z << ": " << ahead << " m ahead, " << astern << " m astern";
        }
        EXPECT_EQ(vehicle.health, vehicle.maxHealth);
        bot.actor->Die({});
        vehicle.Cleanup();
    }
}

TEST_F(DrivingTest, APilotClimbsAndFliesToHisTargetAndWalksOnAfterGettingOut) {
    StartBattle();
    Vehicle& helicopter = Park(VehicleKind::Helicopter, {-100, 0.4f, -100}, 200);
    AiActorController& pilot = Crew(helicopter);
    pilot.helicopterNewOrderAction.StartLifetime(INFINITE);
    const Vector3 goal(100, 0, 60);
    pilot.Goto(goal);
    EXPECT_TRUE(Arrives(helicopter, goal, 15, 60));
    EXPECT_GT(helicopter.Object().Position().y, 12);
    EXPECT_EQ(helicopter.health, helicopter.maxHealth);
    pilot.LeaveVehicle();
    EXPECT_FALSE(pilot.flying || pilot.hasFlightTarget);
}

TEST_F(DrivingTest, APilotFiresFromHisAttackRunsAndPullsOutOfEach) {
    StartBattle();
    RenderSettings::Current().fog = false;
    auto& enemy = SceneObject::Create("Dummy", {0, 1, 0}).Add<ForcedAiTarget>();
    enemy.team = TEAM_RED;
    Vehicle& helicopter = Park(VehicleKind::Helicopter, {20, 0.4f, -190});
    AiActorController& pilot = Crew(helicopter);
    pilot.helicopterNewOrderAction.StartLifetime(INFINITE);
    pilot.helicopterTargetFlightHeight = AiConstants::HELICOPTER_TARGET_FLIGHT_HEIGHT_MIN;
    pilot.Goto({});

    float steepest = 0;
    RunUntil([&] { return (steepest = Max(steepest, Angle(helicopter.Object().Up(), Vector3::UP))) > 90; }, 90);
    EXPECT_GT(helicopter.seats[0]->weapon->lastFired, 0);
    EXPECT_GT(steepest, AiConstants::HELICOPTER_MAX_PITCH + 10) << "he dives at his target";
    EXPECT_LT(steepest, 75);
    EXPECT_EQ(helicopter.health, helicopter.maxHealth);
}

TEST_F(DrivingTest, ADriverHonksAndBrakesForATeamMateButNotForAnEnemy) {
    StartBattle({.navigation = true});
    for (const int team : {TEAM_BLUE, TEAM_RED}) {
        const float lane = team == TEAM_BLUE ? -50 : 50;
        Vehicle& jeep = Park(VehicleKind::Jeep, {lane, 0, -60});
        const Actor& walker = SpawnSoldier(team, {lane + 0.4f, 0, 0});
        AiActorController& bot = Crew(jeep);
        RunSeconds(AiConstants::AI_MAX_FIRST_THOUGHT_TIME);
        bot.Goto({lane, 0, 80});
        bool honked = false;
        const auto alongside = [&] {
            honked = honked || bot.fire;
            return jeep.Object().Position().z > -3;
        };
        ASSERT_TRUE(RunUntil(alongside, 20));
        EXPECT_EQ(honked, team == TEAM_BLUE);
        EXPECT_EQ(jeep.Velocity().Length() > 11, team == TEAM_RED) << jeep.Velocity().Length();
        RunSeconds(4);
        EXPECT_EQ(walker.dead, team == TEAM_RED);
    }
}

TEST_F(DrivingTest, ACarThatRunsIntoTheWaterIsLeftThere) {
    StartBattle({.navigation = true});
    Vehicle& jeep = Park(VehicleKind::Jeep, {});
    const AiActorController& bot = Crew(jeep);
    SceneObject::Create("Flood", {0, 0.6f, 0}).Add<WaterLevel>();
    EXPECT_TRUE(RunUntil([&] { return !bot.actor->IsSeated(); }, 4));
    EXPECT_FALSE(jeep.AiShouldEnter());
}

TEST_F(DrivingTest, ABoatIsSteeredPastAnIsletFromStopToStop) {
    constexpr float WATER = 4;
    StartBattle({.build = [] {
        SceneObject::Create("Water", {0, WATER, 0}).Add<WaterLevel>();
        AddBlock({0, 4, 0}, {20, 8, 10});
        AddLevelNavigation("", Bounds::Around({}, {200, 40, 200}), WATER);
    }});
    Vehicle& boat = Park(VehicleKind::Boat, {0, WATER, -60}, 90);
    AiActorController& bot = Crew(boat);

    for (const Vector3 stop : {Vector3(30, WATER, 60), Vector3(-50, WATER, 30)}) {
        bot.Goto(stop);
        EXPECT_TRUE(Arrives(boat, stop, 5, 45));
    }
    EXPECT_TRUE(bot.actor->IsDriver());
}

/// A channel between two shores that rise gently out of the water, to the south and to the north. Walkers wade no
/// deeper than on the maps.
class ChannelTest : public DrivingTest {
protected:
    static constexpr float WATER = 2;
    static constexpr float SHORE_SLOPE = 5;
    static constexpr float SHORE_Z = 60;
    /// The boats' graph is coarse: its edge lies up to a cell short of the shore.
    static constexpr float FAR_EDGE = SHORE_Z - 15;

    static float GroundAt(float z) {
        return Max(0, WATER + (std::abs(z) - SHORE_Z) * std::tan(SHORE_SLOPE * DEG_TO_RAD));
    }
    static Vector3 OnGround(float x, float z) { return {x, GroundAt(z), z}; }

    /// Two bots grouped by the south shore, who board the boat: the one at the helm, once he has his way.
    AiActorController& SquadAtTheHelm(const Vehicle& boat) {
        AiActorController& first = SpawnBot(TEAM_BLUE, OnGround(-2, -70));
        AiActorController& second = SpawnBot(TEAM_BLUE, OnGround(2, -70));
        const std::shared_ptr<Squad> squad = Group({&first, &second});
        EXPECT_TRUE(RunUntil([&] { return squad->AllSeated() && boat.HasDriver(); }, 40)) << "the squad boards";
        AiActorController& helmsman = first.actor->IsDriver() ? first : second;
        RunUntil([&] { return helmsman.hasPath; }, 10);
        return helmsman;
    }

    /// A squad of three sent to board the boat for `goal`: the one beside her, who takes the helm, and two that this
    /// answers, from `along` metres along the shore. Runs until he holds it.
    Squad::Members SendToBoard(Vehicle& boat, const Ref<CapturePoint>& goal, AiActorController& first, float along) {
        const Squad::Members behind = {SpawnBot(TEAM_BLUE, OnGround(along, -75)),
                                       SpawnBot(TEAM_BLUE, OnGround(along + 2, -76))};
        const std::shared_ptr<Squad> squad = Group({&first, behind[0], behind[1]});
        squad->targetSpawnPoint = goal;
        squad->EnterVehicle(&boat);
        EXPECT_TRUE(RunUntil([&] { return boat.Driver() == first.actor; }, 10)) << "he takes the helm";
        return behind;
    }

    /// Blue holds a point by the south shore. Of the two beside it, only the one across the water, which this answers,
    /// is served by a boat; the other lies far inland, well out of the water's reach.
    Ref<CapturePoint> StartChannelFromHeldPoint() {
        Ref<CapturePoint> across;
        StartChannel([&] {
            CapturePoint& held = AddCapturePoint(OnGround(0, -72), TEAM_BLUE);
            across = AddCapturePoint(OnGround(0, 90), TEAM_NONE);
            held.adjacentSpawnPoints = {across, AddCapturePoint(OnGround(0, -185), TEAM_NONE)};
        });
        return across;
    }

    void StartChannel(const std::function<void()>& build = {}) {
        StartBattle({.build = [build] {
            SceneObject::Create("Water", {0, WATER, 0}).Add<WaterLevel>();
            for (const float side : {-1.0f, 1.0f}) {
                const Quaternion tilt = Quaternion::Euler(-side * SHORE_SLOPE, 0, 0);
                AddBlock(Vector3(0, WATER, side * SHORE_Z) + tilt * Vector3::DOWN, {2 * FIELD_RADIUS, 2, 200})
                    .SetRotation(tilt);
            }
            if (build) build();
            AddLevelNavigation(
                "",
                {{-FIELD_RADIUS, WATER - WaterLevel::WADING_DEPTH, -FIELD_RADIUS}, {FIELD_RADIUS, 20, FIELD_RADIUS}},
                WATER);
        }});
    }
};

TEST_F(ChannelTest, ABoatCrossesByWaterAndItsCrewWalksOnFromTheFarShore) {
    StartChannel();
    Vehicle& boat = Park(VehicleKind::Boat, {0, WATER, -51}, 90);
    AiActorController& bot = Crew(boat);
    const Vector3 goal = OnGround(0, 85);
    bot.Goto(goal);
    ASSERT_TRUE(RunUntil([&] { return bot.hasPath; }, 2));
    for (const Vector3 point : bot.path->vectorPath) EXPECT_NEAR(point.y, WATER, 0.01f) << "it keeps to the water";

    ASSERT_TRUE(RunUntil([&] { return !bot.actor->IsSeated(); }, 40));
    EXPECT_GT(boat.Object().Position().z, 30) << "it crossed";
    EXPECT_FALSE(boat.stuck) << "it was brought to the water's edge, not run aground";
    EXPECT_TRUE(RunUntil([&] { return GroundDistance(bot.actor->Position(), goal) < 5; }, 60)) << "he walks on";
}

TEST_F(ChannelTest, UnderASteepBankABoatLandsAlongTheShoreWhereSoldiersCanWadeOutToItAgain) {
    // A cliff rises straight out of the deepest water, between the boat and the goal.
    StartChannel([] { AddBlock({0, 3, 55}, {50, 6, 30}); });
    Vehicle& boat = Park(VehicleKind::Boat, {0, WATER, -51}, 90);
    AiActorController& bot = Crew(boat);
    bot.Goto(OnGround(0, 90));
    ASSERT_TRUE(RunUntil([&] { return !bot.actor->IsSeated(); }, 60));
    EXPECT_FALSE(boat.stuck) << "it landed, rather than running into the cliff until it gave up";
    RunSeconds(5);
    EXPECT_GT(boat.Object().Position().z, 0) << "it crossed";
    EXPECT_TRUE(OnFoot::WithinReach(boat.Object().Position(), AiConstants::MAX_ENTER_SEAT_DISTANCE))
        << "the next squad can take it";
}

TEST_F(ChannelTest, ABoatThatAnotherBlocksAtALandingTurnsClearOfHerAndSailsOrLandsBeside) {
    // Another boat lies empty by the north shore. Leaving from there, the boat finds her bow to bow, between her and
    // the open water; arriving from mid-channel, she comes in behind her, landed where she would land.
    struct Case {
        const char* name;
        Vector3 other;
        float otherYaw;
        Vector3 start;
        float yaw;
        float goalZ;
    };
    for (const Case& sample : {Case{"leaving", {0, WATER, 44.5f}, 0, {0, WATER, 50}, 180, -85},
                               Case{"arriving", {0, WATER, 51.5f}, 0, {0, WATER, 0}, 0, 85}}) {
        SCOPED_TRACE(sample.name);
        StartChannel();
        const Vehicle& other = Park(VehicleKind::Boat, sample.other, sample.otherYaw);
        Vehicle& boat = Park(VehicleKind::Boat, sample.start, sample.yaw);
        AiActorController& bot = Crew(boat);
        bot.Goto(OnGround(0, sample.goalZ));
        const bool leaving = sample.goalZ < 0;
        ASSERT_TRUE(
            RunUntil([&] { return !bot.actor->IsSeated() || (leaving && boat.Object().Position().z < 0); }, 60));
        EXPECT_FALSE(boat.stuck);
        if (leaving) {
            EXPECT_TRUE(bot.actor->IsSeated()) << "under way across";
            continue;
        }
        EXPECT_GT(GroundDistance(boat.Object().Position(), other.Object().Position()), 2.5f) << "not on top of her";
        EXPECT_TRUE(OnFoot::WithinReach(boat.Object().Position(), AiConstants::MAX_ENTER_SEAT_DISTANCE))
            << "landed where the next squad can wade out to her";
    }
}

TEST_F(ChannelTest, ASquadIsOfferedABoatOnlyWhenTheWaterTakesItNearerWhereItGoes) {
    Ref<CapturePoint> across;
    Ref<CapturePoint> alongTheShore;
    StartChannel([&] {
        across = AddCapturePoint(OnGround(0, 90), TEAM_NONE);
        alongTheShore = AddCapturePoint(OnGround(60, -90), TEAM_NONE);
        // A rock bank, whose face rises toward the shore.
        AddBlock({40, WATER + 0.22f, -56.82f}, {2.5f, 1, 6}).SetRotation(Quaternion::Euler(40, 0, 0));
    });
    const Vehicle& moored = Park(VehicleKind::Boat, {0, WATER, -51}, 90);
    const Vehicle& outOfReach = Park(VehicleKind::Boat, {-40, WATER, -30}, 90);
    // Run up the beach, where no helm can put her out again, and heeled over on a rock bank.
    const Vehicle& beached = Park(VehicleKind::Boat, OnGround(20, -64), 90);
    const Vehicle& tipped = Park(VehicleKind::Boat, {40, WATER + 1.2f, -56}, 90);
    AiActorController& bot = SpawnPuppet(TEAM_BLUE, OnGround(0, -75));
    EXPECT_TRUE(moored.AiShouldEnter());
    const auto& onTheBank = static_cast<const Boat&>(tipped);
    ASSERT_TRUE(onTheBank.inWater && onTheBank.Tipped())
        << onTheBank.inWater << " " << Angle(tipped.Object().Up(), Vector3::UP) << " " << tipped.Object().Position().y;
    for (const auto& [goal, offered] : {std::pair(across, true), std::pair(alongTheShore, false)}) {
        bot.squad->targetSpawnPoint = goal;
        const std::vector<Vehicle*> boats = bot.NearbyNonFullVehicles();
        EXPECT_EQ(std::ranges::count(boats, &moored), offered) << goal->Object().Position().x;
        EXPECT_EQ(std::ranges::count(boats, &outOfReach), 0) << "nobody could wade out to it";
        EXPECT_EQ(std::ranges::count(boats, &beached), 0) << "out of the water";
        EXPECT_EQ(std::ranges::count(boats, &tipped), 0) << "on the bank";
    }
}

TEST_F(ChannelTest, ASquadThatBoardsSailsForThePointThatMadeTheBoatWorthTaking) {
    const Ref<CapturePoint> across = StartChannelFromHeldPoint();
    AiActorController& helmsman = SquadAtTheHelm(Park(VehicleKind::Boat, {0, WATER, -51}, 90));
    ASSERT_TRUE(helmsman.hasPath);
    EXPECT_EQ(helmsman.squad->targetSpawnPoint, across.Get());
    EXPECT_GT(helmsman.path->vectorPath.back().z, FAR_EDGE) << "to the water's edge across";
    ASSERT_TRUE(RunUntil([&] { return !helmsman.actor->IsSeated(); }, 60));
    EXPECT_GT(helmsman.actor->Position().z, FAR_EDGE) << "it crossed before the squad got out";
}

TEST_F(ChannelTest, ASquadWhosePointIsTakenWhileItSailsGoesOnToAnotherThatTheBoatServes) {
    // Of the points beside the one the squad holds, two lie across the water and the enemy's four far inland, where
    // the boat takes nobody.
    Ref<CapturePoint> held;
    std::vector<Ref<CapturePoint>> across;
    StartChannel([&] {
        held = AddCapturePoint(OnGround(0, -72), TEAM_BLUE);
        across = {AddCapturePoint(OnGround(-20, 90), TEAM_NONE), AddCapturePoint(OnGround(20, 90), TEAM_NONE)};
        held->adjacentSpawnPoints = {across[0], across[1]};
        for (const float x : {-60.0f, -20.0f, 20.0f, 60.0f})
            held->adjacentSpawnPoints.emplace_back(AddCapturePoint(OnGround(x, -185), TEAM_RED));
    });
    AiActorController& helmsman = SquadAtTheHelm(Park(VehicleKind::Boat, {0, WATER, -51}, 90));
    ASSERT_TRUE(helmsman.hasPath);
    const std::shared_ptr<Squad> squad = helmsman.squad;

    // Another squad takes the point it sails for.
    ASSERT_NE(std::ranges::count(across, squad->targetSpawnPoint), 0);
    const Ref<CapturePoint> other = squad->targetSpawnPoint == across[0] ? across[1] : across[0];
    squad->targetSpawnPoint->owner = TEAM_BLUE;
    ASSERT_TRUE(RunUntil([&] { return squad->targetSpawnPoint == other; }, 5)) << "not landed where it lies";
    ASSERT_TRUE(RunUntil([&] { return !helmsman.actor->IsSeated(); }, 60));
    EXPECT_GT(helmsman.actor->Position().z, FAR_EDGE) << "it crossed before the squad got out";
}

TEST_F(ChannelTest, AHelmsmanWaitsForHisSquadToBoardAndTheyAllSailTogether) {
    // The first aboard takes the helm; the other two come from along the shore, a few seconds behind him.
    const Ref<CapturePoint> across = StartChannelFromHeldPoint();
    Vehicle& boat = Park(VehicleKind::Boat, {0, WATER, -51}, 90);
    AiActorController& helmsman = SpawnBot(TEAM_BLUE, OnGround(0, -62));
    const Squad::Members behind = SendToBoard(boat, across, helmsman, 30);
    const std::shared_ptr<Squad> squad = helmsman.squad;
    EXPECT_FALSE(squad->AllSeated());

    ASSERT_TRUE(RunUntil([&] { return !boat.IsStill(); }, 40)) << "she never sails";
    EXPECT_TRUE(squad->AllSeated()) << "he sailed without them";
    EXPECT_EQ(helmsman.squad.get(), squad.get()) << "he left his squad";
    ASSERT_TRUE(RunUntil([&] { return !helmsman.actor->IsSeated(); }, 60));
    EXPECT_GT(helmsman.actor->Position().z, FAR_EDGE) << "it crossed before the squad got out";
}

TEST_F(ChannelTest, SoldiersWhoseBoatSailsOffWithoutThemLetItGoAndTakeAnOrderOnFoot) {
    // One of the three waits at the helm; the other two come from far along the shore, too late for him.
    const Ref<CapturePoint> across = StartChannelFromHeldPoint();
    Vehicle& boat = Park(VehicleKind::Boat, {0, WATER, -51}, 90);
    AiActorController& helmsman = SpawnBot(TEAM_BLUE, OnGround(0, -62));
    const Squad::Members behind = SendToBoard(boat, across, helmsman, 170);
    for (const auto& bot : behind) EXPECT_TRUE(bot->HasTargetVehicle()) << "still on their way to her";

    ASSERT_TRUE(RunUntil([&] { return !boat.IsStill(); }, 30)) << "he sails alone";
    const auto orderedOnFoot = [&] {
        return std::ranges::all_of(behind, [](const auto& bot) {
            return !bot->HasTargetVehicle() && bot->squad->state != Squad::State::EnterVehicle &&
                   bot->squad->hasAssignedOrder;
        });
    };
    EXPECT_TRUE(RunUntil(orderedOnFoot, 3)) << "they let her go";
}

TEST_F(ChannelTest, SoldiersLeftInALandedBoatTakeHerOnOnlyWhereTheWaterServesTheirGoal) {
    // The boats lie in the shallows by the north shore, where a helmsman of another squad landed them and got out,
    // and each still carries a squad: one goes inland from there, the others across the water. The last one's
    // helmsman gave her up as stuck.
    Ref<CapturePoint> inland;
    Ref<CapturePoint> across;
    StartChannel([&] {
        inland = AddCapturePoint(OnGround(0, 95), TEAM_NONE);
        across = AddCapturePoint(OnGround(0, -95), TEAM_NONE);
    });
    struct Case {
        Ref<CapturePoint> goal;
        float x;
        bool sails;
        bool stuck = false;
        Ref<Vehicle> boat;
        bool helmTaken = false;
    };
    std::array<Case, 3> cases{{{inland, -40, false}, {across, 40, true}, {across, 0, false, true}}};
    for (Case& sample : cases) {
        sample.boat = &Park(VehicleKind::Boat, {sample.x, WATER, 52}, 90);
        sample.boat->stuck = sample.stuck;
        AiActorController& first = SpawnBot(TEAM_BLUE, OnGround(sample.x - 2, 62));
        AiActorController& second = SpawnBot(TEAM_BLUE, OnGround(sample.x + 2, 62));
        const std::shared_ptr<Squad> squad = Group({&first, &second}, INFINITE);
        ASSERT_TRUE(first.actor->EnterSeat(sample.boat->seats[1]) && second.actor->EnterSeat(sample.boat->seats[2]));
        squad->SetAlreadyInVehicle(sample.boat);
        squad->targetSpawnPoint = sample.goal;
        squad->readyTime = Time::Now();
    }
    RunUntil(
        [&] {
            for (Case& sample : cases) sample.helmTaken = sample.helmTaken || sample.boat->HasDriver();
            return cases[1].boat->Object().Position().z < 0;
        },
        40);
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.x);
        EXPECT_EQ(sample.helmTaken, sample.sails);
        EXPECT_EQ(sample.boat->IsEmpty(), !sample.sails);
    }
    EXPECT_LT(cases[1].boat->Object().Position().z, 0) << "across";
}

TEST_F(ChannelTest, AHelmsmanWhoGetsOutOfALandedBoatWadesAshoreRatherThanAlongHerRouteOutToSea) {
    // Landed by the north shore, he is ordered across the water, and gets out while her way there is still being
    // found; his squad is sent inland.
    StartChannel();
    Vehicle& boat = Park(VehicleKind::Boat, {0, WATER, 52}, 90);
    AiActorController& bot = Crew(boat);
    bot.Goto(OnGround(0, -85));
    bot.squad->ExitVehicle();
    const Vector3 inland = OnGround(0, 85);
    bot.squad->MoveTo(inland);
    float deepest = 0;
    bool swam = false;
    EXPECT_TRUE(RunUntil(
        [&] {
            deepest = Max(deepest, WaterLevel::Sound(bot.actor->Position()).depth);
            swam = swam || bot.actor->inWater;
            return GroundDistance(bot.actor->Position(), inland) < 5;
        },
        30))
        << "he walks inland";
    EXPECT_FALSE(swam) << "he went out of his depth, into " << deepest << " m of water";
}

TEST_F(ChannelTest, ABoatLeftAdriftOrGivenUpAsStuckIsReplacedAtItsMooringWhereTheViewDoesNotSeeIt) {
    std::vector<Ref<VehicleSpawner>> moorings;
    StartChannel([&] {
        for (const float x : {-40.0f, 0.0f, 40.0f, 80.0f})
            moorings.emplace_back(&AddVehicleSpawner(VehicleKind::Boat, {x, WATER, -51}));
        moorings[3]->respawnType = VehicleSpawner::RespawnType::Never;
    });
    RunSeconds(1);
    std::vector<Ref<Vehicle>> boats;
    for (const VehicleSpawner* mooring : moorings) boats.emplace_back(mooring->lastSpawnedVehicle);
    ASSERT_TRUE(std::ranges::all_of(boats, [](const Ref<Vehicle>& boat) { return bool(boat); }));
    // The first goes out to mid-channel, where her helmsman is shot; the second is given up as stuck at her mooring;
    // the third lies there, for the next squad; the fourth, from a mooring that makes no other, drifts out of reach.
    AiActorController& helmsman = Crew(*boats[0]);
    helmsman.Goto({boats[0]->Object().Position().x, WATER, 0});
    ASSERT_TRUE(RunUntil([&] { return boats[0]->Object().Position().z > -10; }, 20));
    helmsman.actor->Die({});
    boats[1]->stuck = true;
    boats[3]->Object().SetPosition({80, WATER, 0});
    dynamic_cast<Boat&>(*boats[3]).anchored = false;
    const auto lost = [&] { return !boats[0] && !boats[1]; };

    RunSeconds(Boat::ADRIFT_TIME - 2);
    EXPECT_TRUE(boats[0] && boats[1]) << "not yet";
    // Nobody sees a boat vanish: not close by, even behind him, nor farther off in his view; she goes once he looks
    // away.
    const Vector3 offShore(-20, 12, -156);
    for (const auto& [from, target] :
         {std::pair(Vector3(-20, 20, -40), Vector3(-20, 20, -300)), std::pair(offShore, Vector3(-20, WATER, -30))}) {
        Watch(from, target);
        RunSeconds(5);
        ASSERT_TRUE(boats[0] && boats[1]) << "in sight from " << from.z;
    }
    EXPECT_GT(Distance(offShore, boats[1]->Object().Position()), Sighting::CLOSE_BY + 5);
    Screenshot("boats_seen_from_the_shore");
    Watch(offShore, offShore + Vector3::BACK * 100);
    ASSERT_TRUE(RunUntil(lost, 2));

    // Nor appear: while the view sees the moorings their new boats wait, and come once it looks away.
    Watch(offShore, Vector3(-20, WATER, -51));
    RunSeconds(moorings[0]->spawnTime + 5);
    EXPECT_FALSE(moorings[0]->lastSpawnedVehicle || moorings[1]->lastSpawnedVehicle) << "not before the player's eyes";
    Watch(offShore, offShore + Vector3::BACK * 100);
    for (const int mooring : {0, 1}) {
        const VehicleSpawner& spawner = *moorings[mooring];
        EXPECT_TRUE(RunUntil(
            [&] {
                const Vehicle* fresh = spawner.lastSpawnedVehicle;
                return fresh && GroundDistance(fresh->Object().Position(), spawner.Object().Position()) < 2;
            },
            2))
            << "a new one at mooring " << mooring;
    }
    EXPECT_TRUE(boats[2]) << "the one that the next squad can wade out to stays";
    EXPECT_TRUE(boats[3]) << "her mooring would make no other";
}

TEST_F(DrivingTest, ABoatLeavingTheStrandForALandingAlongItGoesAtAWalkUntilSheFloats) {
    // A wide, flat strand along the south shore: the bed falls 2 degrees from the waterline to a floor 2 m down.
    constexpr float WATER = 2;
    constexpr float STRAND_SLOPE = 2;
    constexpr float WATERLINE_Z = -30;
    const auto groundAt = [](float z) { return WATER + (WATERLINE_Z - z) * std::tan(STRAND_SLOPE * DEG_TO_RAD); };
    StartBattle({.build = [] {
        SceneObject::Create("Water", {0, WATER, 0}).Add<WaterLevel>();
        const Quaternion tilt = Quaternion::Euler(STRAND_SLOPE, 0, 0);
        AddBlock(Vector3(0, WATER, WATERLINE_Z) + tilt * Vector3::DOWN, {2 * FIELD_RADIUS, 2, 200}).SetRotation(tilt);
        AddLevelNavigation(
            "", {{-FIELD_RADIUS, WATER - WaterLevel::WADING_DEPTH, -FIELD_RADIUS}, {FIELD_RADIUS, 20, FIELD_RADIUS}},
            WATER);
    }});
    // Lying alongside the shore, her keel on the sand, as when her crew wading out to her has pushed her up the strand.
    const float mooredZ = WATERLINE_Z + 0.22f / std::tan(STRAND_SLOPE * DEG_TO_RAD);
    Vehicle& boat = Park(VehicleKind::Boat, {-40, WATER, mooredZ}, 90);
    AiActorController& bot = Crew(boat);
    const Vector3 goal(-10, groundAt(WATERLINE_Z - 15), WATERLINE_Z - 15);
    bot.Goto(goal);

    float dryRunning = 0;
    const auto landed = [&] {
        const bool underWay = boat.Velocity().Length() > BoatMeter::UNDER_WAY_SPEED;
        if (underWay && WaterLevel::Sound(boat.Object().Position()).depth < WaterLevel::FLOATING_DEPTH)
            dryRunning += Time::FIXED_STEP;
        return !bot.actor->IsSeated();
    };
    ASSERT_TRUE(RunUntil(landed, 60)) << "the squad lands";
    EXPECT_EQ(dryRunning, 0) << "seconds at speed over water too shallow to float her";
    EXPECT_FALSE(boat.stuck);
    EXPECT_LT(GroundDistance(boat.Object().Position(), goal), 40) << "she landed near the goal";
}

TEST_F(DrivingTest, ABoatUnderWayTurnsIntoAPointInsideItsTurningCircleWithoutCircling) {
    constexpr float WATER = 4;
    StartBattle({.build = [] {
        SceneObject::Create("Water", {0, WATER, 0}).Add<WaterLevel>();
        AddLevelNavigation("", Bounds::Around({}, {300, 40, 300}), WATER);
    }});
    Vehicle& boat = Park(VehicleKind::Boat, {-100, WATER, 0}, 90);
    AiActorController& bot = Crew(boat);
    bot.Goto({120, WATER, 0});
    ASSERT_TRUE(RunUntil([&] { return boat.Velocity().Length() > 10; }, 20)) << "under way";

    // Beside it and a little behind: at this speed the boat cannot turn that tightly.
    const SceneObject& hull = boat.Object();
    const Vector3 point = (hull.Position() + hull.Right() * 8 - hull.Forward() * 2).WithY(WATER);
    bot.Goto(point);
    float turned = 0;
    Vector3 heading = hull.Forward().WithY(0).Normalized();
    EXPECT_TRUE(RunUntil(
        [&] {
            const Vector3 now = hull.Forward().WithY(0).Normalized();
            turned += Angle(heading, now);
            heading = now;
            return GroundDistance(hull.Position(), point) < AiConstants::WAYPOINT_COMPLETE_DISTANCE_VEHICLE_AQUATIC;
        },
        30));
    EXPECT_LT(turned, 540) << "it came round once, not again and again";
}

TEST_F(DrivingTest, ASquadBoardsAVehicleWithRoomAndLeavesItWhenItBurns) {
    StartBattle({.navigation = true, .build = [&] { blueHome->adjacentSpawnPoints = {redHome}; }});
    Park(VehicleKind::Jeep, BLUE_HOME + Vector3(-8, 0, 6)).ownerTeam = TEAM_RED;
    Vehicle& jeep = Park(VehicleKind::Jeep, BLUE_HOME + Vector3(15, 0, 10));
    const std::shared_ptr<Squad> squad =
        Group({SpawnBot(TEAM_BLUE, BLUE_HOME + Vector3(3, 0, 0)), SpawnBot(TEAM_BLUE, BLUE_HOME + Vector3(4, 0, 1))});
    ASSERT_TRUE(RunUntil([&] { return squad->AllSeated(); }, 20));
    EXPECT_EQ(squad->Leader()->actor, jeep.Driver());
    EXPECT_TRUE(Arrives(jeep, {}, 60, 30));

    jeep.StartBurning();
    EXPECT_TRUE(RunUntil([&] { return jeep.IsEmpty(); }, 1));
    EXPECT_FALSE(squad->HasVehicle());
}

TEST_F(DrivingTest, ACarThatStaysStuckIsGivenUpAtTheFourthTry) {
    StartBattle({.navigation = true});
    Vehicle& jeep = Park(VehicleKind::Jeep, {});
    for (const float side : {-1.0f, 1.0f}) {
        AddBlock({side * 1.7f, 0.5f, 0}, {0.6f, 1, 7});
        AddBlock({0, 0.5f, side * 2.9f}, {4, 1, 0.6f});
    }
    AiActorController& bot = Crew(jeep);
    bot.Goto({0, 0, 80});
    int mostEvents = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            mostEvents = std::max(mostEvents, bot.recentAntiStuckEvents);
            return jeep.stuck;
        },
        40));
    EXPECT_EQ(mostEvents, 3);
    EXPECT_EQ(bot.recentAntiStuckEvents, 1);
    EXPECT_TRUE(bot.NearbyNonFullVehicles().empty());
    EXPECT_TRUE(RunUntil([&] { return bot.actor->Position().z > 60; }, 40)) << "he goes on on foot";
}

TEST_F(DrivingTest, AWalkerGoesRoundAParkedVehicleByTheSideThatIsFree) {
    StartBattle({.navigation = true});
    Park(VehicleKind::Tank, {0.5f, 0, 0});
    const auto widestSwerve = [&] {
        AiActorController& bot = SpawnPuppet(TEAM_BLUE, {0, 0, -20});
        bot.Goto({0, 0, 20});
        RunFrames();
        return std::ranges::max(bot.path->vectorPath, {}, [](Vector3 point) { return std::abs(point.x); }).x;
    };
    EXPECT_LT(widestSwerve(), -1);
    AddBlock({-2.5f, 2, 0}, {2.2f, 4, 1});
    EXPECT_GT(widestSwerve(), 2);
}

}  // namespace
}  // namespace anvil
