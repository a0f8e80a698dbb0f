#pragma once

#include "engine/math/color.h"

namespace anvil {

constexpr Color Rgb(unsigned hex, float alpha = 1) {
    return {static_cast<float>(hex >> 16 & 255) / 255, static_cast<float>(hex >> 8 & 255) / 255,
            static_cast<float>(hex & 255) / 255, alpha};
}

/// The same colour, darker below 1 and lighter above.
constexpr Color Shade(Color color, float factor) {
    return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

/// The colours of the world, as they show in full sun. They are warm and muted, which leaves strong blue and red to
/// the teams. Nothing is near black, where facets would not show.
namespace palette {

// Land
constexpr Color GRASS = Rgb(0x7fa650);
constexpr Color GRASS_DARK = Rgb(0x638f47);
constexpr Color GRASS_DRY = Rgb(0xb0ad62);
constexpr Color SAND = Rgb(0xe3cf9a);
constexpr Color SAND_DARK = Rgb(0xc9ab74);
constexpr Color DIRT = Rgb(0x9c7b55);
constexpr Color CLAY = Rgb(0xbd7f55);
constexpr Color ROCK = Rgb(0x918d86);
constexpr Color ROCK_DARK = Rgb(0x6e6c6a);
constexpr Color SNOW = Rgb(0xeef1f4);
constexpr Color ASPHALT = Rgb(0x65666b);

// Plants
constexpr Color LEAF = Rgb(0x5d9445);
constexpr Color LEAF_LIGHT = Rgb(0x8cb552);
constexpr Color LEAF_AUTUMN = Rgb(0xd29a3f);
constexpr Color PINE = Rgb(0x3d7350);
constexpr Color BARK = Rgb(0x75563c);

// Buildings
constexpr Color PLASTER = Rgb(0xe9dfc9);
constexpr Color CONCRETE = Rgb(0xb3b0a7);
constexpr Color BRICK = Rgb(0xa9644b);
constexpr Color ROOF_TILE = Rgb(0xb9674a);
constexpr Color SLATE = Rgb(0x5f6b78);
constexpr Color WOOD = Rgb(0xa9794a);
constexpr Color WOOD_DARK = Rgb(0x74492c);
constexpr Color RUST = Rgb(0x96573a);
constexpr Color GLASS = Rgb(0x44657a);
constexpr Color LAMP = Rgb(0xffe2a0);

// Soldiers, weapons and vehicles
constexpr Color OLIVE = Rgb(0x6f7a4b);
constexpr Color OLIVE_DARK = Rgb(0x4f5939);
constexpr Color KHAKI = Rgb(0xb5a273);
constexpr Color CANVAS = Rgb(0x958a66);
constexpr Color LEATHER = Rgb(0x5d4432);
constexpr Color SKIN = Rgb(0xe2ae88);
constexpr Color GUNMETAL = Rgb(0x4b5058);
constexpr Color STEEL = Rgb(0x8d959e);
constexpr Color POLYMER = Rgb(0x383a3f);
constexpr Color RUBBER = Rgb(0x303134);
constexpr Color BRASS = Rgb(0xd1a748);

// Signs and effects
constexpr Color WHITE = Rgb(0xf4f2ec);
constexpr Color BLACK = Rgb(0x202124);
constexpr Color SIGNAL_RED = Rgb(0xd2402f);
constexpr Color SIGNAL_YELLOW = Rgb(0xf0bf3a);
constexpr Color SIGNAL_GREEN = Rgb(0x4fbf5f);
constexpr Color FIRE = Rgb(0xff9a30);
constexpr Color SMOKE = Rgb(0x57565a);

}  // namespace palette

}  // namespace anvil
