#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/key.h"
#include "engine/math/vector.h"

namespace anvil {

/// How a keyboard and a mouse stand in for the fingers of a phone player. Each binding becomes a finger on the
/// on-screen control of that name, so game code knows only touches. A control that no finger could reach at the moment
/// is left alone. Distances are pixels of the reference screen.
struct KeyMap {
    /// Two keys that pull a value towards -1 and 1.
    struct Axis {
        std::string name;
        Key negative;
        Key positive;
        float speed;  ///< Change of the value per second.
    };

    /// A button that the game asks for by name.
    struct Button {
        std::string name;
        Key key;
    };

    /// A finger that rests on the control while the key is held.
    struct Press {
        std::string control;
        Key key;
    };

    /// A control that a tap switches on and off. Tapping the key does the same; holding the key keeps the control on
    /// until the key is released.
    struct Toggle {
        std::string control;
        Key key;
        std::function<bool()> isOn;
        std::optional<Key> alongWith;  ///< Switched on only while this key is held too.
    };

    /// A finger that four keys push away from the control's centre.
    struct Stick {
        std::string control;
        Key up;
        Key left;
        Key down;
        Key right;
        float reach;
    };

    /// A finger that follows the captured mouse.
    struct Look {
        std::string control;
        float pixelsPerCount;
    };

    std::vector<Axis> axes;
    std::vector<Button> buttons;
    std::vector<Press> presses;
    std::vector<Toggle> toggles;
    std::optional<Stick> stick;
    std::optional<Look> look;

    /// Asked every frame. While it answers true the mouse is captured and keys become fingers; axes and named buttons
    /// work at all times.
    std::function<bool()> isPlaying;

    /// The screen position at which a finger reaches the named control now, if there is one.
    std::function<std::optional<Vector2>(const std::string& control)> locate;

    /// Frees the pointer while it is held.
    Key freePointer = Key::Alt;
};

namespace Input {

/// Replaces the key map.
void SetKeyMap(KeyMap map);

}  // namespace Input
}  // namespace anvil
