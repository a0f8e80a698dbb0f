#pragma once

#include <optional>
#include <string_view>

namespace anvil {

/// A keyboard key or a mouse button. Left and right modifiers count as one key.
// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Escape, Return, Space, Tab, Backspace, Delete, Home, End, Left, Right, Up, Down, Shift, Control, Alt,
    MouseLeft, MouseRight, MouseMiddle,
};
// clang-format on

constexpr int KEY_COUNT = static_cast<int>(Key::MouseMiddle) + 1;

/// Counts through a run of letters, digits or function keys: `KeyAfter(Key::F1, 2)` is F3.
constexpr Key KeyAfter(Key first, int steps) {
    return static_cast<Key>(static_cast<int>(first) + steps);
}

constexpr bool IsMouseButton(Key key) {
    return key >= Key::MouseLeft;
}

/// The key called "K", "1", "F2", "Escape", "MouseLeft" and so on, in upper or lower case.
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace anvil
