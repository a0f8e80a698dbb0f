/*
 * Plays a `KeyMap` by turning held keys and mouse movement into pointer events that look like
 * touches. `Step` runs once a frame: it notes whether keys and mouse may act, moves the axes, then
 * steps toggles, presses, stick and look in that order. These collect their events in `events`
 * through `PutDown`, `MoveTo` and `Lift`, and `Step` hands them over at the end. A finger's `down`
 * flag lasts between frames, so every `Down` is later matched by one `Up` or `Cancel`.
 */
#include "engine/input/key_fingers.h"

#include <algorithm>
#include <utility>

#include "engine/platform/screen.h"

namespace anvil {
namespace {

using Phase = PointerInput::Phase;

/// Well above the ids of real fingers.
constexpr int FIRST_POINTER_ID = 1000;

/// A toggle's key that stays down for longer than this is being held, not tapped.
constexpr float HOLD_SECONDS = 0.3f;

float Pull(bool negative, bool positive) {
    // Both keys together cancel out to 0, the same as neither.
    return static_cast<float>(positive) - static_cast<float>(negative);
}

float WidthScale() {
    return static_cast<float>(Screen::Width()) / Screen::REFERENCE_WIDTH;
}

float HeightScale() {
    return static_cast<float>(Screen::Height()) / Screen::REFERENCE_HEIGHT;
}

}  // namespace

// Ids run on from the first: tap 1000, stick 1001, look 1002, and presses from 1003 in the map's
// order. The vectors match the map's lists index by index.
KeyFingers::KeyFingers(KeyMap keyMap)
    : map(std::move(keyMap)),
      axisValues(map.axes.size()),
      toggleHolds(map.toggles.size()),
      pressFingers(map.presses.size()) {
    int id = FIRST_POINTER_ID;
    for (Finger* finger : {&tapFinger, &stickFinger, &lookFinger}) finger->id = id++;
    for (Finger& finger : pressFingers) finger.id = id++;
}

bool KeyFingers::IsPlaying() const {
    // A default key map has no such function, and calling an empty `std::function` would throw.
    return map.isPlaying && map.isPlaying();
}

void KeyFingers::Step(bool playing, bool mouseCaptured, float deltaTime, std::vector<PointerInput>& pointers) {
    keysAct = playing;
    mouseActs = mouseCaptured;
    StepAxes(deltaTime);

    // Toggles go first because they act on the state that the last frame left, which the stick may change. The look
    // finger goes last because a control keeps only the last event that it was given in a frame.
    StepToggles(deltaTime);
    StepPresses();
    StepStick();
    StepLook();

    pointers.insert(pointers.end(), events.begin(), events.end());
    events.clear();
}

float KeyFingers::Axis(std::string_view name) const {
    const auto axis = std::ranges::find(map.axes, name, &KeyMap::Axis::name);
    return axis == map.axes.end() ? 0 : axisValues[axis - map.axes.begin()];
}

void KeyFingers::StepAxes(float deltaTime) {
    for (size_t index = 0; index < map.axes.size(); ++index) {
        const KeyMap::Axis& axis = map.axes[index];
        // Axes ask `Input` directly rather than through `Holds`, so they work even when keys do
        // not act as fingers.
        const float target = Pull(Input::GetKey(axis.negative), Input::GetKey(axis.positive));
        const float step = axis.speed * deltaTime;
        // The value moves towards the target by at most one step and cannot overshoot. At speed 3
        // and 0.1 seconds, an axis at 0 goes to 0.3, and one at 0.9 stops at 1.
        axisValues[index] = std::clamp(target, axisValues[index] - step, axisValues[index] + step);
    }
}

void KeyFingers::StepToggles(float deltaTime) {
    for (size_t index = 0; index < map.toggles.size(); ++index) {
        const KeyMap::Toggle& toggle = map.toggles[index];
        ToggleHold& hold = toggleHolds[index];

        if (!Holds(toggle.key)) {
            // A key held for 0.5 seconds switches its control off again on release; one held for
            // 0.2 seconds was a tap and leaves it on.
            if (hold.keepOn && hold.seconds > HOLD_SECONDS && toggle.isOn()) Tap(toggle.control);
            hold = {};
        } else if (Input::GetKeyDown(toggle.key) && toggle.isOn()) {
            // `keepOn` stays false here, so a press that switches the control off does not switch
            // it on again while the key remains down.
            Tap(toggle.control);
        } else if (Input::GetKeyDown(toggle.key) || hold.keepOn) {
            hold = {.keepOn = true, .seconds = hold.seconds + deltaTime};
            // Checked in every frame of the hold, so a control that goes off meanwhile, or whose
            // second key comes later, is tapped on then. Without a second key the toggle's own key
            // stands in, which is known to be held.
            if (!toggle.isOn() && Holds(toggle.alongWith.value_or(toggle.key))) Tap(toggle.control);
        }
    }
}

void KeyFingers::StepPresses() {
    for (size_t index = 0; index < map.presses.size(); ++index) {
        const KeyMap::Press& press = map.presses[index];
        if (!Holds(press.key)) {
            // When keys stop acting altogether, the finger is cancelled so that the control does
            // not take it for a click.
            Lift(pressFingers[index], keysAct ? Phase::Up : Phase::Cancel);
        } else if (Input::GetKeyDown(press.key)) {
            PutDown(pressFingers[index], press.control);
        }
    }
}

void KeyFingers::StepStick() {
    if (!map.stick) return;
    const KeyMap::Stick& stick = *map.stick;
    const Vector2 direction(Pull(Holds(stick.left), Holds(stick.right)), Pull(Holds(stick.down), Holds(stick.up)));
    if (direction.x == 0 && direction.y == 0) {
        Lift(stickFinger, Phase::Up);
        return;
    }
    if (!stickFinger.down) {
        if (!PutDown(stickFinger, stick.control)) return;
        // The centre is remembered because later pushes are measured from it, not from where the
        // finger has moved.
        stickCentre = stickFinger.position;
    }
    // With a reach of 50 on a screen twice the reference width, the right key puts the finger 100
    // pixels right of the centre.
    MoveTo(stickFinger, stickCentre + direction * (stick.reach * WidthScale()));
}

void KeyFingers::StepLook() {
    if (!map.look || !mouseActs) {
        Lift(lookFinger, Phase::Cancel);
        return;
    }
    const Vector2 counts = Input::MouseDelta();
    if (counts.x == 0 && counts.y == 0) return;
    if (!lookFinger.down && !PutDown(lookFinger, map.look->control)) return;

    // A swipe counts as a share of the screen, but a mouse should turn the view alike in a window of any size.
    const Vector2 swipe = Vector2(counts.x * WidthScale(), counts.y * HeightScale()) * map.look->pixelsPerCount;
    // The stored position stays where the finger landed, so long mouse travel does not add up and
    // carry it off the control. The delta holds the movement.
    events.push_back({lookFinger.id, Phase::Move, lookFinger.position + swipe, swipe});
}

bool KeyFingers::Holds(Key key) const {
    return (IsMouseButton(key) ? mouseActs : keysAct) && Input::GetKey(key);
}

bool KeyFingers::PutDown(Finger& finger, const std::string& control) {
    // Asked at each press, since a control may move or be out of reach; in that case no event is
    // made.
    const std::optional<Vector2> position = map.locate(control);
    if (!position) return false;
    finger.down = true;
    finger.position = *position;
    events.push_back({finger.id, Phase::Down, finger.position, {}});
    return true;
}

void KeyFingers::MoveTo(Finger& finger, Vector2 position) {
    const Vector2 delta = position - finger.position;
    if (delta.x == 0 && delta.y == 0) return;
    finger.position = position;
    events.push_back({finger.id, Phase::Move, position, delta});
}

void KeyFingers::Lift(Finger& finger, Phase phase) {
    // Callers lift in every idle frame, and only the first call makes an event.
    if (!finger.down) return;
    finger.down = false;
    events.push_back({finger.id, phase, finger.position, {}});
}

void KeyFingers::Tap(const std::string& control) {
    // The finger is up again at once, so one finger can serve all toggles in turn.
    if (PutDown(tapFinger, control)) Lift(tapFinger, Phase::Up);
}

}  // namespace anvil
