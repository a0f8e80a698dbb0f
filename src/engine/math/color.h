/*
 * A plain colour value with arithmetic that can be worked out at compile time. No operation here
 * clamps its result, so sums and brightening may leave the range 0 to 1.
 */
#pragma once

#include <cstdint>

#include "engine/math/scalar.h"

namespace anvil {

/// Red, green, blue and opacity, each 0 to 1 as shown on the screen.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}

    // Only declared here, because `Color` is still incomplete inside its own body; the values
    // follow below it.
    static const Color WHITE, BLACK, GREY, CLEAR, RED, GREEN, BLUE, YELLOW, CYAN, MAGENTA;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // Each shift brings one byte to the bottom and the mask drops the rest: 0xFF8000 gives 1,
        // 128 / 255 (about 0.5) and 0.
        return {static_cast<float>(rgb >> 16 & 255) / 255, static_cast<float>(rgb >> 8 & 255) / 255,
                static_cast<float>(rgb & 255) / 255, alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Lighter or darker, at the same opacity.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }

    constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    // Scales the opacity as well, unlike `Shaded`.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color Color::WHITE{1, 1, 1}, Color::BLACK{0, 0, 0}, Color::GREY{0.5f, 0.5f, 0.5f};
inline constexpr Color Color::CLEAR{0, 0, 0, 0}, Color::RED{1, 0, 0}, Color::GREEN{0, 1, 0}, Color::BLUE{0, 0, 1};
inline constexpr Color Color::YELLOW{1, 1, 0}, Color::CYAN{0, 1, 1}, Color::MAGENTA{1, 0, 1};

constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace anvil
