/*
 * Translates SDL events into Input calls through one switch, with helpers for the devices that
 * need conversion. Keys and mouse buttons go through lookups, and an empty result drops the event.
 * Positions are turned from SDL's top left origin into pixels from the bottom left. The only state
 * kept between calls is the table of fingers, so finger events must arrive in order, lifts
 * included.
 */
#include "engine/platform/window_events.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "engine/input/input.h"
#include "engine/platform/screen.h"

namespace anvil::Window {
namespace {

/// Runs of keys that SDL and `Key` list in the same order. Keys go by their place on the keyboard, not by their
/// label, so that W A S D form the same cross in every layout.
struct KeyRun {
    // Both ends belong to the run.
    SDL_Scancode first;
    SDL_Scancode last;
    Key firstKey;
};

// Zero has a run of its own because SDL places it after 9, as on the keyboard's top row.
constexpr KeyRun KEY_RUNS[] = {
    {SDL_SCANCODE_A, SDL_SCANCODE_Z, Key::A},
    {SDL_SCANCODE_0, SDL_SCANCODE_0, Key::Digit0},
    {SDL_SCANCODE_1, SDL_SCANCODE_9, Key::Digit1},
    {SDL_SCANCODE_F1, SDL_SCANCODE_F12, Key::F1},
};

// Several SDL keys may lead to one Key, as the left and right Shift do.
constexpr std::pair<SDL_Scancode, Key> SINGLE_KEYS[] = {
    {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_RETURN, Key::Return}, {SDL_SCANCODE_KP_ENTER, Key::Return},
    {SDL_SCANCODE_SPACE, Key::Space},   {SDL_SCANCODE_TAB, Key::Tab},       {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete}, {SDL_SCANCODE_HOME, Key::Home},     {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_LEFT, Key::Left},     {SDL_SCANCODE_RIGHT, Key::Right},   {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},     {SDL_SCANCODE_LSHIFT, Key::Shift},  {SDL_SCANCODE_RSHIFT, Key::Shift},
    {SDL_SCANCODE_LCTRL, Key::Control}, {SDL_SCANCODE_RCTRL, Key::Control}, {SDL_SCANCODE_LALT, Key::Alt},
    {SDL_SCANCODE_RALT, Key::Alt},
};

std::optional<Key> KeyOfScancode(SDL_Scancode code) {
    for (const KeyRun& run : KEY_RUNS) {
        // The offset within the run carries over: SDL's D lies 3 after its A, so it becomes
        // KeyAfter(Key::A, 3).
        if (code >= run.first && code <= run.last) return KeyAfter(run.firstKey, code - run.first);
    }
    for (const auto& [scancode, key] : SINGLE_KEYS) {
        if (scancode == code) return key;
    }
    return std::nullopt;
}

std::optional<Key> KeyOfMouseButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return Key::MouseLeft;
        case SDL_BUTTON_RIGHT:
            return Key::MouseRight;
        case SDL_BUTTON_MIDDLE:
            return Key::MouseMiddle;
        default:
            return std::nullopt;
    }
}

/// The system numbers its fingers freely; `Input` wants small numbers. A lifted finger's number is used again.
int NumberOfFinger(const SDL_TouchFingerEvent& event) {
    using SystemFinger = std::optional<std::pair<SDL_TouchID, SDL_FingerID>>;
    // A finger's number is its index here, and an empty entry is a free number. Entries are
    // emptied but never erased, since erasing would renumber the fingers that are still down.
    static std::vector<SystemFinger> fingers;

    const SystemFinger finger = std::pair(event.touchId, event.fingerId);
    auto place = std::find(fingers.begin(), fingers.end(), finger);
    // A new finger takes the lowest free number. With fingers 0 and 1 down, lifting 0 empties its
    // entry; the next finger becomes 0 and the other remains 1.
    if (place == fingers.end()) place = std::find(fingers.begin(), fingers.end(), std::nullopt);
    if (place == fingers.end()) place = fingers.emplace(fingers.end());
    *place = event.type == SDL_FINGERUP ? std::nullopt : finger;
    // The entry of a lifted finger is already empty, but its index still tells Input which touch
    // ended.
    return static_cast<int>(place - fingers.begin());
}

void ForwardFinger(const SDL_TouchFingerEvent& event) {
    const int finger = NumberOfFinger(event);
    // SDL gives touches as shares of the window from 0 to 1, so they need no pixelsPerPoint. On a
    // screen 1080 pixels high, a y of 0.25 from the top becomes 810 from the bottom.
    const Vector2 position(event.x * static_cast<float>(Screen::Width()),
                           (1 - event.y) * static_cast<float>(Screen::Height()));
    if (event.type == SDL_FINGERDOWN) {
        Input::PushTouchDown(finger, position);
    } else if (event.type == SDL_FINGERMOTION) {
        Input::PushTouchMove(finger, position);
    } else {
        Input::PushTouchUp(finger);
    }
}

void ForwardKey(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = KeyOfScancode(event.keysym.scancode);
    if (!key) return;
    const bool down = event.type == SDL_KEYDOWN;
    // The repeats of a held key are no new presses, so they stop here.
    if (!event.repeat) Input::PushKey(*key, down);
    // SDL sends no text event for Backspace, so it is passed on as a character. Repeats count in
    // this case, and holding the key goes on erasing.
    if (down && key == Key::Backspace) Input::PushText("\b");
}

// With 2 pixels per point and a screen 1080 pixels high, a y of 100 becomes 1080 - 200 = 880.
Vector2 MousePosition(int x, int y, float pixelsPerPoint) {
    return {static_cast<float>(x) * pixelsPerPoint,
            static_cast<float>(Screen::Height()) - static_cast<float>(y) * pixelsPerPoint};
}

}  // namespace

void ForwardInputEvent(const SDL_Event& event, float pixelsPerPoint) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            ForwardKey(event.key);
            break;
        case SDL_TEXTINPUT:
            Input::PushText(event.text.text);
            break;
        case SDL_MOUSEMOTION:
            Input::PushMouseMove(MousePosition(event.motion.x, event.motion.y, pixelsPerPoint),
                                 {static_cast<float>(event.motion.xrel), static_cast<float>(-event.motion.yrel)});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (const std::optional<Key> key = KeyOfMouseButton(event.button.button)) {
                // The position goes first, so that the press counts at the place where it
                // happened; the empty step adds no movement.
                Input::PushMouseMove(MousePosition(event.button.x, event.button.y, pixelsPerPoint), {});
                Input::PushKey(*key, event.type == SDL_MOUSEBUTTONDOWN);
            }
            break;
        case SDL_MOUSEWHEEL:
            Input::PushWheel(event.wheel.preciseY);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            ForwardFinger(event.tfinger);
            break;
        default:
            break;
    }
}

}  // namespace anvil::Window
