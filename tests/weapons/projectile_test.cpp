/*
 * Sends bullets, rockets and grenades at soldiers, walls, vehicles and loose bodies and checks
 * what each strike does. Most tests launch a projectile directly from a template, so start and
 * direction are exact and no weapon's handling interferes; the rest go through the trigger. Arming
 * must come first even for direct launches, because the armed shooter becomes the projectile's
 * source.
 */
#include "weapons/projectile.h"

#include "content/vehicles/vehicles.h"
#include "content/weapons/projectiles.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/light.h"
#include "player/environment/sound_bank.h"
#include "player/fps_actor_controller.h"
#include "vehicles/seat.h"
#include "vehicles/vehicle.h"
#include "weapons/grenade_projectile.h"
#include "weapons/range_test.h"

namespace anvil {
namespace {

class ProjectileTest : public RangeTest {
protected:
    // The result is a Ref, which turns null once the projectile is destroyed; callers wait on that
    // to learn that a shot is over.
    Ref<Projectile> Launch(const Template& kind, Vector3 from, Vector3 toward) {
        auto& projectile = kind.Instantiate(from, Quaternion::Look(toward - from)).Require<Projectile>();
        projectile.source = shooter;
        return projectile;
    }

    /// What one bullet from `from` does to the target.
    float ShootAt(Actor& target, Vector3 from) {
        // Wounds add up over several shots at one target, so only the difference belongs to this
        // one.
        const float before = Wounds(target);
        const Ref<Projectile> shot = Launch(bullet, from, target.CenterPosition());
        EXPECT_TRUE(RunUntil([&] { return !shot; }, 1));
        return Wounds(target) - before;
    }

    const Template bullet = MakeBullet({.damage = 40, .range = 100, .farShare = 0.25f});
    const Template rocket = MakeShell({.damage = 300, .blastDamage = 200, .blastRadius = 6, .rocket = true});
};

TEST_F(ProjectileTest, ARifleKillsThroughRealHitboxes) {
    Weapon& rifle = Arm({"RK-44"});
    Actor& victim = SpawnSoldier(TEAM_RED, {0, 0, 12});
    RunSeconds(0.5f);
    PointAt(victim.CenterPosition());
    Script().fire = true;
    ASSERT_TRUE(RunUntil([&] { return victim.dead; }, 1));
    // The magazine holds 30, so exactly four rounds must have been spent.
    EXPECT_EQ(rifle.ammo, 26);
}

TEST_F(ProjectileTest, DamageFallsWithDistanceAndAMissExpires) {
    Arm({"M1"});
    Actor& target = AddTarget({20, 0, 0});
    EXPECT_FLOAT_EQ(ShootAt(target, CHEST + Vector3(20, 0, 10)), 40);
    // At 180 m, beyond the range of 100, the far share applies: 40 * 0.25 = 10. At 10 m the damage
    // is still whole.
    EXPECT_FLOAT_EQ(ShootAt(target, CHEST + Vector3(20, 0, 180)), 10);

    const Ref<Projectile> miss = Launch(bullet, {0, 5, 0}, {0, 10, 0});
    RunSeconds(0.5f);
    // From a height of 5, half a second at 800 m/s gives 5 + 400 = 405.
    EXPECT_NEAR(miss->Object().Position().y, 405, 1);
    RunSeconds(0.7f);
    EXPECT_FALSE(miss);
}

TEST_F(ProjectileTest, OnlyAPiercableWallLetsThroughAndOnlyForTwoMetres) {
    Arm({"M1"});
    Actor& target = AddTarget({20, 0, 0});
    const struct {
        // The first two rows differ only in the tag and the last two only in the gap, so each pair
        // tests one condition. The gap is the distance from the wall to the target behind it.
        const char* tag;
        float gap, damage;
    } cases[] = {{"", 1, 0}, {"Piercable", 1, 40}, {"Piercable", 3, 0}};
    for (const auto& expected : cases) {
        SceneObject& wall = AddBlock({20, 1, expected.gap}, {4, 4, 0.1f});
        wall.tag = expected.tag;
        EXPECT_FLOAT_EQ(ShootAt(target, CHEST + Vector3(20, 0, 10)), expected.damage);
        DestroyNow(&wall);
    }
}

TEST_F(ProjectileTest, ABulletPassesItsShooterButNotWhatStandsCloseBehindHim) {
    Arm({"M1"});
    Actor& target = AddTarget({0, 0, 5});
    // The bullet starts 2 m behind the shooter and has to cross him to reach the target 5 m in
    // front.
    EXPECT_FLOAT_EQ(ShootAt(target, CHEST + Vector3::BACK * 2), 40);
    EXPECT_EQ(shooter->health, Actor::MAX_HEALTH);

    shooter->isRemote = true;
    EXPECT_EQ(ShootAt(target, CHEST + Vector3::FORWARD), 0) << "a remote player's shot is only a replay";
}

TEST_F(ProjectileTest, ABulletPushesALooseBody) {
    Arm({"M1"});
    auto& crate = AddBlock({10, 5, 0}, Vector3::ONE).Add<Rigidbody>(20.0f);
    // Without gravity the velocity holds nothing but the push, which is the impact force divided
    // by the mass of 20.
    crate.useGravity = false;
    Launch(bullet, {10, 5, -5}, {10, 5, 0});
    RunFrames(3);
    EXPECT_TRUE(IsNear(crate.Velocity(), Vector3::FORWARD * BulletSpec().impactForce / 20, 0.05f));
}

TEST_F(ProjectileTest, OnlyANearMissWhizzesPastThePlayer) {
    Arm({"M1"});
    const AudioSource& whizz = *FpsActorController::instance->bulletFlybySoundbank->audioSource;
    // The distant pass comes first; after the near one, the sound might still be playing and spoil
    // the check for silence.
    for (const float gap : {20.0f, 5.0f}) {
        const Vector3 closest = ActorManager::instance->player->Position() + Vector3::UP * gap;
        Launch(bullet, closest + Vector3::BACK * 100, closest);
        RunFrames(6);
        EXPECT_EQ(whizz.IsPlaying(), gap < Projectile::PASS_PLAYER_MAX_SOUND_DISTANCE);
    }
}

TEST_F(ProjectileTest, ARocketDamagesTheVehicleItStrikesAndTheSoldiersRoundIt) {
    Arm({"M1"});
    auto& tank = VehicleTemplate(VehicleKind::Tank).Instantiate({0, 0, 40}, {}).Require<Vehicle>();
    Actor& near = AddTarget({2.5f, 0, 35.5f});
    Actor& far = AddTarget({-4.5f, 0, 35.5f});
    Actor& safe = AddTarget({15, 0, 35});
    const Ref<Projectile> shot = Launch(rocket, {0, 1, 5}, {0, 1, 40});
    RunSeconds(0.3f);
    // Only the direct 300 counts against the vehicle struck; the 200 of the blast is not added.
    EXPECT_FLOAT_EQ(tank.health, tank.maxHealth - 300);
    EXPECT_GT(Wounds(near), Wounds(far));
    EXPECT_GT(Wounds(far), 0);
    EXPECT_EQ(Wounds(safe), 0);
    // The light goes out soon after the strike, although the object stays for some seconds more.
    EXPECT_FALSE(shot->Object().Require<Light>().IsEnabled());
    EXPECT_TRUE(RunUntil([&] { return !shot; }, 15));
}

TEST_F(ProjectileTest, AShellPassesItsGunnersOwnVehicle) {
    Arm({"M1"}, false);
    auto& tank = VehicleTemplate(VehicleKind::Tank).Instantiate({0, 0, 10}, {}).Require<Vehicle>();
    AddBlock({0, 1, 20}, {6, 6, 1});
    RunFrames(2);
    // The tank counts as his own only once he sits in it, so this must precede the launch.
    ASSERT_TRUE(shooter->EnterSeat(tank.seats[0]));
    const Ref<Projectile> shot = Launch(rocket, {1, 1, 2}, {1, 1, 40});
    RunSeconds(0.3f);
    EXPECT_EQ(tank.health, tank.maxHealth);
    // The near face of the wall is at 20 - 0.5 = 19.5, so the shell went right through the tank.
    EXPECT_NEAR(shot->Object().Position().z, 19.5f, 0.01f);
}

TEST_F(ProjectileTest, AGrenadeLeavesAtTheReleaseAndHurtsOnlyWhenThePlayerThrewIt) {
    for (const bool asPlayer : {true, false}) {
        Weapon& grenades = Arm({"FRAG"}, asPlayer);
        PullTrigger();
        EXPECT_EQ(grenades.IsEmpty(), !asPlayer) << "a bot throws at once";
        RunSeconds(0.5f);
        const Ref<GrenadeProjectile> grenade = Scenes::Find<GrenadeProjectile>();
        ASSERT_TRUE(grenade);
        RunSeconds(1.8f);
        EXPECT_TRUE(grenades.AmmoFull());

        const Vector3 landed = grenade->Object().Position();
        EXPECT_GT(landed.z, 15);
        // Placed only now, about 1.8 m from the grenade at rest, because the landing point is not
        // known beforehand. Settling the target takes 0.5 s of the fuse.
        Actor& target = AddTarget(landed.WithY(0) + Vector3(1.5f, 0, 1));
        ASSERT_TRUE(RunUntil([&] { return !grenade->IsEnabled(); }, 1));
        // The target has far more health than a normal soldier, so wounds can exceed MAX_HEALTH,
        // meaning a blast that would kill one.
        EXPECT_EQ(Wounds(target) > Actor::MAX_HEALTH, asPlayer) << Wounds(target);
        // The old grenade must be gone before the next pass searches the scene for its own.
        EXPECT_TRUE(RunUntil([&] { return !grenade; }, 11));
        DestroyNow(&target.Object());
    }
}

TEST_F(ProjectileTest, AThrowablePutAwayEmptyIsDrawnLoaded) {
    Weapon& grenades = Arm({"FRAG", "S-IND7"});
    PullTrigger();
    ASSERT_TRUE(RunUntil([&] { return grenades.IsEmpty(); }, 1));
    // Switching as soon as the hand is empty leaves no time for the usual refill, so the round
    // must come from drawing the weapon again.
    shooter->SwitchWeapon(1);
    RunSeconds(1);
    shooter->SwitchWeapon(0);
    EXPECT_EQ(grenades.ammo, 1);
    EXPECT_EQ(grenades.GetSpareAmmo(), 1);
}

}  // namespace
}  // namespace anvil
