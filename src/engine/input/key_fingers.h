#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/key_map.h"

namespace anvil {

/// A `KeyMap` at work: the axes' values and the fingers that keys and mouse hold down. `Input` owns the one instance.
class KeyFingers {
public:
    KeyFingers() = default;
    explicit KeyFingers(KeyMap keyMap);

    /// Whether the game wants keys and mouse as fingers at the moment.
    bool IsPlaying() const;

    /// Reads this frame's keys from `Input` and appends what the fingers do to `pointers`.
    void Step(bool playing, bool mouseCaptured, float deltaTime, std::vector<PointerInput>& pointers);

    float Axis(std::string_view name) const;

    const KeyMap& Map() const { return map; }

private:
    struct Finger {
        int id = 0;
        bool down = false;
        Vector2 position;
    };

    struct ToggleHold {
        bool keepOn = false;
        float seconds = 0;
    };

    void StepAxes(float deltaTime);
    void StepToggles(float deltaTime);
    void StepPresses();
    void StepStick();
    void StepLook();

    /// Whether the key may act as a finger now; mouse buttons belong to the widgets while the pointer is free.
    bool Holds(Key key) const;

    bool PutDown(Finger& finger, const std::string& control);
    void MoveTo(Finger& finger, Vector2 position);
    void Lift(Finger& finger, PointerInput::Phase phase);
    void Tap(const std::string& control);

    KeyMap map;
    std::vector<float> axisValues;
    std::vector<ToggleHold> toggleHolds;
    std::vector<Finger> pressFingers;
    Finger tapFinger;
    Finger stickFinger;
    Finger lookFinger;
    Vector2 stickCentre;

    bool keysAct = false;
    bool mouseActs = false;
    std::vector<PointerInput> events;
};

}  // namespace anvil
