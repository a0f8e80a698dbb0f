#pragma once

#include "engine/math/color.h"

namespace anvil {

/// A team id is a plain int.
inline constexpr int TEAM_NONE = -1;
inline constexpr int TEAM_BLUE = 0;
inline constexpr int TEAM_RED = 1;

struct ColorScheme {
    static constexpr Color TeamColor(int team) {
        if (team == TEAM_BLUE) return Color::BLUE;
        if (team == TEAM_RED) return Color::RED;
        return Lerp(Color::GREY, Color::WHITE, 0.5f);
    }
};

}  // namespace anvil
