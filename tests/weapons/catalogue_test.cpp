/*
 * Checks the weapon catalogue: that the names looked up exist, that each entry works in the hands
 * of the player and of a bot, and that aimed primaries shoot along the line of sight. Arm gives
 * the shooter his weapons, and the script's aiming and fire fields then drive them.
 */
#include "engine/animation/animator.h"
#include "weapons/range_test.h"

namespace anvil {
namespace {

using CatalogueTest = RangeTest;

TEST_F(CatalogueTest, HoldsEveryNameThatTheGameLooksUp) {
    for (const char* name : {"M1",          "S-IND7",     "WRENCH",    "SPEARHEAD", "FRAG",     "RK-44",    "76 EAGLE",
                             "SL-DEFENDER", "SIGNAL DMR", "RECON LRR", "BEU AW1",   "AMMO BAG", "MEDIPACK", "ak",
                             "AWP",         "Type38",     "sten5-S",   "Barrett",   "Kar98k",   "Bren Gun"})
        EXPECT_TRUE(WeaponManager::EntryNamed(name)) << name;
    // Names are matched by case: "ak" is in the catalogue, "AK" is not.
    EXPECT_FALSE(WeaponManager::EntryNamed("AK"));
    EXPECT_EQ(WeaponManager::GetWeaponEntriesOfSlot(WeaponManager::WeaponSlot::Primary).front()->name, "RK-44");
}

class EveryWeaponTest : public RangeTest, public testing::WithParamInterface<bool> {};

TEST_P(EveryWeaponTest, CanBeDrawnAimedUsedAndReloaded) {
    const bool asPlayer = GetParam();
    // A wall ahead gives the shots something to hit, and the guided launcher a point to mark.
    AddBlock({0, 2, 60}, {30, 30, 1});
    for (const WeaponManager::EntryPtr& entry : WeaponManager::instance->weapons) {
        SCOPED_TRACE(entry->name);
        // The weapon under test goes into the second place, so that it has to be drawn by a
        // switch.
        Arm({"S-IND7", entry->name}, asPlayer);
        shooter->SwitchWeapon(1);
        RunSeconds(1);
        Weapon& weapon = *shooter->weapons[1];
        EXPECT_TRUE(entry->image && weapon.uiSprite);
        // Toggled items have no shot or reload to test, so they are done once they are drawn and
        // have their picture.
        if (weapon.IsToggleable()) continue;

        // The guided launcher marks a point first, and needs two seconds to lock on to it.
        Script().aiming = true;
        RunSeconds(0.4f);
        EXPECT_TRUE(weapon.aiming);
        Script().fire = true;
        EXPECT_TRUE(RunUntil([&] { return weapon.lastFired > 0; }, 3));
        Script().fire = Script().aiming = false;
        RunSeconds(0.5f);
        // Loaded and spare rounds together. One shot takes one away, so 30 and 90 would leave 119,
        // and a reload may only move rounds between the two.
        const int stock = weapon.ammo + weapon.GetSpareAmmo();
        if (weapon.configuration.projectileTemplate) {
            EXPECT_EQ(stock, weapon.configuration.ammo + weapon.configuration.spareAmmo - 1);
        }

        PressReload();
        EXPECT_TRUE(RunUntil([&] { return weapon.AmmoFull() && weapon.CanFire(); }, 5));
        EXPECT_EQ(weapon.ammo + weapon.GetSpareAmmo(), stock);
        if (asPlayer) {
            EXPECT_TRUE(RunUntil([&] { return weapon.animator->IsPlaying("Idle"); }, 0.5f));
        }
    }
}

// The flag runs the whole catalogue twice, once as a bot and once as the player.
INSTANTIATE_TEST_SUITE_P(, EveryWeaponTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Player" : "Bot"; });

TEST_F(CatalogueTest, AimedShotsFollowTheLineOfSight) {
    for (const WeaponManager::EntryPtr& entry :
         WeaponManager::GetWeaponEntriesOfSlot(WeaponManager::WeaponSlot::Primary)) {
        const SceneObject& muzzle = *Arm({entry->name}).configuration.muzzle;
        Script().aiming = true;
        RunSeconds(0.4f);
        // The muzzle sits 0.2 m ahead of the eyes, hence 300.2 against 300. A centimetre at that
        // range allows about 0.002 degrees of error.
        EXPECT_TRUE(IsNear(muzzle.Position() + muzzle.Forward() * 300, EYES + Vector3::FORWARD * 300.2f, 0.01f))
            << entry->name;
    }
}

}  // namespace
}  // namespace anvil
