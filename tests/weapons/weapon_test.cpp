/*
 * Covers how weapons fire, reload, switch and aim, for a player and for bots. Tests arm a shooter,
 * often overwrite his loaded or spare ammunition to reach a state quickly, and then drive him
 * through the scripted trigger and reload button. Ammunition counts serve as the record of what
 * fired. Many checks fall just before and just after a duration, so changing a weapon's timing can
 * break them.
 */
#include "devtools/super_key.h"
#include "engine/audio/audio_source.h"
#include "engine/render/renderer.h"
#include "ui/options_ui.h"
#include "weapons/projectile.h"
#include "weapons/range_test.h"
#include "weapons/scoped_weapon.h"
#include "weapons/shell_loaded_weapon.h"

namespace anvil {
namespace {

using WeaponTest = RangeTest;

TEST_F(WeaponTest, ASemiAutomaticFiresOnceAPressAndNoFasterThanItsCooldown) {
    Weapon& rifle = Arm({"M1"});
    HoldTrigger(1);
    EXPECT_EQ(rifle.ammo, 7);
    PullTrigger();
    // This second press falls within the cooldown of the one before, so the two together cost a
    // single round: 7 becomes 6.
    PullTrigger();
    EXPECT_EQ(rifle.ammo, 6);
    EXPECT_TRUE(shooter->IsHighlighted());
}

TEST_F(WeaponTest, AnAutomaticKeepsItsRateAndFadesItsLoop) {
    Weapon& rifle = Arm({"RK-44"});
    HoldTrigger(1);
    // Ten of the 30 rounds are gone after one second.
    EXPECT_EQ(rifle.ammo, 20);
    RunFrames(2);
    EXPECT_TRUE(rifle.audio->IsPlaying());
    EXPECT_LT(rifle.audio->volume, rifle.weaponVolume);
    RunSeconds(0.2f);
    EXPECT_FALSE(rifle.audio->IsPlaying());

    Script().fire = true;
    RunFrames();
    // The fade lowered the volume, so a new burst has to restore it or it would start quiet.
    EXPECT_EQ(rifle.audio->volume, rifle.weaponVolume);
    // The 20 rounds left last about two seconds at ten a second, inside the limit of three.
    ASSERT_TRUE(RunUntil([&] { return rifle.IsEmpty(); }, 3));
    RunSeconds(0.2f);
    EXPECT_FALSE(rifle.audio->IsPlaying()) << "an empty weapon falls silent under a held trigger";
    EXPECT_TRUE(rifle.reloading);
}

TEST_F(WeaponTest, AReloadTopsUpFromTheStore) {
    const struct {
        int configured, store, loadedAfter, storeAfter;
    } cases[] = {{180, 180, 30, 160}, {180, 5, 15, 0}, {-2, -2, 30, -2}, {-1, -1, 10, -1}};
    for (const auto& expected : cases) {
        Weapon& rifle = Arm({"RK-44"});
        rifle.configuration.spareAmmo = expected.configured;
        shooter->spareAmmo[0] = expected.store;
        rifle.ammo = 10;
        rifle.Reload(false);
        // The trigger is held during the reload to show that it cannot fire; the count must stay
        // at 10 until the time is up.
        HoldTrigger(rifle.configuration.reloadTime - 0.2f);
        EXPECT_EQ(rifle.ammo, 10);
        RunSeconds(0.3f);
        EXPECT_EQ(rifle.ammo, expected.loadedAfter);
        EXPECT_EQ(rifle.GetSpareAmmo(), expected.storeAfter);
    }
}

TEST_F(WeaponTest, SwitchingAbandonsAReloadAndTheNextWeaponMustBeDrawn) {
    Weapon& rifle = Arm({"RK-44", "S-IND7"});
    PullTrigger();
    PressReload();
    shooter->SwitchWeapon(1);
    // Pressed right after the switch, while the second weapon is still being drawn, so its
    // magazine must stay full.
    PullTrigger();
    EXPECT_TRUE(shooter->activeWeapon->AmmoFull());
    RunSeconds(3);
    shooter->SwitchWeapon(0);
    RunSeconds(1);
    // One round was fired and the abandoned reload must not return it, even though three seconds
    // have passed.
    EXPECT_EQ(rifle.ammo, 29);
    EXPECT_TRUE(rifle.CanFire());
}

TEST_F(WeaponTest, TheLastShotStartsAReloadOnlyWhenOptionOrWeaponSaySo) {
    for (const auto& [option, forced] : {std::pair(false, false), {true, false}, {false, true}}) {
        OptionsUi::GetOptions().autoReload = option;
        Weapon& rifle = Arm({"M1"}, false);
        rifle.configuration.forceAutoReload = forced;
        // With one round loaded, a single press empties the weapon and reaches the point where a
        // reload may start by itself.
        rifle.ammo = 1;
        PullTrigger();
        EXPECT_EQ(rifle.reloading, option || forced);
    }
}

TEST_F(WeaponTest, InfiniteAmmunitionIsThePlayersAlone) {
    SceneObject::Create("Cheats").Add<SuperKey>();
    // The instance pointer is read straight after the component is added, so adding it must come
    // first.
    SuperKey::ins->isInfiniteAmmo = true;
    for (const bool asPlayer : {true, false}) {
        Weapon& rifle = Arm({"M1"}, asPlayer);
        PullTrigger();
        EXPECT_EQ(rifle.AmmoFull(), asPlayer);
    }
}

TEST_F(WeaponTest, ABotsCopyKeepsOnlyWhatOthersSeeAndThePlayersEchoGoesWithHisWeapon) {
    Weapon& bots = Arm({"RECON LRR"}, false);
    EXPECT_EQ(bots.Object().Children().size(), 2u);
    EXPECT_FALSE(bots.animator || bots.reverbAudio);
    EXPECT_TRUE(bots.configuration.muzzleFlash);
    EXPECT_TRUE(IsNear(bots.configuration.muzzle->LocalPosition(), bots.thirdPersonOffset));
    EXPECT_EQ(bots.projectileSpeed, Projectile::LAUNCH_SPEED);

    Weapon& players = Arm({"RK-44"});
    EXPECT_FALSE(players.thirdPersonTransform->IsActive());
    PullTrigger();
    // The Ref is taken while the weapon is still held, so it can show afterwards that the echo,
    // which sounds about 50 m ahead, was destroyed with it.
    const Ref<AudioSource> echo = players.reverbAudio;
    EXPECT_TRUE(echo->IsPlaying());
    EXPECT_NEAR(echo->Object().Position().z, 50, 1);
    shooter->DropWeapon(&players);
    RunFrames(2);
    EXPECT_FALSE(echo);
}

TEST_F(WeaponTest, ThePlayerLoadsShellsOneByOneUntilFullOrOut) {
    // From 2 shells, a store of 20 fills the gun to 6 and keeps 16, while a store of 2 stops at 4
    // with none left.
    for (const auto& [spare, loaded] : {std::pair(20, 6), {2, 4}}) {
        auto& shotgun = Arm<ShellLoadedWeapon>("76 EAGLE");
        shotgun.ammo = 2;
        shooter->spareAmmo[0] = spare;
        PressReload();
        ASSERT_TRUE(RunUntil([&] { return shotgun.ammo > 2; }, 2));
        EXPECT_EQ(shotgun.ammo, 3);
        ASSERT_TRUE(RunUntil([&] { return !shotgun.reloading; }, 5));
        // The extra second shows that no shell arrives once the reload has ended.
        RunSeconds(1);
        EXPECT_EQ(shotgun.ammo, loaded);
        EXPECT_EQ(shotgun.GetSpareAmmo(), spare - (loaded - 2));
    }
}

TEST_F(WeaponTest, AFallDoesNotLeaveTheShellsHalfLoadedForGood) {
    auto& shotgun = Arm<ShellLoadedWeapon>("76 EAGLE");
    shotgun.ammo = 2;
    PressReload();
    ASSERT_TRUE(RunUntil([&] { return shotgun.ammo > 2; }, 2));
    shooter->FallOver();
    ASSERT_TRUE(RunUntil([&] { return !shooter->fallenOver; }, 10));
    // The reload button is not pressed again, so the interrupted reload has to finish by itself
    // after he gets up.
    EXPECT_TRUE(RunUntil([&] { return shotgun.AmmoFull() && shotgun.CanFire(); }, 5));
}

TEST_F(WeaponTest, AWeaponPutAwayUnderAHeldTriggerAnswersTheNextPress) {
    const Weapon& pistol = Arm({"S-IND7", "WRENCH"});
    Script().fire = true;
    RunFrames();
    shooter->SwitchWeapon(1);
    // The trigger is released here, while the pistol is away and cannot see it. A pistol still
    // waiting for that release would ignore the press below and end one round short of the two
    // expected.
    HoldTrigger(0.1f);
    shooter->SwitchWeapon(0);
    RunSeconds(1);
    PullTrigger();
    EXPECT_EQ(pistol.ammo, pistol.configuration.ammo - 2);
}

TEST_F(WeaponTest, ABotGetsAllShellsAfterTheirTime) {
    auto& shotgun = Arm<ShellLoadedWeapon>("76 EAGLE", false);
    shotgun.ammo = 1;
    PressReload();
    // A bot's five missing shells arrive together between 1.9 s and 2.1 s, unlike the player's,
    // which are counted in singly.
    RunSeconds(1.9f);
    EXPECT_EQ(shotgun.ammo, 1);
    RunSeconds(0.2f);
    EXPECT_EQ(shotgun.ammo, 6);
}

TEST_F(WeaponTest, TheScopeTakesTheWeaponsPlaceHalfWayThroughTheBlackout) {
    auto& rifle = Arm<ScopedWeapon>("AWP");
    const Renderer& gun = rifle.Object().FindDescendant("Gun")->Require<Renderer>();
    Script().aiming = true;
    // The two waits lie on either side of the swap: at 0.1 s the gun still shows, and at 0.25 s
    // the scope has replaced it.
    RunSeconds(0.1f);
    EXPECT_TRUE(gun.IsEnabled() && !rifle.scope->IsActive());
    RunSeconds(0.15f);
    EXPECT_TRUE(!gun.IsEnabled() && rifle.scope->GetInChildren<Renderer>()->IsRunning());
    Script().aiming = false;
    RunSeconds(0.2f);
    EXPECT_TRUE(gun.IsEnabled() && !rifle.scope->IsActive());
}

}  // namespace
}  // namespace anvil
