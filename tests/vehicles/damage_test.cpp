/*
 * Checks how vehicles are hurt, burn, die and are replaced, and how they hurt others by ramming.
 * Each test starts a battle, places vehicles and soldiers at fixed spots and steers them through
 * scripted controllers or by setting velocities directly. Damage that uses up a vehicle's health
 * sets it burning, and death follows unless the fire is put out; a spawner may then supply
 * another. Vehicles and spawners that can vanish during a test are held by Ref, which turns false
 * when its object is destroyed.
 */
#include <array>
#include <utility>

#include "content/weapons/projectiles.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "ui/game_manager.h"
#include "vehicles/tank.h"
#include "vehicles/vehicle_test.h"
#include "weapons/javelin.h"

namespace anvil {
namespace {

using VehicleLifeTest = VehicleTest;

TEST_F(VehicleLifeTest, ARocketSetsAJeepBurningAndThreeWrenchStrokesPutItOut) {
    StartBattle();
    Vehicle& jeep = Place(VehicleKind::Jeep);
    Actor& mechanic = SpawnSoldier(TEAM_BLUE, {0, 0, -30}, {"WRENCH"}, true);
    ScriptedController& gunner = ScriptOf(SpawnSoldier(TEAM_RED, {-20, 0, 0}, {"BEU AW1"}));
    // From x = -20 towards the jeep at the origin, tilted slightly down to meet its body.
    gunner.facing = {20, -0.5f, 0};
    RunSeconds(3);
    gunner.fire = true;
    ASSERT_TRUE(RunUntil([&] { return jeep.burning; }, 2));
    gunner.fire = false;
    EXPECT_TRUE(jeep.burnParticles->IsPlaying());
    EXPECT_TRUE(jeep.damageParticles->IsPlaying());
    EXPECT_FALSE(jeep.AiShouldEnter());

    ScriptOf(mechanic).facing = {0, -0.7f, 1};
    // The mechanic waited 30 m off, clear of the rocket, and is brought to arm's length only now.
    mechanic.Object().SetPosition(PositionOf(jeep) + Vector3(0, 0, -3));
    RunSeconds(0.5f);
    // Each stroke is a short press followed by a second for the swing. The check at the top of
    // each round shows that one or two strokes are not enough.
    for (int stroke = 0; stroke < 3; ++stroke) {
        EXPECT_TRUE(jeep.burning);
        ScriptOf(mechanic).fire = true;
        RunFrames(2);
        ScriptOf(mechanic).fire = false;
        RunSeconds(1);
    }
    EXPECT_FALSE(jeep.burning);
    // Putting out the fire must also call off the death that burning leads to.
    RunSeconds(15);
    EXPECT_FALSE(jeep.dead);

    // Repair tells whether there was anything to mend: true for the damaged jeep, false once its
    // health is full.
    EXPECT_TRUE(jeep.Repair(jeep.maxHealth));
    EXPECT_FALSE(jeep.damageParticles->IsPlaying());
    EXPECT_FALSE(jeep.Repair(1));
}

TEST_F(VehicleLifeTest, ATankBurnsOutKillsWhoIsInsideThrowsItsTowerAndIsReplaced) {
    Ref<VehicleSpawner> spawner;
    StartBattle({.build = [&] { spawner = AddVehicleSpawner(VehicleKind::Tank, {}); }});
    const Ref<Tank> tank = dynamic_cast<Tank*>(spawner->lastSpawnedVehicle.Get());
    ASSERT_EQ(ActorManager::instance->vehicles.size(), 1u);
    const Actor& driver = *Board(*tank).actor;
    const Actor& gunner = *Board(*tank, 1).actor;

    const Vector3 battlefield(40, 0, 0);
    // Away from the spawner, so that the wreck and the later replacement do not share a place.
    tank->Object().SetPosition(battlefield);
    tank->Damage(tank->maxHealth);
    // Using up all health does not kill at once. The tank lives until just short of burnTime and
    // must die within the 0.5 s that follow.
    RunSeconds(tank->burnTime - 0.2f);
    EXPECT_FALSE(tank->dead);
    ASSERT_TRUE(RunUntil([&] { return tank->dead; }, 0.5f));
    // Seat 0 shares the tank's fate, while the soldier in seat 1 is put out of it alive.
    EXPECT_TRUE(driver.dead);
    EXPECT_FALSE(gunner.dead);
    EXPECT_FALSE(gunner.IsSeated());
    EXPECT_FALSE(tank->seats[0]->Object().IsActive());
    EXPECT_FALSE(tank->Repair(100));
    EXPECT_TRUE(ActorManager::instance->vehicles.empty());

    RunSeconds(2);
    EXPECT_TRUE(tank->deathParticles->IsPlaying());
    EXPECT_GT(tank->towerRigidbody->Position().y, 15);
    EXPECT_LT(tank->towerRigidbody->Object().Require<Renderer>().sharedMaterial->tintColor.g, 0.5f) << "it is charred";
    EXPECT_TRUE(IsNear(PositionOf(*tank), battlefield, 5));
    // 2 + 8.2 = 10.2 s after its death the wreck has been removed.
    RunSeconds(8.2f);
    EXPECT_FALSE(tank);
    // Counted from the death this is 10.2 + spawnTime - 10.5, or 0.3 s too early for a
    // replacement. The next second takes it 0.7 s past spawnTime.
    RunSeconds(spawner->spawnTime - 10.5f);
    EXPECT_FALSE(spawner->lastSpawnedVehicle);
    RunSeconds(1);
    ASSERT_TRUE(spawner->lastSpawnedVehicle);
    // Charring must have tinted a material of the wreck's own; had it changed the one that tanks
    // share, the new tank would arrive blackened.
    EXPECT_EQ(spawner->lastSpawnedVehicle->Object().Require<Renderer>().sharedMaterial->tintColor.g, 1);
}

TEST_F(VehicleLifeTest, SpawnersFollowTheirPolicyAndWaitForFreeRoom) {
    using enum VehicleSpawner::RespawnType;
    std::vector<Ref<VehicleSpawner>> spawners;
    StartBattle({.build = [&] {
        for (const auto policy : {AfterMoved, AfterMoved, Never}) {
            // The list's size is read before the new entry is added, so the spawners stand at x =
            // 0, 40 and 80.
            spawners.emplace_back(AddVehicleSpawner(VehicleKind::Quadbike, {40.0f * spawners.size(), 0, 0}));
            spawners.back()->respawnType = policy;
            spawners.back()->spawnTime = 1;
        }
    }});
    const auto count = [] { return ActorManager::instance->vehicles.size(); };
    Vehicle& driven = *spawners[0]->lastSpawnedVehicle;
    ScriptedController& driver = Board(driven);
    RunSeconds(3);
    EXPECT_EQ(count(), 3u) << "the place is still taken";
    driver.driveInput = {0, 1};
    RunSeconds(3);
    EXPECT_EQ(count(), 4u);

    // Four vehicles exist: the driven one, its replacement and the two that nobody moved. Three
    // die here, which leaves the replacement, and the second spawner adds one: 4 - 3 + 1 = 2. The
    // third spawner's policy is Never.
    for (Vehicle* doomed : {&driven, spawners[1]->lastSpawnedVehicle.Get(), spawners[2]->lastSpawnedVehicle.Get()})
        doomed->Die();
    // Shifted without a driver, the replacement does not make its spawner supply yet another.
    spawners[0]->lastSpawnedVehicle->Object().SetPosition({0, 0, -50});
    RunSeconds(13);
    EXPECT_EQ(count(), 2u) << "only the one that died unused comes back";
    EXPECT_TRUE(spawners[1]->lastSpawnedVehicle);
}

TEST_F(VehicleLifeTest, AMatchWithoutVehiclesSpawnsNone) {
    // Has to be set before the battle starts, since that is when the spawner would supply its
    // first jeep.
    GameManager::instance->noVehicles = true;
    StartBattle({.build = [] { AddVehicleSpawner(VehicleKind::Jeep, {}); }});
    RunSeconds(2);
    EXPECT_TRUE(Scenes::FindAll<Vehicle>().empty());
}

TEST_F(VehicleLifeTest, RammingHurtsThoseOnFootAndNeitherCrewNorVehicle) {
    StartBattle();
    Vehicle& jeep = Place(VehicleKind::Jeep);
    const Actor& victim = SpawnSoldier(TEAM_RED, {0.3f, 0, 30});
    const Actor& bystander = SpawnSoldier(TEAM_RED, {2.5f, 0, 30});
    ScriptedController& driver = Board(jeep);
    driver.driveInput = {0, 1};
    ASSERT_TRUE(RunUntil([&] { return PositionOf(jeep).z > 20; }, 5));
    // BlockTest fills the caller's array and returns the number of hits. The victim is a little
    // under 10 m ahead at this moment: a look-ahead of 1 reaches that far, 0.1 does not.
    std::array<Collider*, 32> ahead;
    EXPECT_GT(jeep.BlockTest(ahead, 1, Vehicle::RAM_MASK), 0);
    EXPECT_EQ(jeep.BlockTest(ahead, 0.1f, Vehicle::RAM_MASK), 0);

    EXPECT_LT(WorstTilt(jeep, 3), 15);
    EXPECT_TRUE(victim.dead);
    EXPECT_EQ(bystander.health, Actor::MAX_HEALTH);
    EXPECT_EQ(driver.actor->health, Actor::MAX_HEALTH);
    EXPECT_EQ(jeep.health, jeep.maxHealth);
}

TEST_F(VehicleLifeTest, RammingThrowsASoldierAheadButOnlyAfterHalfASecondAtSpeed) {
    StartBattle();
    Vehicle& jeep = Place(VehicleKind::Jeep);
    // Sets the jeep back at rest, puts a soldier the given gap in front of its ram box and then
    // drives at them. The run ends when the soldier is hurt or the jeep has gone 0.3 m further
    // than the gap.
    const auto rollInto = [&](float speed, float gap) -> Actor& {
        jeep.Object().SetPose({}, {});
        jeep.rigidbody->SetVelocity({});
        Actor& soldier = SpawnSoldier(TEAM_RED, {0, 0, jeep.ramSize.z + gap});
        RunSeconds(0.5f);
        const auto passed = [&] {
            // Renewed at each check, so that neither friction nor the contact itself slows the
            // jeep below the speed under test.
            jeep.rigidbody->SetVelocity({0, 0, speed});
            return soldier.health < Actor::MAX_HEALTH || PositionOf(jeep).z > gap + 0.3f;
        };
        EXPECT_TRUE(RunUntil(passed, 5));
        return soldier;
    };
    // The first pair is too slow by 0.5. The second is fast enough but covers its 1 m in 1 / 8 =
    // 0.125 s, less than the half second needed. The last run below has 8 m at the same speed, a
    // full second.
    for (const auto& [speed, gap] : {std::pair(Vehicle::RAM_MIN_SPEED - 0.5f, 3.0f), std::pair(8.0f, 1.0f)}) {
        Actor& spared = rollInto(speed, gap);
        EXPECT_EQ(spared.health, Actor::MAX_HEALTH) << speed;
        // Out of the way, or the next run would meet this soldier too.
        spared.Object().SetPosition({speed * 10, 0, 0});
    }

    const Actor& struck = rollInto(8, 8);
    EXPECT_TRUE(struck.dead || struck.fallenOver);
    // With the jeep gone, whatever distance the soldier still covers comes from the throw and not
    // from being pushed along.
    jeep.Object().SetPose({}, {});
    jeep.rigidbody->SetVelocity({});
    const float spot = struck.Position().z;
    RunSeconds(1);
    EXPECT_GT(struck.Position().z, spot + 0.5f);
}

TEST_F(VehicleLifeTest, CrashesCostBySpeedAndTheirSoundKeepsItsPitch) {
    StartBattle({.build = [] { AddBlock({0, 2, 5}, {20, 4, 0.3f}); }});
    Vehicle& jeep = Place(VehicleKind::Jeep);
    const auto crash = [&](float speed) {
        jeep.health = jeep.maxHealth;
        // Close to the wall, so that hardly any speed is lost before the impact. Ending below z =
        // 3.1 shows that the jeep did not break through.
        jeep.Object().SetPose({0, 0, 2.8f}, {});
        jeep.rigidbody->SetVelocity({0, 0, speed});
        RunSeconds(0.7f);
        EXPECT_LT(PositionOf(jeep).z, 3.1f);
        EXPECT_LT(PositionOf(jeep).y, 1);
        const float damage = jeep.maxHealth - jeep.health;
        jeep.Object().SetPose({}, {});
        RunSeconds(0.5f);
        return damage;
    };
    EXPECT_EQ(crash(jeep.crashDamageSpeedThrehshold - 1), 0);
    // Repeated because a pitch varied from its previous value would drift further with each crash.
    // Varied around 1 it stays between 0.9 and 1.1 however often this runs.
    for (int i = 0; i < 20; ++i) {
        EXPECT_NEAR(crash(20), (20 - jeep.crashDamageSpeedThrehshold) * jeep.crashDamageMultiplier, 15);
        EXPECT_NEAR(jeep.impactAudio->pitch, 1, 0.1001f);
    }
}

TEST_F(VehicleLifeTest, ABagInTheWayIsNoCrash) {
    StartBattle();
    Vehicle& helicopter = Place(VehicleKind::Helicopter);
    // In the air, where the bag is the one thing to hit: 5 m ahead at 25 m/s, it is met after
    // about 0.2 s.
    MedipackTemplate().Instantiate({0, 30.6f, 5}, {});
    helicopter.Object().SetPosition({0, 30, 0});
    helicopter.rigidbody->SetVelocity({0, 0, 25});
    RunSeconds(1);
    EXPECT_EQ(helicopter.health, helicopter.maxHealth);
}

TEST_F(VehicleLifeTest, ClaimsLapseOneByOneAndTheLastToLeaveGivesUpTheVehicle) {
    StartBattle();
    Vehicle& quad = Place(VehicleKind::Quadbike);
    // One claim more than the quad has seats; the surplus is not counted.
    for (int i = 0; i < 3; ++i) quad.ClaimSeat();
    EXPECT_EQ(quad.seatsClaimedByBots, 2);
    EXPECT_FALSE(quad.AiShouldEnter());
    RunSeconds(10.2f);
    EXPECT_EQ(quad.seatsClaimedByBots, 1);
    EXPECT_TRUE(quad.AiShouldEnter());
    // No claim is left after this wait, so it is the fire taken that still keeps bots away.
    quad.MarkTakingFire();
    RunSeconds(10.2f);
    EXPECT_EQ(quad.seatsClaimedByBots, 0);
    EXPECT_FALSE(quad.AiShouldEnter());

    Actor& player = SpawnSoldier(TEAM_RED, {5, 0, 0}, {}, true);
    player.EnterSeat(quad.GetEmptySeat());
    Actor& bot = *Board(quad, 1).actor;
    // With the player and the bot aboard both seats are full. The team keeps the quad when the
    // first of them leaves and loses it with the second.
    EXPECT_TRUE(quad.claimedByPlayer);
    EXPECT_EQ(quad.GetEmptySeat(), nullptr);
    player.LeaveSeat(true);
    EXPECT_EQ(quad.ownerTeam, TEAM_RED);
    bot.LeaveSeat(true);
    EXPECT_EQ(quad.ownerTeam, TEAM_NONE);
}

TEST_F(VehicleLifeTest, TheGuidedLauncherLocksOnAndHitsAMovingTank) {
    StartBattle();
    Vehicle& tank = Place(VehicleKind::Tank, {-60, 0, 60}, {0, 90, 0});
    Board(tank, 0, TEAM_RED).driveInput = {0, 0.7f};
    Actor& hunter = SpawnSoldier(TEAM_BLUE, {0, 0, -60}, {"JAVELIN"});
    auto& launcher = dynamic_cast<Javelin&>(*hunter.activeWeapon);
    ScriptedController& script = ScriptOf(hunter);
    script.aiming = true;
    const auto trackUntilLocked = [&] {
        // Aim is corrected at each check while the tank crosses the view. After the shot it stays
        // fixed, so the missile has to follow the tank by itself.
        script.facing = PositionOf(tank) - launcher.MuzzlePosition();
        return launcher.HasLock();
    };
    ASSERT_TRUE(RunUntil(trackUntilLocked, 8));
    script.fire = true;
    RunFrames(2);
    script.fire = false;
    EXPECT_TRUE(RunUntil([&] { return tank.health < tank.maxHealth; }, 20));
    EXPECT_GT(tank.Velocity().Length(), 5);
}

}  // namespace
}  // namespace anvil
