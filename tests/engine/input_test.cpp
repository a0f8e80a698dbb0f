/*
 * Feeds raw key, mouse, touch and focus events to Input and checks the key states and pointer
 * phases that come out a frame later. Pushes gather until Frame calls BeginFrame, so events pushed
 * between two calls belong to the same frame. With the key map installed, keys and mouse turn into
 * pointers on named controls, and the fixture stands in for the game: it places the controls and
 * flips running when a pointer lands on "Run".
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/input/key_map.h"
#include "engine/platform/screen.h"

namespace anvil {
namespace {

using Phase = PointerInput::Phase;
using Phases = std::vector<Phase>;

class InputTest : public testing::Test {
protected:
    // Input and Screen are reached through static calls, so what one test sets would carry over
    // into the next.
    void TearDown() override {
        Input::Reset();
        Screen::SetSize(Screen::REFERENCE_WIDTH, Screen::REFERENCE_HEIGHT);
    }

    /// Runs one frame, plays the part of the "Run" toggle, and answers what the pointers did.
    Phases Frame() {
        // The fixed 0.1 s frame sets the size of the axis steps.
        Input::BeginFrame(0.1f);
        Phases phases;
        for (const PointerInput& pointer : Input::Pointers()) {
            phases.push_back(pointer.phase);
            if (pointer.phase == Phase::Down && pointer.position == controls["Run"]) running = !running;
        }
        return phases;
    }

    // The callbacks capture this and read playing, running and controls when called, so a test can
    // change those later without a new map. They must not be called once the fixture is gone.
    void InstallKeyMap() {
        KeyMap map;
        map.axes = {{"Lean", Key::Q, Key::E, 5}};
        map.buttons = {{"Loadout", Key::Tab}};
        map.presses = {{"Fire", Key::MouseLeft}, {"Hidden", Key::F}};
        map.toggles = {{"Run", Key::Shift, [this] { return running; }, std::nullopt}};
        map.stick = KeyMap::Stick{"Stick", Key::W, Key::A, Key::S, Key::D, 50};
        map.look = KeyMap::Look{"Look", 0.5f};
        map.isPlaying = [this] { return playing; };
        map.locate = [this](const std::string& name) {
            return controls.contains(name) ? std::optional(controls[name]) : std::nullopt;
        };
        Input::SetKeyMap(map);
        Frame();
    }

    // "Hidden" has no place here, so locate answers nullopt and pressing F puts no finger down.
    std::map<std::string, Vector2> controls = {
        {"Stick", {100, 100}}, {"Look", {500, 300}}, {"Fire", {900, 100}}, {"Run", {200, 300}}};
    bool playing = true;
    bool running = false;
};

TEST_F(InputTest, ATapShorterThanAFrameIsHeldForOne) {
    Input::PushKey(Key::K, true);
    // Both events fall into one frame. The press is reported first and the release waits for the
    // next frame, or a quick tap would be lost.
    Input::PushKey(Key::K, false);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(Key::K) && Input::GetKey(Key::K) && Input::AnyKeyDown());
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(Key::K));
    EXPECT_FALSE(Input::GetKey(Key::K));

    Input::PushTouchDown(0, {10, 10});
    Input::PushTouchUp(0);
    EXPECT_EQ(Frame(), Phases{Phase::Down});
    EXPECT_EQ(Frame(), Phases{Phase::Up});
}

TEST_F(InputTest, EachFingerDragsOnceAFrameByTheSumOfItsMoves) {
    Input::PushTouchDown(0, {10, 10});
    Input::PushTouchDown(1, {500, 10});
    Frame();
    Input::PushTouchMove(0, {13, 10});
    Input::PushTouchMove(1, {500, 17});
    Input::PushTouchMove(0, {15, 14});
    ASSERT_EQ(Frame(), (Phases{Phase::Move, Phase::Move}));
    // (3, 0) + (2, 4) = (5, 4), although a move of the other finger came in between.
    EXPECT_EQ(Input::Pointers()[0].delta, Vector2(5, 4));
    EXPECT_EQ(Input::Pointers()[1].delta, Vector2(0, 7));
}

TEST_F(InputTest, KeysAndMouseBecomeFingersOnTheirControls) {
    InstallKeyMap();
    Input::PushKey(Key::W, true);
    Input::PushKey(Key::A, true);
    // The stick's finger lands at the centre and moves within the same frame, so it shows up as
    // two entries.
    ASSERT_EQ(Frame(), (Phases{Phase::Down, Phase::Move}));
    // W and A each shift the finger by the full 50, so a diagonal is not shortened: (100 - 50, 100
    // + 50).
    EXPECT_EQ(Input::Pointers()[1].position, Vector2(50, 150));
    EXPECT_EQ(Frame(), Phases{});

    Input::PushKey(Key::F, true);
    Input::PushKey(Key::MouseLeft, true);
    ASSERT_EQ(Frame(), Phases{Phase::Down});
    EXPECT_EQ(Input::Pointers()[0].position, controls["Fire"]);

    Screen::SetSize(2 * Screen::REFERENCE_WIDTH, Screen::REFERENCE_HEIGHT);
    Input::PushKey(Key::W, false);
    Input::PushKey(Key::A, false);
    Input::PushMouseMove({}, {10, -4});
    ASSERT_EQ(Frame(), (Phases{Phase::Up, Phase::Down, Phase::Move}));
    // Look scales by 0.5 and by screen size over reference size: 10 * 0.5 * 2 = 10 across the
    // doubled width, -4 * 0.5 = -2 down.
    EXPECT_EQ(Input::Pointers()[2].delta, Vector2(10, -2));
}

TEST_F(InputTest, AToggleLatchesOnATapAndFollowsAHeldKey) {
    InstallKeyMap();
    for (const bool expected : {true, false}) {
        Input::PushKey(Key::Shift, true);
        Input::PushKey(Key::Shift, false);
        Frame();
        // A tap lasts two frames, one for the press and one for the release.
        Frame();
        EXPECT_EQ(running, expected);
    }

    Input::PushKey(Key::Shift, true);
    for (int frame = 0; frame < 5; ++frame) Frame();
    // While Shift is held the map compares the key with the toggle's state and presses "Run" again
    // if they differ; letting go after a long hold switches it off.
    running = false;
    Frame();
    EXPECT_TRUE(running) << "switched off by the game while the key is held";
    Input::PushKey(Key::Shift, false);
    Frame();
    EXPECT_FALSE(running);
}

TEST_F(InputTest, ThePointerIsFreeInMenusUnderAltAndWithoutFocus) {
    InstallKeyMap();
    EXPECT_TRUE(Input::IsMouseCaptured());

    Input::PushKey(Key::Alt, true);
    Frame();
    Input::PushKey(Key::MouseLeft, true);
    ASSERT_EQ(Frame(), Phases{Phase::Down});
    EXPECT_EQ(Input::Pointers()[0].id, Input::MOUSE_POINTER);
    Input::PushKey(Key::Alt, false);
    // The button is still down, but the mouse is captured again, so its free pointer is cancelled
    // and not released as a click.
    EXPECT_EQ(Frame(), Phases{Phase::Cancel});

    Input::PushKey(Key::W, true);
    Input::PushTouchDown(0, {1, 1});
    Frame();
    // Losing focus ends the pointers that are down and lets go of W without a key-up event.
    Input::PushFocus(false);
    EXPECT_EQ(Frame(), (Phases{Phase::Cancel, Phase::Up}));
    EXPECT_FALSE(Input::IsMouseCaptured() || Input::GetKey(Key::W));

    playing = false;
    Input::PushFocus(true);
    Input::PushKey(Key::W, true);
    EXPECT_EQ(Frame(), Phases{});
    EXPECT_FALSE(Input::IsMouseCaptured());
}

TEST_F(InputTest, NamedAxesRampAndNamedButtonsFireOnce) {
    InstallKeyMap();
    Input::PushKey(Key::Q, true);
    Input::PushKey(Key::Tab, true);
    Frame();
    // Lean moves 5 per second: 5 * 0.1 = 0.5 a frame, negative for Q, and stops at -1 after two
    // frames.
    EXPECT_FLOAT_EQ(Input::GetAxis("Lean"), -0.5f);
    EXPECT_TRUE(Input::GetButtonDown("Loadout"));
    Frame();
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Lean"), -1);
    EXPECT_FALSE(Input::GetButtonDown("Loadout"));
    EXPECT_EQ(Input::GetAxis("Unknown"), 0);
}

}  // namespace
}  // namespace anvil
