/*
 * Drives single soldiers through a scripted controller and checks where they stand, turn, point
 * and crouch. A test sets wishes such as facing, velocity or crouch, runs the battle for a while
 * and then measures the body, the bones or the weapon model. Soldiers who are far away or behind
 * the camera update less often, so the camera's place matters in the tests that call Watch.
 */
#include <gmock/gmock.h>

#include "actors/active_raggy.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "support/battle_test.h"
#include "weapons/weapon.h"

namespace anvil {
namespace {

using testing::ElementsAre;
using SoldierTest = BattleTest;

float YawOf(const Actor& soldier) {
    // Brings the yaw into the range around zero, so a heading of 350 reads as -10 and can be
    // compared with a negative one.
    return DeltaAngle(0, soldier.Object().EulerAngles().y);
}
Vector3 Heading(float yaw, float pitch = 0) {
    return Quaternion::Euler(pitch, yaw, 0) * Vector3::FORWARD;
}
Vector3 BoneOf(const Actor& soldier, HumanBone bone) {
    return soldier.animator->GetBoneTransform(bone)->Position();
}

TEST_F(SoldierTest, WaitsUnseenUntilAWaveFindsASpawnPointForHim) {
    StartBattle({.spawnTime = 2});
    Actor& soldier = AddSoldier(0, {"RK-44"});
    // Four times the spawn time goes by, and he still stays dead because he has no spawn point
    // yet.
    RunSeconds(8);
    EXPECT_TRUE(soldier.dead);
    EXPECT_FALSE(soldier.skinnedRenderer->IsEnabled());
    EXPECT_FALSE(Physics::Linecast({-2, 1.2f, 0}, {2, 1.2f, 0}));
    EXPECT_TRUE(ActorManager::AliveActorsOnTeam(0).empty());

    ScriptOf(soldier).spawnPoint = blueHome;
    ScriptOf(soldier).velocity = {3, 0, 0};
    ASSERT_TRUE(RunUntil([&] { return !soldier.dead; }, 2.1f));
    EXPECT_THAT(ScriptOf(soldier).notices, ElementsAre("SwitchedToWeapon", "EnableInput", "SpawnAt"));
    EXPECT_THAT(ActorManager::AliveActorsOnTeam(0), ElementsAre(&soldier));

    // The time he spent dead is not walked off in his first step.
    RunFrames(7);
    // Seven frames at a speed of 3 carry him about 0.7. If the eight seconds spent dead were made
    // up for, he would be some 24 further on; the rest of the allowance is for his place around
    // the spawn point.
    EXPECT_LT(Distance(soldier.Position(), BLUE_HOME), 4);
}

TEST_F(SoldierTest, WalksOverTheGroundTurningTheWayHeGoes) {
    // The block's top is at 0.4 and it reaches from z = 5 to z = 15, so three seconds at a speed
    // of 3 put him on top of it at z = 9.
    StartBattle({.build = [] { AddBlock({0, 0.2f, 10}, {10, 0.4f, 10}); }});
    Watch({0, 10, -30}, {});
    Actor& soldier = SpawnSoldier(0, {});
    ScriptOf(soldier).velocity = {0, 0, 3};
    RunSeconds(3);
    EXPECT_TRUE(IsNear(soldier.Position(), {0, 0.4f, 9}, 0.25f));

    ScriptOf(soldier).velocity = Heading(30) * 2;
    RunSeconds(2);
    EXPECT_NEAR(YawOf(soldier), 30, 2);

    ScriptOf(soldier).velocity = {0, 0, -2};
    RunSeconds(2);
    EXPECT_NEAR(YawOf(soldier), 0, 2) << "he backs away without turning round";

    const Vector3 before = soldier.Position();
    ScriptOf(soldier).onGround = false;
    RunSeconds(1);
    EXPECT_EQ(soldier.Position(), before);
}

TEST_F(SoldierTest, HisBodyTrailsHisFacingByAtMostFiftyDegrees) {
    StartBattle();
    Actor& soldier = SpawnSoldier(0, {});
    // The cases build on each other. At 45 the body stays at 0; 120 pulls it to 120 - 50 = 70; 30
    // is only 40 away, so it stays at 70; -20 pulls it back to -20 + 50 = 30.
    for (const auto& [facing, body] : {std::pair(45.0f, 0.0f), {120.0f, 70.0f}, {30.0f, 70.0f}, {-20.0f, 30.0f}}) {
        ScriptOf(soldier).facing = Heading(facing, 20);
        RunSeconds(0.5f);
        EXPECT_NEAR(YawOf(soldier), body, 0.1f);
    }
}

TEST_F(SoldierTest, HoldsHisRifleInBothHandsAndPointsItWhereHeAims) {
    StartBattle();
    Watch({0, 10, -60}, {});
    Actor& soldier = SpawnSoldier(0, {}, {"RK-44"});
    const struct {
        float yaw, pitch, speed;
        bool crouch;
    } cases[] = {{0, 0, 0, false}, {45, -30, 0, false}, {-45, 35, 0, false}, {20, 10, 0, true}, {-30, 0, 3.2f, false}};
    for (const auto& test : cases) {
        ScriptedController& script = ScriptOf(soldier);
        script.facing = Heading(test.yaw, test.pitch);
        script.velocity = {0, 0, test.speed};
        script.crouch = test.crouch;
        RunSeconds(1);

        const SceneObject& model = *soldier.activeWeapon->thirdPersonTransform;
        // Walking shakes the aim, so four degrees are allowed there and one when he stands.
        EXPECT_LT(Angle(model.Forward(), script.facing), test.speed > 0 ? 4 : 1) << test.yaw;
        EXPECT_GT(model.Up().y, 0.7f);
        const Ray barrel(soldier.WeaponMuzzlePosition(), -model.Forward());
        // The barrel's direction has length one, so the cross product's length is the hand's
        // distance from the line through the barrel, wherever along it the hand lies.
        for (const HumanBone hand : {HumanBone::LeftHand, HumanBone::RightHand})
            EXPECT_LT(Cross(BoneOf(soldier, hand) - barrel.origin, barrel.direction).Length(), 0.16f);
    }
}

TEST_F(SoldierTest, CrouchesUnderAShotAndStandsOnlyWhenHisControllerLetsHim) {
    StartBattle();
    Actor& soldier = SpawnSoldier(0, {});
    ScriptedController& script = ScriptOf(soldier);
    const auto headInTheWay = [&] {
        RunSeconds(0.8f);
        // The line runs at the height of a standing head, so a crouching soldier leaves it clear.
        // The wait before it gives him time to change posture.
        return Physics::Linecast({0.03f, 1.65f, 5}, {0.03f, 1.65f, -5}).has_value();
    };
    EXPECT_TRUE(headInTheWay());

    script.crouch = true;
    EXPECT_FALSE(headInTheWay());
    // He no longer wants to crouch but may not stand yet, and has to stay down without starting a
    // second crouch.
    script.crouch = script.canStandUp = false;
    EXPECT_FALSE(headInTheWay());
    script.canStandUp = true;
    EXPECT_TRUE(headInTheWay());
    EXPECT_EQ(std::ranges::count(script.notices, "StartCrouch"), 1);
}

TEST_F(SoldierTest, FarOrUnseenHeMovesInStridesAndCoversTheSameGround) {
    StartBattle();
    // From the camera at z = -150, the first soldier is 150 away and the second 250, while the
    // third at z = -180 is behind it.
    Watch({0, 2, -150}, {0, 1, 0});
    Actor& seen = SpawnSoldier(0, {}, {"RK-44"});
    Actor& far = SpawnSoldier(0, {0, 0, 100}, {"RK-44"});
    Actor& behind = SpawnSoldier(0, {0, 0, -180});
    RunSeconds(1);
    EXPECT_FALSE(seen.lqUpdate);
    EXPECT_TRUE(far.lqUpdate);
    EXPECT_TRUE(behind.lqUpdate);
    EXPECT_TRUE(seen.activeWeapon->renderers.at(0)->IsEnabled());
    EXPECT_FALSE(far.activeWeapon->renderers.at(0)->IsEnabled());

    ScriptOf(far).velocity = {2, 0, 0};
    int strides = 0;
    for (int frame = 0; frame < 90; ++frame) {
        const Vector3 before = far.Position();
        RunFrames();
        // Walking evenly he would gain about 0.07 a frame, below the 0.1 that counts as a stride.
        // Moving every sixth frame he gains 0.4 at once, which makes 15 strides and 6 in all over
        // 90 frames.
        strides += far.Position().x > before.x + 0.1f;
    }
    EXPECT_NEAR(strides, 15, 1);
    EXPECT_NEAR(far.Position().x, 6, 0.45f);
}

TEST_F(SoldierTest, ARemoteCopyAimsTheWayHisBodyIsTurned) {
    StartBattle();
    Actor& copy = SpawnSoldier(1, {30, 0, 30}, {"RK-44"});
    copy.isRemote = true;
    // Only the body is turned and the script's facing is left alone, so the rifle can have its
    // direction from nowhere but the body.
    copy.Object().SetRotation(Quaternion::Euler(0, 100, 0));
    RunSeconds(1);
    EXPECT_LT(Angle(copy.activeWeapon->thirdPersonTransform->Forward(), Heading(100)), 1);
}

}  // namespace
}  // namespace anvil
