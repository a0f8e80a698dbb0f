#pragma once

#include "engine/input/key_map.h"

namespace anvil {

/// How keyboard and mouse work the battle's touch controls.
KeyMap BattleKeyMap();

}  // namespace anvil
