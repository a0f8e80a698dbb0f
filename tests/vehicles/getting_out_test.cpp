/*
 * Checks where soldiers end up when they leave a vehicle, and how long an empty boat is kept for
 * the player. The coast tests build sea and ground from blocks inside the build step of
 * StartBattle, put soldiers aboard, let them out and look at where they stand some seconds later.
 * The dry-ground and rock tests move nobody: they ask the vehicle for its exit position and
 * compare that with the scenery. Tests that need the local player call DeployPlayer after
 * StartBattle, since it waits for the battle's loadout screen.
 */
#include "content/bots/level_navigation.h"
#include "content/kit/mesh_builder.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "player/fps_actor_controller.h"
#include "ui/battle/loadout_ui.h"
#include "vehicles/boat.h"
#include "vehicles/vehicle_spawner.h"
#include "vehicles/vehicle_test.h"
#include "vehicles/water_level.h"

namespace anvil {
namespace {

// Holds the shared coast. Its sizes are tied together: the tests compute block heights, spawn
// points and expected positions from the same constants, so a change here moves all of them at
// once.
class GettingOutTest : public VehicleTest {
protected:
    static constexpr float SURFACE = 3;
    /// The shore runs along the boat's left: ground in wading depth beyond this, 3 m of sea this side of it.
    static constexpr float SHORE_EDGE = -1.3f;
    static constexpr float SHORE_DEPTH = 0.3f;
    static constexpr VehicleKind EVERY_KIND[] = {VehicleKind::Jeep, VehicleKind::Quadbike, VehicleKind::Tank,
                                                 VehicleKind::Helicopter, VehicleKind::Boat};

    // With SURFACE 3 and SHORE_DEPTH 0.3 the block's top lies at 2.7. Its centre is at x = -51.3
    // and it is 100 wide, so its right face falls exactly on SHORE_EDGE, -1.3.
    void StartAtTheShore() {
        StartBattle({.build = [] {
            SceneObject::Create("Sea", {0, SURFACE, 0}).Add<WaterLevel>();
            const float top = SURFACE - SHORE_DEPTH;
            AddBlock({SHORE_EDGE - 50, top / 2, 0}, {100, top, 100});
        }});
    }

    static Actor& Player() { return *FpsActorController::instance->actor; }

    // Closes the loadout screen and spawns the player directly at the given point, then leaves a
    // second for him to settle. The screen must be open first, so the wait comes before the
    // closing.
    void DeployPlayer(Vector3 at) {
        ASSERT_TRUE(RunUntil(LoadoutUi::IsOpen, 3));
        FpsActorController::instance->CloseLoadout();
        Player().SpawnAt(at);
        RunSeconds(1);
    }
};

TEST_F(GettingOutTest, AWholeCrewGettingOutOfABoatWithTheSeaOnItsRightStandsOnTheShore) {
    StartAtTheShore();
    DeployPlayer({SHORE_EDGE - 3, SURFACE - SHORE_DEPTH, 0});
    Boat& boat = Place<Boat>(VehicleKind::Boat, {0, SURFACE, 0});
    ASSERT_TRUE(Player().EnterSeat(boat.seats[0]));
    std::vector<Actor*> crew{&Player()};
    // Seat 0 already belongs to the player, so the others start at 1. The index in crew therefore
    // equals the seat number, which the checks below print.
    for (std::size_t seat = 1; seat < boat.seats.size(); ++seat)
        crew.push_back(Board(boat, static_cast<int>(seat)).actor);
    RunSeconds(1);
    // The exits are judged against a fixed shore line, so the result means something only while
    // the boat still lies at x = 0.
    ASSERT_LT(std::abs(PositionOf(boat).x), 0.1f) << "the boat drifted";

    // As a squad does, all in the same frame.
    for (Actor* soldier : crew) soldier->LeaveSeat(false);
    RunSeconds(5);
    // Each soldier must be alive, upright, past the edge and in shallow water. The inner loop
    // compares him with the lower seats only, so each pair is measured once.
    for (std::size_t seat = 0; seat < crew.size(); ++seat) {
        const Actor& soldier = *crew[seat];
        SCOPED_TRACE(Format("seat {}", seat));
        EXPECT_FALSE(soldier.dead);
        EXPECT_FALSE(soldier.fallenOver) << "he swims";
        EXPECT_LT(soldier.Position().x, SHORE_EDGE) << "he is not on the shore";
        EXPECT_LT(WaterLevel::Depth(soldier.Position()), SHORE_DEPTH + 0.1f);
        for (std::size_t other = 0; other < seat; ++other)
            EXPECT_GT(Distance(soldier.Position(), crew[other]->Position()), 0.5f) << "on top of seat " << other;
    }
    // Leaving the seat must also hand the view back to the player's own first-person camera.
    EXPECT_EQ(Camera::Main(), FpsActorController::instance->fpCamera);
}

// Here the soldiers need the navigation mesh to find a place to stand, because the shallows start
// farther from the hull than in the shared coast. One boat lies off the bank with open water
// between, the other has a second hull in the way.
TEST_F(GettingOutTest, CrewsOfBoatsWhoseRingsFindNoClearShallowsWadeAshore) {
    // The shallows end at a steep bank, beyond both rings round a hull; soldiers walk on them down to wading depth.
    constexpr float EDGE = -3;
    constexpr float HULL_WIDTH = 2.4f;
    struct Landing {
        const char* what;
        Vector3 at;
    };
    // The first boat's middle is 3 m from the edge. The second is at x = -3 + 3.6 = 0.6, so its
    // hull spans -0.6 to 1.8 and lies against the inner boat, which spans -3 to -0.6. The two
    // landings are 24 m apart along z, since the first boat stays in the scene while the second is
    // tried.
    const Landing landings[] = {
        {"off the bank", {0, SURFACE, -12}},
        {"beside a boat that lies at the bank", {EDGE + 1.5f * HULL_WIDTH, SURFACE, 12}},
    };
    StartBattle({.build = [&] {
        SceneObject::Create("Sea", {0, SURFACE, 0}).Add<WaterLevel>();
        const float top = SURFACE - SHORE_DEPTH;
        AddBlock({EDGE - 50, top / 2, 0}, {100, top, 100});
        // The lower bound of the mesh is the wading depth, so ground under deeper water is left
        // out and the shallows, 0.3 m down, are kept.
        AddLevelNavigation(
            "", {{-FIELD_RADIUS, SURFACE - WaterLevel::WADING_DEPTH, -FIELD_RADIUS}, {FIELD_RADIUS, 20, FIELD_RADIUS}},
            SURFACE);
    }});
    const Vehicle& inner = Place(VehicleKind::Boat, {EDGE + HULL_WIDTH / 2, SURFACE, 12});
    for (const Landing& landing : landings) {
        SCOPED_TRACE(landing.what);
        Boat& boat = Place<Boat>(VehicleKind::Boat, landing.at);
        std::vector<Actor*> crew;
        for (std::size_t seat = 0; seat < boat.seats.size(); ++seat)
            crew.push_back(Board(boat, static_cast<int>(seat)).actor);
        RunSeconds(1);
        // Heights are dropped before measuring, so bobbing on the water does not count as drift.
        ASSERT_LT(Distance(PositionOf(boat).WithY(0), landing.at.WithY(0)), 0.2f) << "the boat drifted";

        for (Actor* soldier : crew) soldier->LeaveSeat(false);
        RunSeconds(5);
        for (std::size_t seat = 0; seat < crew.size(); ++seat) {
            const Actor& soldier = *crew[seat];
            SCOPED_TRACE(Format("seat {}", seat));
            EXPECT_FALSE(soldier.fallenOver) << "he swims";
            EXPECT_LT(soldier.Position().x, EDGE) << "he is not on the shallows";
            EXPECT_LT(WaterLevel::Depth(soldier.Position()), WaterLevel::WADING_DEPTH);
            for (std::size_t other = 0; other < seat; ++other)
                EXPECT_GT(Distance(soldier.Position(), crew[other]->Position()), 0.5f) << "on top of seat " << other;
        }
    }
    // The inner boat's middle starts at -1.8 and may not pass -0.6, so it may shift by at most
    // half a hull width away from the bank.
    EXPECT_LT(PositionOf(inner).x, EDGE + HULL_WIDTH) << "the boat at the bank was pushed off";
}

// Asks for exits without anyone sitting down; the soldier stands at his home and serves only as
// the argument. The authored exit must come back unchanged while it is clear.
TEST_F(GettingOutTest, OnDryGroundEverySeatKeepsItsOwnExitUnlessAnotherVehicleStandsThere) {
    StartBattle();
    const Actor& soldier = SpawnSoldier(TEAM_BLUE, BLUE_HOME);
    for (const VehicleKind kind : EVERY_KIND) {
        Vehicle& vehicle = Place(kind);
        SCOPED_TRACE(vehicle.Object().name);
        for (const Seat* seat : vehicle.seats) {
            const Vector3 own = seat->Object().TransformPoint(seat->exitOffset);
            EXPECT_EQ(vehicle.ExitPosition(*seat, soldier), own) << "seat " << seat->seatid;
        }
        // The next kind is placed on the same spot, so the old vehicle has to be gone before its
        // exits are tested.
        Destroy(&vehicle.Object());
        RunFrames();
    }

    // Another jeep parked over the driver's own exit.
    Vehicle& jeep = Place(VehicleKind::Jeep);
    const Seat& driver = *jeep.seats[0];
    const Vector3 door = driver.Object().TransformPoint(driver.exitOffset);
    // Both jeeps face the same way, so the driver's exit lies 0.6 m to the right of the second
    // jeep's middle, well within its body.
    const Vehicle& other = Place(VehicleKind::Jeep, door.WithY(0) - jeep.Object().Right() * 0.6f);
    const Vector3 exit = other.Object().InverseTransformPoint(jeep.ExitPosition(driver, soldier));
    // Measured in the second jeep's own axes, being beyond its half size along either x or z is
    // enough to be outside it.
    EXPECT_TRUE(std::abs(exit.x) > other.ramSize.x || std::abs(exit.z) > other.ramSize.z);
}

TEST_F(GettingOutTest, ThePlayersBoatIsNotTakenWhileHeCanWadeOutToItOrComeBackForIt) {
    // A bank of 30 degrees runs down from the land into deep water, where 0.5 m and 2.2 m of water lie 2.9 m apart.
    constexpr float LAND = SURFACE + 1;
    constexpr float COAST = -40;
    constexpr float BANK = 30;
    const float slope = std::tan(BANK * DEG_TO_RAD);
    // Turns a water depth into a z coordinate on the bank. Depth 0.5 gives -40 + 1.5 / 0.577 =
    // -37.4, and depth 2.2 gives -34.5.
    const auto offshore = [&](float depth) { return COAST + (LAND - SURFACE + depth) / slope; };
    Ref<VehicleSpawner> mooring;
    StartBattle({.build = [&] {
        SceneObject::Create("Sea", {0, SURFACE, 0}).Add<WaterLevel>();
        AddBlock({0, LAND / 2, (COAST - FIELD_RADIUS) / 2}, {2 * FIELD_RADIUS, LAND, FIELD_RADIUS + COAST});
        const Quaternion tilt = Quaternion::Euler(BANK, 0, 0);
        // The slab is 2 thick, so its middle is moved 1 m along its own downward direction to put
        // the top face on the bank line. Its length, 4 / sin 30 = 8, reaches from the land's
        // height down to zero.
        AddBlock(Vector3(0, LAND / 2, COAST + LAND / slope / 2) + tilt * Vector3::DOWN,
                 {2 * FIELD_RADIUS, 2, LAND / std::sin(BANK * DEG_TO_RAD)})
            .SetRotation(tilt);
        mooring = AddVehicleSpawner(VehicleKind::Boat, {0, SURFACE, offshore(2.2f)}, 90);
        AddLevelNavigation(
            "", {{-FIELD_RADIUS, SURFACE - WaterLevel::WADING_DEPTH, -FIELD_RADIUS}, {FIELD_RADIUS, 20, FIELD_RADIUS}},
            SURFACE);
    }});
    DeployPlayer({0, SURFACE - 0.5f, offshore(0.5f)});
    // The view far off and looking away, so that only his reach keeps the boat.
    const auto lookAway = [&] { Watch({0, 50, -190}, {0, 50, -400}); };
    lookAway();
    const Ref<Boat> boat = dynamic_cast<Boat*>(mooring->lastSpawnedVehicle.Get());
    ASSERT_TRUE(boat);
    EXPECT_TRUE(boat->DoorwayWithinReachOnFoot());
    // Waiting 5 s longer than the adrift time shows that the boat is kept, rather than merely not
    // yet removed.
    RunSeconds(Boat::ADRIFT_TIME + 5);
    ASSERT_TRUE(boat) << "he can wade out to it";

    // He takes it, gets out, and it drifts out into deep water.
    ASSERT_TRUE(Player().EnterSeat(boat->seats[0]));
    RunSeconds(1);
    Player().LeaveSeat(false);
    RunSeconds(1);
    lookAway();
    // At z = 0 the boat is over deep water, and it must be unanchored to count as loose. It is now
    // out of wading reach, so what keeps it is the player being near enough to return.
    boat->Object().SetPosition({0, SURFACE, 0});
    boat->anchored = false;
    RunSeconds(Boat::ADRIFT_TIME + 5);
    ASSERT_TRUE(boat) << "he may come back for it";
    EXPECT_FALSE(boat->DoorwayWithinReachOnFoot());
    Player().Object().SetPosition({150, LAND, -150});
    // The reference turns false once the boat is destroyed, which ends the wait.
    EXPECT_TRUE(RunUntil([&] { return !boat; }, Boat::ADRIFT_TIME + 2)) << "once he has gone";
}

TEST_F(GettingOutTest, NobodyGetsOutIntoARockThatReachesIntoHisExit) {
    // A rock as the maps make them: a closed shell of triangles, which a box wholly inside it does not touch.
    constexpr float ROCK = 5;
    constexpr float INTO_EXIT = 0.1f;
    constexpr float SOLDIER_HALF_WIDTH = 0.3f;
    StartBattle();
    const Actor& soldier = SpawnSoldier(TEAM_BLUE, BLUE_HOME);
    for (const VehicleKind kind : EVERY_KIND) {
        Vehicle& vehicle = Place(kind);
        SCOPED_TRACE(vehicle.Object().name);
        const Seat& driver = *vehicle.seats[0];
        const Vector3 door = driver.Object().TransformPoint(driver.exitOffset);
        const Vector3 outward = (door - PositionOf(vehicle)).WithY(0).Normalized();
        // The rock's middle lies 2.5 + 0.3 - 0.1 = 2.7 m beyond the door, so its near face is 0.2
        // m away and a soldier 0.3 m to each side would reach 0.1 m into it. It stands from y = -1
        // to y = 4, so it cannot be passed underneath.
        const Vector3 middle = door.WithY(ROCK / 2 - 1) + outward * (ROCK / 2 + SOLDIER_HALF_WIDTH - INTO_EXIT);
        MeshBuilder shape;
        shape.Box({}, Vector3::ONE * ROCK, Color::WHITE);
        SceneObject& rock = SceneObject::Create("Rock", middle, Quaternion::Look(outward));
        rock.Add<MeshCollider>(shape.Build()->Triangles());

        const Vector3 exit = vehicle.ExitPosition(driver, soldier);
        const Vector3 local = rock.InverseTransformPoint(exit);
        // The exit must clear the face by a soldier's half width, less 1 cm of tolerance: 2.79 m
        // from the middle along x or z.
        EXPECT_GT(Max(std::abs(local.x), std::abs(local.z)), ROCK / 2 + SOLDIER_HALF_WIDTH - 0.01f)
            << "inside the rock, " << local.z + ROCK / 2 << " m from its face";
        EXPECT_LT(local.y, ROCK / 2 - 0.5f) << "on top of the rock";
        // The line ends 1 m above the exit, at body height, so that the ground itself does not
        // block it.
        EXPECT_FALSE(Physics::Linecast(driver.Object().Position(), exit + Vector3::UP, MaskOf(0))) << "out of reach";
        Destroy(&rock);
        Destroy(&vehicle.Object());
        RunFrames();
    }
}

}  // namespace
}  // namespace anvil
