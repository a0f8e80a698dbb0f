/*
 * Turns queued input events into a picture of the current frame that the rest of the game reads.
 * The `Push...` functions append to one queue; `BeginFrame` clears the last frame, lets the window
 * add its events, applies the queue in order and then runs the key map on the result. All of it
 * works on one `state`, whose `frame` part lasts a single frame while held keys, pointers that are
 * down and the queue carry over. An event that would hide an earlier press or release stays queued
 * for the next frame.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <bitset>
#include <deque>
#include <map>
#include <utility>
#include <variant>

#include "engine/input/key_fingers.h"
#include "engine/platform/window.h"

namespace anvil::Input {
namespace {

using Phase = PointerInput::Phase;

struct KeyEvent {
    Key key;
    bool down;
};
struct TextEvent {
    std::string text;
};
struct MouseEvent {
    Vector2 position;
    Vector2 delta;
};
struct WheelEvent {
    float notches;
};
struct TouchEvent {
    int id;
    Phase phase;
    Vector2 position;
};
struct FocusEvent {
    bool focused;
};
using Event = std::variant<KeyEvent, TextEvent, MouseEvent, WheelEvent, TouchEvent, FocusEvent>;

/// What lasts for one frame only.
struct Frame {
    std::bitset<KEY_COUNT> wentDown;
    std::bitset<KEY_COUNT> wentUp;
    bool touchBegan = false;
    Vector2 mouseDelta;
    float wheel = 0;
    std::string text;
    std::vector<PointerInput> pointers;
};

struct State {
    std::deque<Event> queue;
    Frame frame;
    std::bitset<KEY_COUNT> held;
    // Each pointer that is down, with its last known position, from which the next movement is
    // measured.
    std::map<int, Vector2> pointersDown;
    Vector2 mousePosition;
    bool focused = true;
    bool mouseCaptured = false;
    KeyFingers keyFingers;
};

State state;

size_t Bit(Key key) {
    return static_cast<size_t>(key);
}

void PutPointerDown(int id, Vector2 position) {
    // `emplace` fails for an id that is already down, so a repeated press adds no second `Down`.
    if (state.pointersDown.emplace(id, position).second)
        state.frame.pointers.push_back({id, Phase::Down, position, {}});
}

void MovePointer(int id, Vector2 position) {
    const auto pointer = state.pointersDown.find(id);
    if (pointer == state.pointersDown.end()) return;
    // `exchange` stores the new position and returns the old one: a pointer that goes from (10,
    // 10) to (14, 10) gives a delta of (4, 0).
    const Vector2 delta = position - std::exchange(pointer->second, position);
    if (delta.x == 0 && delta.y == 0) return;

    // Further movement is added to the frame's existing `Move`, which keeps its place in the list.
    // Deltas of (4, 0) and (3, 1) become one `Move` of (7, 1) at the latest position.
    for (PointerInput& earlier : state.frame.pointers) {
        if (earlier.id != id || earlier.phase != Phase::Move) continue;
        earlier.position = position;
        earlier.delta = earlier.delta + delta;
        return;
    }
    state.frame.pointers.push_back({id, Phase::Move, position, delta});
}

void LiftPointer(int id, Phase phase) {
    if (const auto pointer = state.pointersDown.extract(id)) {
        state.frame.pointers.push_back({id, phase, pointer.mapped(), {}});
    }
}

/// Whether the event would undo a press or a release that this frame has yet to show.
bool MustWait(const Event& event) {
    // If a key goes down and up between two frames, the first frame applies the press and the
    // release waits. The next frame starts with empty flags, so the release passes then.
    if (const auto* key = std::get_if<KeyEvent>(&event)) return GetKeyDown(key->key) || GetKeyUp(key->key);
    const auto* touch = std::get_if<TouchEvent>(&event);
    if (!touch || touch->phase == Phase::Move) return false;
    return std::ranges::any_of(state.frame.pointers, [&](const PointerInput& earlier) {
        return earlier.id == touch->id && earlier.phase != Phase::Move;
    });
}

void Apply(const KeyEvent& event) {
    // Repeated presses of a held key, and releases of a key that is not held, change nothing and
    // so never count as going down or up.
    if (GetKey(event.key) == event.down) return;
    state.held[Bit(event.key)] = event.down;
    (event.down ? state.frame.wentDown : state.frame.wentUp).set(Bit(event.key));

    // The left button doubles as a pointer while the mouse is free. While it is captured, the
    // button is just a key.
    if (event.key != Key::MouseLeft || state.mouseCaptured) return;
    if (event.down) {
        PutPointerDown(MOUSE_POINTER, state.mousePosition);
    } else {
        LiftPointer(MOUSE_POINTER, Phase::Up);
    }
}

void Apply(const TextEvent& event) {
    state.frame.text += event.text;
}

void Apply(const MouseEvent& event) {
    state.mousePosition = event.position;
    state.frame.mouseDelta = state.frame.mouseDelta + event.delta;
    // This has an effect only while the left button holds the pointer down; plain hovering adds no
    // pointer event.
    MovePointer(MOUSE_POINTER, event.position);
}

void Apply(const WheelEvent& event) {
    state.frame.wheel += event.notches;
}

void Apply(const TouchEvent& event) {
    if (event.phase == Phase::Down) {
        state.frame.touchBegan = true;
        PutPointerDown(event.id, event.position);
    } else if (event.phase == Phase::Move) {
        MovePointer(event.id, event.position);
    } else {
        LiftPointer(event.id, event.phase);
    }
}

void Apply(const FocusEvent& event) {
    state.focused = event.focused;
    if (event.focused) return;
    // Held keys join those already released in this frame. Focus events never wait, so a key that
    // was pressed earlier in the same frame shows as both down and up.
    state.frame.wentUp |= std::exchange(state.held, {});
    while (!state.pointersDown.empty()) LiftPointer(state.pointersDown.begin()->first, Phase::Cancel);
}

void ApplyQueue() {
    // The first event that must wait also holds back everything behind it, even events of other
    // keys, so that the order of input is kept.
    while (!state.queue.empty() && !MustWait(state.queue.front())) {
        std::visit([](const auto& event) { Apply(event); }, state.queue.front());
        state.queue.pop_front();
    }
}

void RunKeyMap(float deltaTime) {
    const bool playing = state.focused && state.keyFingers.IsPlaying();
    // Capture needs the focus, a key map that is playing and the free-pointer key not held. It is
    // worked out anew each frame, so releasing that key captures the mouse again.
    const bool captured = playing && !GetKey(state.keyFingers.Map().freePointer);
    if (captured && !state.mouseCaptured) {
        // A button still held from before the capture must not end as a click on a widget, so its
        // pointer is cancelled.
        LiftPointer(MOUSE_POINTER, Phase::Cancel);
        // This movement was still meant for the pointer.
        state.frame.mouseDelta = {};
    }
    state.mouseCaptured = captured;
    Window::SetMouseCaptured(captured);
    // The key map's fingers go last because they read the keys and the mouse movement settled
    // above, and their events then follow the real ones.
    state.keyFingers.Step(playing, captured, deltaTime, state.frame.pointers);
}

int PointerOfFinger(int finger) {
    return MOUSE_POINTER + 1 + finger;
}

}  // namespace

bool GetKey(Key key) {
    return state.held[Bit(key)];
}

bool GetKeyDown(Key key) {
    return state.frame.wentDown[Bit(key)];
}

bool GetKeyUp(Key key) {
    return state.frame.wentUp[Bit(key)];
}

bool AnyKeyDown() {
    // Mouse buttons are keys and already count in `wentDown`; touches need the separate flag.
    // Fingers made by the key map do not set it, but their keys count.
    return state.frame.wentDown.any() || state.frame.touchBegan;
}

float GetAxis(std::string_view name) {
    return state.keyFingers.Axis(name);
}

bool GetButtonDown(std::string_view name) {
    // Several bindings may share a name, and any one of them is enough.
    return std::ranges::any_of(state.keyFingers.Map().buttons, [&](const KeyMap::Button& button) {
        return button.name == name && GetKeyDown(button.key);
    });
}

Vector2 MousePosition() {
    return state.mousePosition;
}

Vector2 MouseDelta() {
    return state.frame.mouseDelta;
}

float MouseWheel() {
    return state.frame.wheel;
}

bool IsMouseCaptured() {
    return state.mouseCaptured;
}

bool HasFocus() {
    return state.focused;
}

const std::string& TypedText() {
    return state.frame.text;
}

const std::vector<PointerInput>& Pointers() {
    return state.frame.pointers;
}

void PushKey(Key key, bool down) {
    state.queue.emplace_back(KeyEvent{key, down});
}

void PushText(std::string_view text) {
    state.queue.emplace_back(TextEvent{std::string(text)});
}

void PushMouseMove(Vector2 position, Vector2 delta) {
    state.queue.emplace_back(MouseEvent{position, delta});
}

void PushWheel(float notches) {
    state.queue.emplace_back(WheelEvent{notches});
}

void PushTouchDown(int finger, Vector2 position) {
    state.queue.emplace_back(TouchEvent{PointerOfFinger(finger), Phase::Down, position});
}

void PushTouchMove(int finger, Vector2 position) {
    state.queue.emplace_back(TouchEvent{PointerOfFinger(finger), Phase::Move, position});
}

void PushTouchUp(int finger) {
    state.queue.emplace_back(TouchEvent{PointerOfFinger(finger), Phase::Up, {}});
}

void PushFocus(bool focused) {
    state.queue.emplace_back(FocusEvent{focused});
}

void SetKeyMap(KeyMap map) {
    // The new object starts with every axis at 0 and no finger down.
    state.keyFingers = KeyFingers(std::move(map));
}

void BeginFrame(float unscaledDeltaTime) {
    // Clearing comes before the queue is applied, since `MustWait` judges events by what this
    // frame already shows. Events held back last time survive because the queue lies outside
    // `frame`.
    state.frame = {};
    Window::PumpEvents();
    ApplyQueue();
    RunKeyMap(unscaledDeltaTime);
}

void Reset() {
    state = {};
    // The window is told separately, because clearing `state` does not reach it.
    Window::SetMouseCaptured(false);
}

}  // namespace anvil::Input
