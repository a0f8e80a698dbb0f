#pragma once

#include "engine/widgets/sprite.h"

namespace anvil {

// clang-format off
enum class Icon {
    None,
    // Finding one's way.
    Play, Pause, Left, Right, Up, Down, Close, Check, Plus, Home, Power, Gear, Sliders, List,
    // Menus.
    Anvil, Globe, Helmet, Dice, Lock, News, Bell, Info, Warning, Video, Star, Trophy, Clock, Moon, Swap, Flag, Tank,
    // The battle.
    Fire, Aim, Reload, Jump, Crouch, Prone, Run, SteeringWheel, Seat, AutoFire, Eye, Health, Ammo, Nothing,
};
// clang-format on

/// White and square, to be tinted by its image. Drawn on first use; none for `Icon::None`.
Sprite IconSprite(Icon icon);

}  // namespace anvil
