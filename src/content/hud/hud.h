#pragma once

namespace anvil {

/// Registers "Battle/Hud", with every screen of a battle, and "Battle/InputCanvas", with the touch controls,
/// and installs the key map that works those.
void RegisterHud();

}  // namespace anvil
