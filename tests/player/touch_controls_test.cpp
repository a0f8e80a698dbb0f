/*
 * Checks the on-screen controls and the keys and mouse that do the same work. Every test starts
 * with a deployed soldier, moves simulated fingers over named controls, and reads either the
 * shared control state or what the soldier does in response. A held finger stays down until it is
 * released, and its moves add up from where it touched, so a test can combine several fingers or
 * bring one back toward its start. The later tests cover layout, stored settings and the separate
 * fire stick.
 */
#include <gmock/gmock.h>

#include "content/ui/drawing.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/platform/stored_settings.h"
#include "engine/widgets/image.h"
#include "engine/widgets/pointer.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widgets.h"
#include "player/touch/fire_stick.h"
#include "player/touch/input_canvas_root.h"
#include "player/touch/move_stick.h"
#include "player/touch/player_operation.h"
#include "support/engine/fingers.h"
#include "support/player_test.h"
#include "weapons/weapon.h"

namespace anvil {
namespace {

class TouchControlsTest : public PlayerTest {
protected:
    TouchControlsTest() {
        StartBattle();
        Deploy({}, {"ak", "S-IND7"});
    }

    static Vector2 Stick() { return {PlayerOperation::StickX(), PlayerOperation::StickY()}; }
    // The difference from zero is signed, so a small turn to the left reads as a small negative
    // angle and not as one near 360.
    static float Yaw() { return DeltaAngle(0, Quaternion::Look(Player().FacingDirection()).EulerAngles().y); }
};

TEST_F(TouchControlsTest, TheStickSnapsToEightDirectionsThatFavourTheMainFour) {
    // Angles run counter-clockwise from the right. The main directions own 60 degrees each and the
    // diagonals 30, with borders at 30, 60, 120 and so on; the cases lie one degree off them. At
    // 29 the stick gives (1, 0), at 31 it gives (1, 1).
    const std::pair<float, Vector2> cases[] = {
        {29, {1, 0}},   {31, {1, 1}},   {59, {1, 1}},    {61, {0, 1}},   {119, {0, 1}},  {121, {-1, 1}},
        {151, {-1, 0}}, {209, {-1, 0}}, {211, {-1, -1}}, {241, {0, -1}}, {301, {1, -1}}, {331, {1, 0}},
    };
    for (const auto& [angle, direction] : cases) {
        Hold("Stick");
        Move("Stick", Drawing::Polar({}, 300, angle));
        EXPECT_EQ(Stick(), direction) << angle;
        Release("Stick");
        EXPECT_EQ(Stick(), Vector2::ZERO);
    }
}

TEST_F(TouchControlsTest, TheDeadZoneKeepsOnlyAForwardPush) {
    for (const float push : {60.0f, -60.0f}) {
        Hold("Stick");
        Move("Stick", {push, push});
        // The two moves add up to (2, 0), almost back at the centre. After a push up and right the
        // forward part remains, giving (0, 1); after one down and left nothing does.
        Move("Stick", {2 - push, -push});
        EXPECT_EQ(Stick(), Vector2(0, push > 0 ? 1 : 0));
        Release("Stick");
    }
}

TEST_F(TouchControlsTest, RunningGoesForwardUntilTheStickTheToggleOrDeathEndsIt) {
    Tap("Run Button");
    EXPECT_EQ(Stick(), Vector2::UP);
    // Touching the stick ends the run, yet it keeps pointing forward before the thumb has moved,
    // so he does not stop in between.
    Hold("Stick");
    EXPECT_FALSE(PlayerOperation::IsRunPressed());
    EXPECT_EQ(Stick(), Vector2::UP) << "the thumb takes over";
    Release("Stick");

    Tap("Run Button");
    Tap("Run Button");
    EXPECT_EQ(Stick(), Vector2::ZERO);

    for (const char* toggle : {"Run Button", "Aim Button", "Crouch Button"}) Tap(toggle);
    Press(Key::K);
    EXPECT_EQ(Stick(), Vector2::ZERO);
    EXPECT_FALSE(PlayerOperation::IsFireStarePressed() || PlayerOperation::IsSquatPressed());
}

TEST_F(TouchControlsTest, TheFireButtonTouchedLastDecidesAndTheMainOneAlsoTurnsTheView) {
    Hold("Left Fire Button");
    Hold("Fire Button");
    // The main button was touched last, so lifting the finger from the other one must not stop the
    // fire.
    Release("Left Fire Button");
    EXPECT_TRUE(PlayerOperation::IsFirePressed());
    Move("Fire Button", {200, 0});
    EXPECT_NEAR(Yaw(), 44, 2);
    Release("Fire Button");
    EXPECT_FALSE(PlayerOperation::IsFirePressed());
}

TEST_F(TouchControlsTest, CrouchAndProneExcludeEachOther) {
    Tap("Crouch Button");
    Tap("Prone Button");
    EXPECT_TRUE(PlayerOperation::IsCreepPressed() && !PlayerOperation::IsSquatPressed());
    Tap("Crouch Button");
    EXPECT_TRUE(!PlayerOperation::IsCreepPressed() && PlayerOperation::IsSquatPressed());
}

TEST_F(TouchControlsTest, ThreeFingersWalkLookAndFireAtOnce) {
    const int rounds = Soldier().activeWeapon->ammo;
    Hold("Stick");
    Hold("Look Area");
    Hold("Left Fire Button");
    Move("Stick", {0, 60});
    // The look speed is 250 degrees for 1136 units, so this move of about 409 units is a quarter
    // turn. He then faces along x, and that is where pushing the stick forward takes him.
    Move("Look Area", {1136 * 90 / 250.0f, 0});
    RunSeconds(1);
    EXPECT_NEAR(Yaw(), 90, 2);
    EXPECT_NEAR(Soldier().Position().x, 4, 0.4f);
    EXPECT_LT(Soldier().activeWeapon->ammo, rounds - 3);
}

TEST_F(TouchControlsTest, TheSliderSetsTheLookSpeed) {
    Hold("SliderModifier");
    Move("SliderModifier", {500, 0});
    Release("SliderModifier");
    EXPECT_TRUE(Shows("150"));
    Hold("Look Area");
    Move("Look Area", {100, 0});
    // At 150 the same 100 units turn him by 44 degrees, twice the 22 of the speed he starts with.
    EXPECT_NEAR(Yaw(), 44, 0.1f);

    Tap("Close Sensitivity");
    EXPECT_FALSE(CanReach("SliderModifier"));
    Tap("Open Sensitivity");
    EXPECT_TRUE(CanReach("SliderModifier"));
}

TEST_F(TouchControlsTest, KeysAndMouseWorkTheSameControls) {
    ASSERT_TRUE(Input::IsMouseCaptured());
    Input::PushMouseMove({}, {100, 0});
    Input::PushKey(Key::Shift, true);
    RunFrames(2);
    EXPECT_NEAR(Yaw(), 11, 0.1f);
    EXPECT_EQ(Stick(), Vector2::ZERO) << "Shift alone does not walk";

    Input::PushKey(Key::W, true);
    // The run has to be under way before D is added, since the check is that steering sideways
    // does not end it. The speed stays at 7 for the diagonal as well.
    RunFrames(5);
    Input::PushKey(Key::D, true);
    RunSeconds(1);
    EXPECT_NEAR(Player().Velocity().WithY(0).Length(), 7, 0.1f) << "steering does not end the run";
    for (const Key key : {Key::W, Key::D, Key::Shift}) Input::PushKey(key, false);
    RunFrames(3);
    EXPECT_EQ(Stick(), Vector2::ZERO);

    Input::PushKey(Key::MouseRight, true);
    RunSeconds(0.5f);
    EXPECT_TRUE(Soldier().IsAiming());
    Input::PushKey(Key::MouseRight, false);
    RunSeconds(0.5f);
    EXPECT_FALSE(Soldier().IsAiming());

    Press(Key::MouseLeft);
    EXPECT_FALSE(Soldier().activeWeapon->AmmoFull());
    Press(Key::R);
    EXPECT_TRUE(Player().IsReloading());
    // Each key opens its screen and frees the mouse; pressing it again closes the screen and
    // captures the mouse once more.
    for (const Key screen : {Key::Tab, Key::Escape}) {
        Press(screen);
        EXPECT_FALSE(Input::IsMouseCaptured());
        Press(screen);
        EXPECT_TRUE(Input::IsMouseCaptured());
    }
}

TEST_F(TouchControlsTest, NoTwoControlsOverlapAtAnyScreenShape) {
    InputCancasRoot::ins->IsSeat();
    for (const auto& [width, height] : {std::pair(1136, 640), {2400, 1080}, {1024, 768}}) {
        Screen::SetSize(width, height);
        std::vector<std::pair<std::string, Rect>> areas;
        for (const std::string& name : Widgets::ReachableControls()) {
            if (name == "Look Area" || name.starts_with("Spawn Point")) continue;
            const Rect area = RectTransform::Of(*Scenes::FindObject(name)).ScreenArea();
            // Each area is compared with those collected before it, so every pair is checked once
            // for each screen size.
            for (const auto& [other, taken] : areas) EXPECT_FALSE(area.Overlaps(taken)) << name << " and " << other;
            areas.emplace_back(name, area);
        }
        // An empty or short list would pass the overlap check without proving anything, hence the
        // lower limit.
        EXPECT_GE(areas.size(), 18u);
    }
    EXPECT_THAT(CrowdedControls(), testing::IsEmpty()) << "nor does anything cover part of one";
}

TEST_F(TouchControlsTest, AStoredSettingHidesTheSticksPicturesButNotTheStick) {
    EXPECT_TRUE(InputJoyStick::ins->mImgBg->Object().IsActive());
    StoredSettings::SetInt("OperationSetting", InputJoyStick::MODE_HIDDEN);
    // Writing the setting does not change the stick by itself; it takes this call to read the
    // stored mode and hide the picture.
    InputJoyStick::ins->SyncFromSettings();
    EXPECT_FALSE(InputJoyStick::ins->mImgBg->Object().IsActive());
    Hold("Stick");
    Move("Stick", {-60, 0});
    EXPECT_EQ(Stick(), -Vector2::RIGHT);
}

TEST_F(TouchControlsTest, TheFireStickReportsTheSideItIsPushedTo) {
    // The error has to be announced before the stick is switched on, so that its report does not
    // fail the test.
    ExpectError("fire stick");
    InputCancasRoot::ins->Object().FindDescendant("Fire Stick")->SetActive(true);
    Hold("Fire Stick");
    Move("Fire Stick", {-30, 30});
    EXPECT_EQ(FireJoyStick::ins->mStickX, -1);
    // Pushed equally far left and up, the stick yields a rotation that turns the right-hand
    // direction by 135 degrees, to (-0.71, 0.71, 0).
    EXPECT_TRUE(IsNear(FireJoyStick::ins->aim * Vector3::RIGHT, Vector3(-1, 1, 0).Normalized()));
    Release("Fire Stick");
    EXPECT_EQ(FireJoyStick::ins->mStickX, 0);
}

}  // namespace
}  // namespace anvil
