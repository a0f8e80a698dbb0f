/*
 * Keeps two axes, mStickX and mStickY, that touch, the run toggle and the keyboard all write. A
 * drag is measured by StickDeflection, then either falls in the dead zone or snaps to a sector.
 * OnFrame pushes forward again on each frame of running, so it overrides a sideways or backward
 * drag's vertical value. Release zeroes both axes, also when the component is disabled in
 * mid-drag.
 */
#include "player/touch/move_stick.h"

#include "engine/core.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/platform/stored_settings.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "player/touch/player_operation.h"
#include "player/touch/sole_instance.h"
#include "player/touch/touch_buttons.h"

namespace anvil {
namespace {

constexpr const char* MODE_SETTING = "OperationSetting";

struct Sector {
    float from;
    float to;
    Vector2 direction;
};

/// The first match wins, so the borders belong to the four main directions.
constexpr Sector SECTORS[] = {
    {60, 120, {0, 1}}, {0, 30, {1, 0}},     {330, 360, {1, 0}},   {150, 210, {-1, 0}}, {240, 300, {0, -1}},
    {30, 60, {1, 1}},  {300, 330, {1, -1}}, {210, 240, {-1, -1}}, {120, 150, {-1, 1}},
};

// Builds up over calls while a key is held: from 0, the positive key gives 0.5, then 0.4 + 0.5 =
// 0.9, then 1. Letting go of both keys returns 0 at once, and holding both from rest cancels to 0.
float KeyboardAxis(float value, Key negative, Key positive) {
    constexpr float DEAD_ZONE = 0.3f;
    constexpr float DECAY = 0.1f;
    constexpr float PUSH = 0.5f;
    if (!Input::GetKey(negative) && !Input::GetKey(positive)) return 0;

    value = std::abs(value) < DEAD_ZONE ? 0 : MoveTowards(value, 0, DECAY);
    if (Input::GetKey(negative)) value = Max(value - PUSH, -1);
    if (Input::GetKey(positive)) value = Min(value + PUSH, 1);
    return value;
}

}  // namespace

StickDeflection::StickDeflection(Vector2 centre, Vector2 touch, float authoredRadius) {
    const float radius = authoredRadius * static_cast<float>(Screen::Width()) / Screen::REFERENCE_WIDTH;
    const Vector2 offset = touch - centre;
    angle = std::atan2(offset.y, offset.x) * RAD_TO_DEG;
    // The arc tangent gives -180 to 180, but the sectors run from 0 to 360: straight down, -90,
    // becomes 270.
    if (angle < 0) angle += 360;
    ratio = Clamp01(offset.Length() / radius);
    // With a radius of 70, a finger 140 pixels to the right has ratio 1 and leaves the knob 70
    // pixels out.
    knob = centre + offset.Normalized() * (ratio * radius);
}

void InputJoyStick::OnCreate() {
    if (!BecomeSoleInstance(*this)) return;
    // A stored value that is neither mode shows the stick here, whereas SyncFromSettings hides it.
    setMode(StoredSettings::GetInt(MODE_SETTING) == MODE_HIDDEN ? MODE_HIDDEN : MODE_SHOWN);
}

void InputJoyStick::SyncFromSettings() {
    setMode(StoredSettings::GetInt(MODE_SETTING) == MODE_SHOWN ? MODE_SHOWN : MODE_HIDDEN);
}

void InputJoyStick::setMode(int mode) {
    if (mode == MODE_HIDDEN || mode == MODE_SHOWN) isUsingStick = mode == MODE_SHOWN;
    mImgBg->Object().SetActive(isUsingStick);
    mImgCenter->Object().SetActive(isUsingStick);
}

void InputJoyStick::OnFirstFrame() {
    mPosOrigned = RectTransform::Of(Object()).AnchoredPosition();
}

void InputJoyStick::OnFrame() {
    const bool running = PlayerOperation::IsRunPressed();
    if (running) mStickY = 1;
    // Without a finger on the stick nothing else would ever stop the soldier, not even his death.
    if (wasRunning && !running && !mIsDown) mStickY = 0;
    wasRunning = running;
}

void InputJoyStick::OnPointerDown(const PointerEvent& event) {
    RectTransform& stick = RectTransform::Of(Object());
    if (!FixedBackGround) stick.SetScreenPosition(event.position);
    mPosOrigned = stick.AnchoredPosition();
    mIsDown = true;
    OnDrag(event);
}

void InputJoyStick::OnDrag(const PointerEvent& event) {
    InputRun::ForceEndStare();
    const StickDeflection deflection(mImgBg->Layout().ScreenPosition(), event.position, mRadius);
    mAngle = deflection.angle;
    mImgCenter->Layout().SetScreenPosition(deflection.knob);

    if (deflection.ratio <= criticalValue) {
        // A thumb that takes over from the run toggle keeps the soldier going.
        mStickX = 0;
        // Drops a backward push but keeps a forward one: -1 becomes 0, while the 1 set by running
        // stays.
        mStickY = Max(mStickY, 0);
    } else {
        SnapToDirection();
    }
}

void InputJoyStick::SnapToDirection() {
    for (const Sector& sector : SECTORS) {
        // At 45 degrees only the diagonal matches, giving (1, 1); at exactly 30 the earlier entry
        // for right wins, giving (1, 0).
        if (!(mAngle >= sector.from && mAngle <= sector.to)) continue;
        mStickX = sector.direction.x;
        mStickY = sector.direction.y;
        return;
    }
    Log::Error("stick angle error {}", mAngle);
    mStickX = mStickY = 0;
}

void InputJoyStick::OnPointerUp(const PointerEvent& /*event*/) {
    Release();
    RectTransform::Of(Object()).SetAnchoredPosition(mPosOrigned);
}

void InputJoyStick::Release() {
    InputRun::ForceEndStare();
    mImgCenter->Layout().SetScreenPosition(mImgBg->Layout().ScreenPosition());
    mStickX = mStickY = 0;
    mIsDown = false;
}

void InputJoyStick::UpdatePCInput() {
    mStickX = KeyboardAxis(mStickX, Key::A, Key::D);
    mStickY = KeyboardAxis(mStickY, Key::S, Key::W);
}

}  // namespace anvil
