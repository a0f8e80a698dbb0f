/*
 * Exercises the weapons fixed to vehicles: the tank's gun, the machine guns, the helicopter's
 * rockets and the horn. A scripted soldier is boarded, his facing and fire fields are set, time is
 * run on, and the muzzle's direction, the ammunition or the damage is read back. Turrets turn at a
 * limited rate, so seconds must pass between setting a facing and checking the aim.
 */
#include "engine/audio/audio_source.h"
#include "engine/physics/joint.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/renderer.h"
#include "net/room/battle_server.h"
#include "vehicles/mounted_turret.h"
#include "vehicles/tank.h"
#include "vehicles/tank_turret.h"
#include "vehicles/vehicle_test.h"
#include "weapons/projectile.h"

namespace anvil {
namespace {

class MountedWeaponTest : public VehicleTest {
protected:
    // One pull is a frame with the trigger held and a frame with it released, so a second call
    // counts as a new pull.
    void PullTrigger(ScriptedController& gunner) {
        gunner.fire = true;
        RunFrames();
        gunner.fire = false;
        RunFrames();
    }

    // Reads the muzzle itself and not the gunner's facing, so it shows where a shot would really
    // go.
    static Vector3 AimOf(const Weapon& weapon) { return weapon.configuration.muzzle->Forward(); }
};

TEST_F(MountedWeaponTest, TheTanksGunFollowsTheLookWithinItsLimitsAndWrecksAJeep) {
    StartBattle();
    Tank& tank = Place<Tank>(VehicleKind::Tank);
    Vehicle& jeep = Place(VehicleKind::Jeep, {-40, 0, -40});
    const TankTurret& gun = *tank.tankMainTurrent;
    // The indicator is hidden on an empty tank and takes the team's colour once somebody is
    // aboard; red gives 0.8 in the red channel.
    EXPECT_FALSE(tank.ownerIndicator->renderer->IsEnabled());
    ScriptedController& driver = Board(tank, 0, TEAM_RED);
    EXPECT_TRUE(tank.ownerIndicator->renderer->IsEnabled());
    EXPECT_NEAR(tank.ownerIndicator->renderer->OwnMaterial().color.r, 0.8f, 1e-4f);

    // The three looks go right, behind and left, each with a small height, so both the tower and
    // the cannon have to move.
    for (const Vector3 look : {Vector3(1, 0.2f, 0.3f), Vector3(0.1f, 0, -1), Vector3(-1, -0.1f, -0.2f)}) {
        driver.facing = look;
        RunSeconds(4);
        EXPECT_LT(Angle(AimOf(gun), look), 1);
    }
    EXPECT_NEAR(YawOf(tank), 0, 2) << "the tower must not swing the hull";
    // This look rises about 63 degrees, more than the cannon can follow, so it must rest exactly
    // on its upper stop, which is the joint's minimum.
    driver.facing = {-1, 2, 0};
    RunSeconds(3);
    EXPECT_EQ(gun.GetPosition(), gun.cannonJoint->limits.min);

    // Aims from the gun to a point 1 m above the jeep's origin, so the shell meets the body and
    // not the ground.
    driver.facing = PositionOf(jeep) + Vector3::UP - gun.Object().Position();
    RunSeconds(4);
    PullTrigger(driver);
    EXPECT_TRUE(gun.reloading);
    EXPECT_TRUE(RunUntil([&] { return jeep.burning; }, 2));
    EXPECT_EQ(tank.health, tank.maxHealth);
}

TEST_F(MountedWeaponTest, TheTowerOfATankThatIsMovedFromOutsideStaysOnAndAims) {
    StartBattle();
    Tank& tank = Place<Tank>(VehicleKind::Tank);
    const SceneObject& tower = tank.towerRigidbody->Object();
    const Vector3 seatOfTower = tower.LocalPosition();
    // A kinematic hull is moved by its pose instead of by forces. The tower hangs on a joint and
    // must keep up without lagging out of its place.
    tank.rigidbody->SetKinematic(true);
    tank.tankMainTurrent->towerJoint->targetRotation = Quaternion::Euler(0, 0, -90);
    // Over 90 frames the hull goes 0.3 m and turns 1 degree each time, a quarter turn in all. The
    // tower may stray no more than 2 cm on any frame.
    for (int frame = 0; frame < 90; ++frame) {
        tank.Object().Move(tank.Object().Forward() * 0.3f);
        tank.Object().Rotate({0, 1, 0});
        RunFrames();
        ASSERT_TRUE(IsNear(tower.LocalPosition(), seatOfTower, 0.02f));
    }
    // The joint's target of -90 degrees about z points the gun to the hull's right, however far
    // the hull has turned.
    EXPECT_LT(Angle(AimOf(*tank.tankMainTurrent), tank.Object().Right()), 1);
    EXPECT_GT(tank.wheelCollidersLeft[0]->Rpm(), 50) << "its tracks must still run";
}

TEST_F(MountedWeaponTest, ATurretWithoutACannonJointTurnsOnlyItsTower) {
    StartBattle();
    Tank& tank = Place<Tank>(VehicleKind::Tank);
    TankTurret& gun = *tank.tankMainTurrent;
    gun.cannonJoint = {};
    ScriptedController& driver = Board(tank);
    driver.facing = {1, 0.3f, 0.2f};
    RunSeconds(4);
    EXPECT_EQ(gun.GetPosition(), 0);
    // Without a cannon joint the height of the look cannot be followed, so only the horizontal
    // directions are compared.
    const auto flat = [](Vector3 v) { return Vector3(v.x, 0, v.z); };
    EXPECT_LT(Angle(flat(AimOf(gun)), flat(driver.facing)), 2);

    BattleServer::SetIsNetwork(true);
    // The second value is a cannon position. It must be ignored when there is no cannon joint,
    // while the tower's 30 degrees are still taken over.
    gun.SyncRotation({0, 0, 30}, 7);
    BattleServer::SetIsNetwork(false);
    EXPECT_NEAR(gun.GetRotation().z, 30, 0.01f);
    EXPECT_EQ(gun.GetPosition(), 0);
}

TEST_F(MountedWeaponTest, EachMachineGunTurnsToItsGunnersTargetAndKillsIt) {
    StartBattle();
    float x = -160;
    for (const VehicleKind kind : {VehicleKind::Jeep, VehicleKind::Tank, VehicleKind::Helicopter, VehicleKind::Boat}) {
        // The step is added before use, so the vehicles stand at x = -100, -40, 20 and 80, far
        // enough apart not to disturb each other.
        Vehicle& vehicle = Place(kind, {x += 60, 0.2f, 0});
        SCOPED_TRACE(vehicle.Object().name);
        const Actor& driver = *Board(vehicle).actor;
        ScriptedController& gunner = Board(vehicle, 1);
        const Weapon& gun = *vehicle.seats[1]->weapon;
        const Actor& target = SpawnSoldier(TEAM_RED, {x - 12, 0, 16});
        // Renews the facing on every check, because the muzzle moves as the gun turns. It also
        // reports the target's death, so the same function serves for aiming and for firing.
        const auto track = [&] {
            gunner.facing = target.CenterPosition() - gun.MuzzlePosition();
            return target.dead;
        };
        RunUntil(track, 3);
        EXPECT_LT(Angle(AimOf(gun), gunner.facing), 1);
        gunner.fire = true;
        EXPECT_TRUE(RunUntil(track, 2));
        EXPECT_EQ(driver.health, Actor::MAX_HEALTH);

        gunner.fire = false;
        // This look points about 72 degrees down; the gun has to stop before 62. Comparing the aim
        // with its own horizontal part gives the pitch alone.
        gunner.facing = {0, -3, 1};
        RunSeconds(2);
        EXPECT_LT(Angle(AimOf(gun), AimOf(gun).WithY(0)), 62);
        const int left = gun.ammo;
        gunner.actor->LeaveSeat(true);
        EXPECT_TRUE(gun.Object().IsActive());
        EXPECT_FALSE(gun.user);
        // A new gunner takes the seat, and the count must be the one the last gunner left, not a
        // fresh belt.
        Board(vehicle, 1);
        EXPECT_EQ(gun.ammo, left) << "the belt stays with the gun";
    }
}

TEST_F(MountedWeaponTest, RocketPodsFireInTurnAndReloadFromTheirOwnPool) {
    StartBattle();
    Vehicle& helicopter = Place(VehicleKind::Helicopter);
    AlternatingMountedWeapon& pods = *helicopter.helicopterMainWeapon;
    // Three rockets are loaded and two are in reserve, so the pods run empty after three shots and
    // can refill only partly.
    pods.configuration.spareAmmo = pods.spareAmmo = 2;
    pods.ammo = 3;
    ScriptedController& pilot = Board(helicopter);
    RunSeconds(1);
    for (const float side : {-1.0f, 1.0f, -1.0f}) {
        PullTrigger(pilot);
        // The newest projectile is the last in the list. The helicopter stands at x = 0 unturned,
        // so the sign of the rocket's x tells which pod it left.
        const Projectile& rocket = *Scenes::FindAll<Projectile>().back();
        EXPECT_EQ(Sign(rocket.Object().Position().x), side);
        EXPECT_EQ(rocket.source, pilot.actor);
        RunSeconds(0.3f);
    }
    pilot.actor->LeaveSeat(true);
    // Nobody is aboard now, so the empty pods must wait; the next pilot's boarding lets the reload
    // go on and moves the last two rockets over.
    EXPECT_FALSE(pods.reloading);
    Board(helicopter);
    RunSeconds(pods.configuration.reloadTime + 0.2f);
    EXPECT_EQ(pods.ammo, 2);
    EXPECT_EQ(pods.GetSpareAmmo(), 0);
}

TEST_F(MountedWeaponTest, TheHornSoundsAndGivesTheDriverAway) {
    StartBattle();
    Vehicle& jeep = Place(VehicleKind::Jeep);
    ScriptedController& driver = Board(jeep);
    RunSeconds(1);
    PullTrigger(driver);
    EXPECT_TRUE(jeep.seats[0]->weapon->audio->IsPlaying());
    EXPECT_TRUE(driver.actor->IsHighlighted());
    // The horn is the driver's weapon and goes through the same trigger, but it must not launch
    // anything.
    EXPECT_TRUE(Scenes::FindAll<Projectile>().empty());
}

}  // namespace
}  // namespace anvil
