#pragma once

#include "engine/math/color.h"

namespace anvil {

/// The colours of the world, as they show in full sun. They are warm and muted, which leaves strong blue and red to
/// the teams. Nothing is near black, where facets would not show.
namespace palette {

// Land
constexpr Color GRASS = Color::Hex(0x7fa650);
constexpr Color GRASS_DARK = Color::Hex(0x638f47);
constexpr Color GRASS_DRY = Color::Hex(0xb0ad62);
constexpr Color SAND = Color::Hex(0xe3cf9a);
constexpr Color SAND_DARK = Color::Hex(0xc9ab74);
constexpr Color DIRT = Color::Hex(0x9c7b55);
constexpr Color CLAY = Color::Hex(0xbd7f55);
constexpr Color ROCK = Color::Hex(0x918d86);
constexpr Color ROCK_DARK = Color::Hex(0x6e6c6a);
constexpr Color SNOW = Color::Hex(0xeef1f4);
constexpr Color ASPHALT = Color::Hex(0x65666b);

// Plants
constexpr Color LEAF = Color::Hex(0x5d9445);
constexpr Color LEAF_LIGHT = Color::Hex(0x8cb552);
constexpr Color LEAF_AUTUMN = Color::Hex(0xd29a3f);
constexpr Color PINE = Color::Hex(0x3d7350);
constexpr Color BARK = Color::Hex(0x75563c);

// Buildings
constexpr Color PLASTER = Color::Hex(0xe9dfc9);
constexpr Color CONCRETE = Color::Hex(0xb3b0a7);
constexpr Color BRICK = Color::Hex(0xa9644b);
constexpr Color ROOF_TILE = Color::Hex(0xb9674a);
constexpr Color SLATE = Color::Hex(0x5f6b78);
constexpr Color WOOD = Color::Hex(0xa9794a);
constexpr Color WOOD_DARK = Color::Hex(0x74492c);
constexpr Color RUST = Color::Hex(0x96573a);
constexpr Color GLASS = Color::Hex(0x44657a);
constexpr Color LAMP = Color::Hex(0xffe2a0);

// Soldiers, weapons and vehicles
constexpr Color OLIVE = Color::Hex(0x6f7a4b);
constexpr Color OLIVE_DARK = Color::Hex(0x4f5939);
constexpr Color KHAKI = Color::Hex(0xb5a273);
constexpr Color CANVAS = Color::Hex(0x958a66);
constexpr Color LEATHER = Color::Hex(0x5d4432);
constexpr Color SKIN = Color::Hex(0xe2ae88);
constexpr Color GUNMETAL = Color::Hex(0x4b5058);
constexpr Color STEEL = Color::Hex(0x8d959e);
constexpr Color POLYMER = Color::Hex(0x383a3f);
constexpr Color RUBBER = Color::Hex(0x303134);
constexpr Color BRASS = Color::Hex(0xd1a748);

// Signs and effects
constexpr Color WHITE = Color::Hex(0xf4f2ec);
constexpr Color BLACK = Color::Hex(0x202124);
constexpr Color SIGNAL_RED = Color::Hex(0xd2402f);
constexpr Color SIGNAL_YELLOW = Color::Hex(0xf0bf3a);
constexpr Color SIGNAL_GREEN = Color::Hex(0x4fbf5f);
constexpr Color FIRE = Color::Hex(0xff9a30);
constexpr Color SMOKE = Color::Hex(0x57565a);

}  // namespace palette

}  // namespace anvil
