/*
 * Checks the player's body on foot, from the cameras that follow his life to jumping, crouching,
 * falling, leaning, aiming and weapon changes. Each test begins in a running battle without a
 * soldier, and nearly all deploy one first. They then feed keys, mouse or finger input, run
 * simulated time, and read the result from the soldier, the cameras or the rig that holds the
 * first-person view. Time passes only through the run helpers, so every wait is exact and
 * repeatable.
 */
#include <cmath>

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/widgets/image.h"
#include "player/environment/scenery_camera.h"
#include "player/mouse_look.h"
#include "player/player_fp_parent.h"
#include "support/player_test.h"
#include "ui/battle/ingame_ui.h"
#include "ui/battle/loadout_ui.h"
#include "weapons/weapon.h"

namespace anvil {
namespace {

class PlayerBodyTest : public PlayerTest {
protected:
    PlayerBodyTest() { StartBattle(); }

    static float EyeHeight() { return Player().fpCamera->Object().Position().y; }

    // The key counts as held for the whole time. The two frames after its release let the controls
    // take in the key going up before the caller reads a position or presses something else.
    void Walk(Key key, float seconds) {
        Input::PushKey(key, true);
        RunSeconds(seconds);
        Input::PushKey(key, false);
        RunFrames(2);
    }
};

TEST_F(PlayerBodyTest, TheCamerasFollowHisLife) {
    EXPECT_TRUE(SceneryCamera::instance->camera->IsEnabled());
    EXPECT_EQ(Player().SelectedSpawnPoint(), nullptr) << "the deploy screen has not been open";

    Deploy();
    EXPECT_EQ(Camera::Main(), Player().fpCamera.Get());
    EXPECT_FALSE(SceneryCamera::instance->camera->IsEnabled());
    EXPECT_EQ(Soldier().skinnedRenderer->shadowCasting, ShadowCasting::ShadowsOnly);
    EXPECT_TRUE(IsNear(Soldier().Position(), {}, 0.05f));

    Press(Key::K);
    ASSERT_TRUE(Soldier().dead);
    EXPECT_EQ(Camera::Main(), Player().tpCamera.Get());
    const Vector3 deathView = Player().tpCamera->Object().Position();
    EXPECT_NEAR(deathView.z, -3, 0.5f);
    // The deploy screen is still closed after 1.8 s and open 0.3 s later, so the delay after death
    // is about two seconds. Until then the death view must not move.
    RunSeconds(1.8f);
    EXPECT_FALSE(LoadoutUi::IsOpen());
    EXPECT_TRUE(IsNear(Player().tpCamera->Object().Position(), deathView));
    RunSeconds(0.3f);
    EXPECT_TRUE(LoadoutUi::IsOpen());
}

TEST_F(PlayerBodyTest, ThePitchStopsShortOfStraightUpAndDown) {
    Deploy();
    Hold("Look Area");
    // Moves add up, and 100 units turn the view by 22 degrees. The first swipe would give 132 and
    // stops at 87; the second stops at -87, read as 273. The last adds 27 degrees to that, giving
    // 300, which shows that the surplus of a swipe is dropped at the limit.
    for (const auto& [swipe, pitch] : {std::pair(-600.0f, 87.0f), {1500.0f, 273.0f}, {-123.0f, 300.0f}}) {
        Move("Look Area", {0, swipe});
        EXPECT_NEAR(Player().fpCamera->Object().EulerAngles().x, pitch, 0.2f);
    }
    MouseLook::paused = true;
    Move("Look Area", {0, -200});
    EXPECT_NEAR(Player().fpCamera->Object().EulerAngles().x, 300, 0.2f);
}

TEST_F(PlayerBodyTest, AJumpPressedInTheAirWaitsForTheGround) {
    Deploy();
    Hold("Jump Button");
    RunSeconds(0.3f);
    EXPECT_GT(Soldier().Position().y, 0.8f);
    RunSeconds(1);
    EXPECT_TRUE(Player().OnGround()) << "a resting finger jumps once";
    Release("Jump Button");

    Tap("Jump Button");
    RunSeconds(0.3f);
    // This tap comes while he is still in the air from the first one. It has to be remembered
    // until he lands, so that he is high up again 0.9 s after the first jump.
    Tap("Jump Button");
    RunSeconds(0.6f);
    EXPECT_GT(Soldier().Position().y, 0.8f);
}

TEST_F(PlayerBodyTest, HeCrouchesOnTheGroundAndStaysDownUnderALowRoof) {
    // The block's underside is at 1.4 m and it spans z from 2 to 6. A standing eye at 1.64 m does
    // not fit below it; a crouched one at 1.04 m does.
    AddBlock({0, 1.6f, 4}, {4, 0.4f, 4});
    Deploy();
    const float standing = EyeHeight();
    Walk(Key::W, 1);
    EXPECT_LT(Soldier().Position().z, 2);

    Press(Key::C);
    RunSeconds(1);
    EXPECT_NEAR(EyeHeight(), standing - 0.6f, 0.05f);
    EXPECT_NEAR(Soldier().Position().y, 0, 0.05f);
    Walk(Key::W, 0.6f);
    // Pressed under the roof, the key cannot raise him, but the wish to stand is kept: further on
    // he rises without another press.
    Press(Key::C);
    RunSeconds(0.5f);
    EXPECT_TRUE(Player().crouching);

    Walk(Key::W, 1.5f);
    EXPECT_FALSE(Player().crouching);
    EXPECT_NEAR(EyeHeight(), standing, 0.05f);
}

TEST_F(PlayerBodyTest, ALongFallKnocksHimOverAndHeGetsUpWhereHeLies) {
    Deploy({0, 12, 0});
    EXPECT_FALSE(Soldier().fallenOver) << "a fall of a second";

    Player().Object().SetPosition({5, 40, 5});
    ASSERT_TRUE(RunUntil([] { return Soldier().fallenOver; }, 1.7f));
    EXPECT_EQ(Camera::Main(), Player().tpCamera.Get());
    // The return of the first-person camera marks that he is up again. The 20 s are only an upper
    // limit for the rest of the fall and the time on the ground.
    ASSERT_TRUE(RunUntil([] { return Camera::Main() == Player().fpCamera; }, 20));
    RunSeconds(1);
    EXPECT_TRUE(IsNear(Soldier().Position(), {5, 0, 5}, 3));
    EXPECT_NEAR(EyeHeight(), 1.64f, 0.05f);
}

TEST_F(PlayerBodyTest, KnockedOverAgainstAWallHeIsWatchedFromHisSideOfIt) {
    constexpr float WALL_FACE = -1.2f;
    // The block is 1 m deep, so its centre lies half a metre behind the face. The camera would
    // otherwise stand about 3 m behind him, beyond the wall.
    AddBlock({0, 2, WALL_FACE - 0.5f}, {8, 4, 1});
    Deploy();
    Soldier().FallOver();
    ASSERT_EQ(Camera::Main(), Player().tpCamera.Get());
    int frames = 0;
    for (; Camera::Main() == Player().tpCamera && frames < 300; ++frames) {
        const Vector3 view = Player().tpCamera->Object().Position();
        ASSERT_GT(view.z, WALL_FACE) << "frame " << frames << " at " << testing::PrintToString(view);
        RunFrames();
    }
    // Without this, a camera that switched back at once would end the loop early and pass with
    // hardly a frame checked.
    EXPECT_GT(frames, 30) << "he lay long enough to be watched";
}

TEST_F(PlayerBodyTest, WalkingIntoALooseCratePushesIt) {
    SceneObject& crate = SceneObject::Create("Crate", {0, 0.5f, 2});
    crate.Add<Rigidbody>(0.3f);
    crate.Add<BoxCollider>();
    Deploy();
    Walk(Key::W, 2);
    EXPECT_GT(crate.Position().z, 2.1f);
}

TEST_F(PlayerBodyTest, HeCannotFireWhileSprintingOrJustAfter) {
    Deploy();
    Tap("Run Button");
    Hold("Fire Button");
    RunSeconds(0.5f);
    // Touching the button again ends the sprint while the fire finger stays down. The weapon is
    // still silent after three frames and has fired after five more, so the block outlasts the
    // sprint by a moment.
    Hold("Run Button");
    RunFrames(3);
    EXPECT_TRUE(Soldier().activeWeapon->AmmoFull());
    RunFrames(5);
    EXPECT_FALSE(Soldier().activeWeapon->AmmoFull());
}

TEST_F(PlayerBodyTest, AScopedRifleTurnsSlowlyAndFiresWhenTheFingerLifts) {
    Deploy({}, {"AWP"});
    Weapon& rifle = *Soldier().activeWeapon;
    rifle.configuration.ConfigFireOnTouchUp = true;
    const int rounds = rifle.ammo;
    Tap("Aim Button");
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(Player().fpCamera->fieldOfView, rifle.configuration.aimFov);

    Hold("Look Area");
    Move("Look Area", {100, 0});
    // Unscoped, 100 units turn the view by 22 degrees; the scope cuts that to three tenths, or 6.6
    // degrees.
    EXPECT_NEAR(Player().fpCamera->Object().EulerAngles().y, 22 * 0.3f, 0.1f);
    Release("Look Area");
    RunSeconds(4);
    EXPECT_EQ(rifle.ammo, rounds - 1);

    Input::PushMouseMove({}, {5, 0});
    RunFrames(2);
    Press(Key::Alt);
    RunSeconds(1);
    EXPECT_EQ(rifle.ammo, rounds - 1) << "freeing the mouse is no trigger";

    Hold("Look Area");
    // Aiming ends while the finger still rests on the look area, so lifting it afterwards must not
    // fire.
    Tap("Aim Button");
    Release("Look Area");
    RunSeconds(1);
    EXPECT_EQ(rifle.ammo, rounds - 1) << "he had stopped aiming";
}

TEST_F(PlayerBodyTest, KeysWheelAndButtonsSwitchWeapons) {
    Deploy({}, {"ak", "S-IND7", "FRAG"});
    const auto slotAfterDrawing = [&] {
        RunSeconds(1.5f);
        return Soldier().ActiveWeaponSlot();
    };
    // Keys count from 1 and slots from 0. Each step starts from the slot the last one left, so the
    // order matters: 2, then 1, 0, 1 and 2 again.
    Press(Key::Digit3);
    EXPECT_EQ(slotAfterDrawing(), 2);
    Input::PushWheel(1);
    EXPECT_EQ(slotAfterDrawing(), 1);
    Tap("Swap Button");
    EXPECT_EQ(slotAfterDrawing(), 0);
    Input::PushWheel(-1);
    EXPECT_EQ(slotAfterDrawing(), 1);
    Tap("Bag Gear 1");
    EXPECT_EQ(slotAfterDrawing(), 2);
}

TEST_F(PlayerBodyTest, LeaningStopsAtAWall) {
    // The wall's face is at x = 0.5. Leaning left reaches the full 0.4 m, while leaning right ends
    // at 0.2, which leaves 0.3 m between eye and wall.
    AddBlock({1, 1, 0}, {1, 4, 4});
    Deploy();
    for (const auto& [key, offset] : {std::pair(Key::Q, -0.4f), {Key::E, 0.2f}}) {
        Input::PushKey(key, true);
        RunSeconds(1);
        const SceneObject& view = Player().fpCamera->Object();
        EXPECT_NEAR(view.Position().x, offset, 0.03f);
        // Full lean rolls the view 3 degrees and the weapons 12, their tops toward the side leaned to.
        const float side = std::copysign(1.0f, offset);
        // The sideways part of a tilted up vector is the sine of the roll: 0.052 for 3 degrees and
        // 0.208 for 12. The wall shortens the shift to the right but not the roll.
        EXPECT_NEAR((view.LocalRotation() * Vector3::UP).x, side * 0.052f, 0.005f) << "the view, leaning " << side;
        EXPECT_NEAR((Player().fpParent->Object().Children()[0]->LocalRotation() * Vector3::UP).x, side * 0.208f, 0.005f)
            << "the weapons, leaning " << side;
        Input::PushKey(key, false);
    }
}

TEST_F(PlayerBodyTest, AShoveShakesTheViewAndPointsAYellowArrowAtItsSource) {
    Deploy();
    PlayerFpParent& rig = *Player().fpParent;
    Player().ReceivedDamage(0, 60, {}, Vector3::LEFT, {});
    const Vector3 shake = rig.kickEuler;
    rig.ApplyRecoil({0, 0, -3});
    EXPECT_EQ(rig.kickEuler, shake) << "recoil does not kick a shaking camera";
    EXPECT_TRUE(Player().IsCallPending("Undeafen"));
    RunSeconds(0.45f);
    EXPECT_TRUE(rig.screenshake);

    const RawImage& arrow = *IngameUi::instance->damageIndicator;
    EXPECT_EQ(arrow.color, Color::YELLOW);
    // The shove pushes him to the left, so it came from the right, and the arrow's tip has to
    // point there.
    EXPECT_TRUE(IsNear(arrow.Object().LocalRotation() * Vector3::UP, Vector3::RIGHT, 0.01f));
    RunSeconds(1.1f);
    EXPECT_FALSE(rig.screenshake);
    EXPECT_EQ(arrow.color.a, 0);
}

TEST_F(PlayerBodyTest, TheFieldOfViewIsGivenAcrossTheScreen) {
    Screen::SetSize(1920, 1080);
    Player().fpParent->SetupVerticalFov(60);
    // The 60 degrees are horizontal and the camera stores the vertical angle: 2 * atan(tan(30°) *
    // 1080 / 1920) = 35.98.
    EXPECT_NEAR(Player().fpCamera->fieldOfView, 35.98f, 0.01f);
}

TEST_F(PlayerBodyTest, ASpringClampsEachAxisAndComesToRest) {
    Spring spring(150, 10, -Vector3::ONE, Vector3::ONE, 8);
    spring.AddVelocity({500, -500, 1});
    spring.Update();
    // The velocities of 500 would overshoot, so x and y stop at their limits of 1 and -1, while
    // the slow z axis moves freely.
    EXPECT_TRUE(IsNear(spring.position, {1, -1, 0.027f}, 0.005f));
    for (int frame = 0; frame < 90; ++frame) spring.Update();
    EXPECT_TRUE(IsNear(spring.position, {}));
}

}  // namespace
}  // namespace anvil
