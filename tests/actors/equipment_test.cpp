/*
 * Runs soldiers through drawing, firing, reloading, switching and resupplying, and through the
 * thrown bags that heal or hand out rounds. Rounds live in two places, the weapon's magazine and
 * the soldier's spare store for that slot, and the tests follow them between the two. Waits are
 * mostly taken from the weapon's own configuration, so they move along when its tuning changes.
 * Online, a bag serves nobody, and rounds come in through SyncResupplyAmmo instead.
 */
#include "actors/resupply_bags.h"
#include "engine/physics/rigidbody.h"
#include "net/room/battle_server.h"
#include "support/battle_test.h"
#include "weapons/weapon.h"

namespace anvil {
namespace {

class EquipmentTest : public BattleTest {
protected:
    EquipmentTest() { StartBattle(); }

    /// Has a soldier who carries only that bag throw it at his feet.
    template <class Bag>
    Ref<Bag> DropBag(Vector3 position) {
        Actor& carrier = SpawnSoldier(0, position, {std::string(Bag::name)});
        ScriptOf(carrier).facing = {0, -1, 0.2f};
        // The bag has to be drawn before it can be thrown, so fire is pressed only after two
        // seconds.
        RunSeconds(2);
        ScriptOf(carrier).fire = true;
        RunFrames(2);
        ScriptOf(carrier).fire = false;
        // The bag is looked up by type, so the result is sure to be this one only while the scene
        // holds no other of its kind.
        return Scenes::Find<Bag>();
    }
};

TEST_F(EquipmentTest, HeDrawsFiresAndReloadsFromHisSpareRounds) {
    Actor& soldier = SpawnSoldier(0, {}, {"", "RK-44"});
    ScriptedController& script = ScriptOf(soldier);
    ASSERT_EQ(soldier.ActiveWeaponSlot(), 1);
    const Weapon& rifle = *soldier.activeWeapon;
    const Weapon::Configuration& tuning = rifle.configuration;

    // Fire stays pressed through the whole draw: halfway no round may have left, and after the
    // draw plus five cooldowns at least three must have.
    script.fire = true;
    RunSeconds(tuning.unholsterTime / 2);
    EXPECT_TRUE(rifle.AmmoFull());
    RunSeconds(tuning.unholsterTime / 2 + 5 * tuning.cooldown);
    script.fire = false;
    const int fired = tuning.ammo - rifle.ammo;
    EXPECT_GT(fired, 2);
    EXPECT_TRUE(soldier.IsHighlighted());

    script.reload = true;
    RunSeconds(tuning.reloadTime + 0.2f);
    EXPECT_TRUE(rifle.AmmoFull());
    EXPECT_EQ(soldier.GetSpareAmmo(1), tuning.spareAmmo - fired);

    script.aiming = true;
    RunFrames();
    script.aiming = false;
    // At 30 frames a second, one frame pressed and four released make about 0.17 s, still inside
    // the minimum. Three more make about 0.27 s, which is past it.
    RunFrames(4);
    EXPECT_TRUE(soldier.IsAiming()) << "aiming lasts at least 0.2 s";
    RunFrames(3);
    EXPECT_FALSE(soldier.IsAiming());
}

TEST_F(EquipmentTest, TheWeaponButtonsReachThreeSlotsAndNeverDrawGoggles) {
    Actor& gapped = SpawnSoldier(0, {}, {"RK-44", "", "", "", "FRAG"});
    gapped.NextWeapon();
    EXPECT_EQ(gapped.ActiveWeaponSlot(), 0);
    // NextWeapon did not get as far as slot 4, but stepping back from slot 0 wraps round to it.
    gapped.PreviousWeapon();
    EXPECT_EQ(gapped.ActiveWeaponSlot(), 4);
    EXPECT_FALSE(gapped.weapons[0]->Object().IsActive());

    Actor& goggled = SpawnSoldier(0, {5, 0, 0}, {"N.V. GOGGLES", "RK-44", "FRAG"}, true);
    EXPECT_EQ(goggled.ActiveWeaponSlot(), 1);
    goggled.PreviousWeapon();
    EXPECT_EQ(goggled.ActiveWeaponSlot(), 1);
    goggled.NextWeapon();
    // The first press goes from slot 1 to slot 2, and the second changes nothing, since wrapping
    // round would lead to the goggles in slot 0.
    goggled.NextWeapon();
    EXPECT_EQ(goggled.ActiveWeaponSlot(), 2);

    goggled.FallOver();
    goggled.SwitchWeapon(1);
    EXPECT_EQ(goggled.ActiveWeaponSlot(), 2);
}

TEST_F(EquipmentTest, AMedicBagHealsThoseInRangeAndWearsOutDoingSo) {
    const Ref<Medipack> bag = DropBag<Medipack>({});
    ASSERT_TRUE(bag);
    RunSeconds(2);
    // The two stand on either side of the bag's range, at 5.5 and 6.2. The near one belongs to the
    // other team and is healed all the same.
    Actor& near = SpawnSoldier(1, bag->Object().Position().WithY(0) + Vector3(5.5f, 0, 0));
    Actor& far = SpawnSoldier(0, bag->Object().Position().WithY(0) + Vector3(6.2f, 0, 0));
    near.health = far.health = 55;
    const float end = bag->expireTime;

    RunSeconds(1.5f);
    EXPECT_EQ(near.health, 85);
    RunSeconds(6);
    EXPECT_EQ(near.health, 100);
    EXPECT_EQ(far.health, 55);
    // Health went from 55 to 85 and then to its limit of 100. Those two helpings each cost the bag
    // lifetime, while the time spent beside a healthy soldier cost nothing.
    EXPECT_FLOAT_EQ(bag->expireTime, end - 2 * bag->reducedLifetimePerResupply);
    EXPECT_TRUE(RunUntil([&] { return !bag; }, bag->expireTime - Time::Now() + 0.1f));
}

TEST_F(EquipmentTest, AnAmmoBagRefillsSpareRoundsUpToTheirLimit) {
    Actor& soldier = SpawnSoldier(0, {2, 0, 0}, {"RK-44"});
    const Weapon::Configuration& tuning = soldier.activeWeapon->configuration;
    EXPECT_EQ(soldier.RemoveSpareAmmo(100000, 0), tuning.spareAmmo);
    soldier.AmmoChanged();
    EXPECT_TRUE(soldier.needsResupply);

    ASSERT_TRUE(DropBag<Ammobox>({}));
    RunSeconds(3.1f);
    EXPECT_EQ(soldier.GetSpareAmmo(0), tuning.resupplyNumber);

    // One round short of the limit, a full helping would overshoot, so this shows the cut-off.
    soldier.spareAmmo[0] = tuning.spareAmmo - 1;
    RunSeconds(3);
    EXPECT_EQ(soldier.GetSpareAmmo(0), tuning.spareAmmo);
    EXPECT_FALSE(soldier.needsResupply);

    soldier.spareAmmo[0] = soldier.activeWeapon->configuration.spareAmmo = Weapon::INFINITE_SPARE_AMMO;
    soldier.AmmoChanged();
    soldier.ResupplyAmmo();
    EXPECT_FALSE(soldier.needsResupply) << "an endless store never runs low";
}

TEST_F(EquipmentTest, OnlineABagSettlesWhereItLandsAndServesNobody) {
    Actor& wounded = SpawnSoldier(0, {2, 0, 0});
    wounded.health = 10;
    Actor& medic = SpawnSoldier(0, {}, {"MEDIPACK"});
    BattleServer::SetIsNetwork(true);
    const SceneObject& bag = medic.activeWeapon->configuration.projectileTemplate.Instantiate({0, 1, 0}, {});
    RunSeconds(4);
    EXPECT_TRUE(bag.Require<Rigidbody>().IsKinematic());
    EXPECT_EQ(wounded.health, 10);
}

TEST_F(EquipmentTest, TheServersRoundsFillTheMagazineFirst) {
    Actor& soldier = SpawnSoldier(0, {}, {"RK-44"}, true);
    Weapon& rifle = *soldier.activeWeapon;
    // Each case starts with the magazine four short and no spare rounds. Of ten rounds, four fill
    // the magazine and six go to the store; the largest int must end at the store's limit without
    // overflowing. A negative count, an empty slot and a slot out of range change nothing.
    const struct {
        int slot, delta, missing, spare;
    } cases[] = {{0, 3, 1, 0},  {0, 10, 0, 6}, {0, std::numeric_limits<int>::max(), 0, rifle.configuration.spareAmmo},
                 {0, -5, 4, 0}, {1, 10, 4, 0}, {-1, 10, 4, 0},
                 {5, 10, 4, 0}};
    for (const auto& test : cases) {
        rifle.ammo = rifle.configuration.ammo - 4;
        soldier.spareAmmo[0] = 0;
        soldier.SyncResupplyAmmo(test.slot, test.delta);
        EXPECT_EQ(rifle.configuration.ammo - rifle.ammo, test.missing) << test.delta;
        EXPECT_EQ(soldier.spareAmmo[0], test.spare) << test.delta;
    }
}

}  // namespace
}  // namespace anvil
