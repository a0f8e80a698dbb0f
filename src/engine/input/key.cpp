/*
 * Finds a key by its name's place in a table that must list the names in the order of the
 * enumerators.
 */
#include "engine/input/key.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace anvil {
namespace {

// clang-format off
constexpr std::string_view KEY_NAMES[] = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Escape", "Return", "Space", "Tab", "Backspace", "Delete", "Home", "End", "Left", "Right", "Up", "Down",
    "Shift", "Control", "Alt", "MouseLeft", "MouseRight", "MouseMiddle",
};
// clang-format on
static_assert(std::size(KEY_NAMES) == KEY_COUNT);

// `std::tolower` is undefined for negative values, so the characters are taken as unsigned.
bool SameLetter(unsigned char left, unsigned char right) {
    return std::tolower(left) == std::tolower(right);
}

}  // namespace

std::optional<Key> KeyFromName(std::string_view name) {
    for (int index = 0; index < KEY_COUNT; ++index) {
        // Ranges of different length are never equal, so "f1" finds F1 and not F10.
        if (std::ranges::equal(KEY_NAMES[index], name, SameLetter)) return static_cast<Key>(index);
    }
    return std::nullopt;
}

}  // namespace anvil
