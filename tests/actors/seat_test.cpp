/*
 * Seats a soldier on a quad bike and follows what the seat takes over: his weapon, hitbox layer,
 * protection and place in the scene. Each test starts with a fresh bike and one rifleman standing
 * beside it. Entering acts at once, but after leaving, the hitboxes and the right to enter again
 * come back only with time, so several checks wait for them. Dying and spawning must free the seat
 * as well.
 */
#include <algorithm>

#include "actors/active_raggy.h"
#include "actors/hitbox.h"
#include "content/vehicles/vehicles.h"
#include "engine/physics/collider.h"
#include "support/battle_test.h"
#include "vehicles/seat.h"
#include "vehicles/vehicle.h"
#include "weapons/weapon.h"

namespace anvil {
namespace {

class SoldierSeatTest : public BattleTest {
protected:
    SoldierSeatTest() {
        StartBattle();
        quad = VehicleTemplate(VehicleKind::Quadbike).Instantiate({5, 0, 0}, {}).Require<Vehicle>();
        soldier = SpawnSoldier(0, {}, {"RK-44"});
    }
    int HitboxLayer() const { return soldier->hitboxColliders.front()->Layer(); }

    Ref<Vehicle> quad;
    Ref<Actor> soldier;
};

TEST_F(SoldierSeatTest, HeDrivesEmptyHandedChangesSeatsAndStepsOff) {
    ASSERT_TRUE(soldier->EnterSeat(quad->seats[0]));
    EXPECT_FALSE(SpawnSoldier(0, {}).EnterSeat(quad->seats[0]));
    EXPECT_TRUE(soldier->IsDriver());
    // In the first seat his own rifle is not the active weapon; in the second he has it back.
    EXPECT_NE(soldier->activeWeapon.Get(), soldier->weapons[0].Get());
    EXPECT_EQ(soldier->GetTargetType(), quad->targetType);

    soldier->SwitchSeat();
    soldier->SwitchSeat();
    EXPECT_EQ(soldier->seat.Get(), quad->seats[1].Get()) << "the second press comes too soon";
    EXPECT_EQ(soldier->activeWeapon.Get(), soldier->weapons[0].Get());
    RunSeconds(1);
    EXPECT_EQ(HitboxLayer(), Hitbox::SEATED_LAYER);
    EXPECT_LT(Distance(soldier->CenterPosition(), soldier->seat->Object().Position()), 0.3f);

    // The exit is worked out while he is still seated, because he has left the seat after the next
    // call.
    const Vector3 exit = soldier->seat->Object().TransformPoint(soldier->seat->exitOffset);
    soldier->LeaveSeat(false);
    EXPECT_TRUE(IsNear(soldier->Position(), exit));
    EXPECT_TRUE(quad->IsEmpty());
    EXPECT_EQ(HitboxLayer(), Hitbox::SEATED_LAYER);
    // Two delays run from the moment he steps off: the hitboxes are back to normal by 0.6 s, while
    // he may enter a seat again only between 0.6 and 1.1 s.
    RunSeconds(0.6f);
    EXPECT_EQ(HitboxLayer(), Hitbox::LAYER);
    EXPECT_FALSE(soldier->CanEnterSeat());
    RunSeconds(0.5f);
    EXPECT_TRUE(soldier->CanEnterSeat());
}

TEST_F(SoldierSeatTest, OnlyPiercingHitsReachAnEnclosedSeatAndTheDeadLeaveIt) {
    quad->seats[0]->enclosed = true;
    soldier->EnterSeat(quad->seats[0]);
    EXPECT_FALSE(soldier->Damage(60, 50, false, {}, {}, {}, nullptr, 0));
    EXPECT_TRUE(soldier->Damage(60, 50, true, {}, {}, {}, nullptr, 0));
    EXPECT_EQ(soldier->health, 40);
    // A piercing hit takes 60 health through the enclosure, but the 50 of balance damage has no
    // effect on him in the seat.
    EXPECT_EQ(soldier->balance, 100);

    soldier->Damage(40, 0, true, {}, {}, {}, nullptr, 0);
    EXPECT_TRUE(soldier->dead);
    EXPECT_TRUE(quad->IsEmpty());
    EXPECT_FALSE(soldier->activeWeapon);
    EXPECT_FALSE(soldier->Object().Parent());
}

TEST_F(SoldierSeatTest, HisAimEndsWithTheWeaponThatASeatTakesFromHim) {
    // With no weapon on the seat, entering leaves him nothing to aim with.
    quad->seats[0]->weapon = nullptr;
    ScriptOf(*soldier).aiming = true;
    ASSERT_TRUE(RunUntil([&] { return soldier->IsAiming(); }, 2));
    soldier->EnterSeat(quad->seats[0]);
    EXPECT_FALSE(soldier->IsAiming());
}

TEST_F(SoldierSeatTest, SeatedWhileDeadHeComesBackFreeOfTheVehicle) {
    soldier->Die({});
    ASSERT_TRUE(soldier->EnterSeat(quad->seats[0]));
    soldier->SpawnAt({-20, 0, 0});
    EXPECT_TRUE(quad->IsEmpty());
    EXPECT_FALSE(soldier->Object().Parent());
    RunSeconds(0.6f);
    EXPECT_TRUE(IsNear(soldier->Position(), {-20, 0, 0}, 0.05f));
    EXPECT_EQ(HitboxLayer(), Hitbox::LAYER);
}

TEST_F(SoldierSeatTest, TakingASeatCutsAGetUpShort) {
    soldier->FallOver();
    ASSERT_TRUE(RunUntil([&] { return !soldier->ragdoll->IsRagdoll(); }, 8));
    ASSERT_TRUE(soldier->EnterSeat(quad->seats[1]));
    EXPECT_FALSE(soldier->fallenOver);

    // Three seconds outlast a normal rise, so a get-up that was still running would show here by
    // moving him off the seat or ending the ragdoll a second time.
    RunSeconds(3);
    EXPECT_EQ(soldier->Object().LocalPosition(), Vector3::ZERO);
    EXPECT_EQ(std::ranges::count(ScriptOf(*soldier).notices, "EndRagdoll"), 1);
}

}  // namespace
}  // namespace anvil
