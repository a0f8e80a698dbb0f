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

/// The key map as the screens explain it.
std::vector<LegendRow> KeyLegend();

}  // namespace ui

}  // namespace anvil
