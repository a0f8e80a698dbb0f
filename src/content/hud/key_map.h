#pragma once

#include <vector>

#include "content/ui/kit.h"
#include "engine/input/key_map.h"

namespace anvil {

/// How keyboard and mouse work the battle's touch controls.
KeyMap BattleKeyMap();

namespace ui {

struct LegendRow {
    Words keys;
    Words action;
};

/// The key map as the screens explain it: the pause menu and the Controls panel.
std::vector<LegendRow> KeyLegend();
/// The same without changing seat and giving up this life, which the soldier about to deploy has no use for.
std::vector<LegendRow> DeployKeyLegend();

}  // namespace ui

}  // namespace anvil
