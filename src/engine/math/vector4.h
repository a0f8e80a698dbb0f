#pragma once

namespace anvil {

/// Four numbers that travel together, such as a helicopter's controls.
struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    constexpr bool operator==(const Vector4&) const = default;
};

}  // namespace anvil
