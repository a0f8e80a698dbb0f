#pragma once

namespace anvil {

/// Registers "Battle/Player", the local player with his soldier, cameras and view rig, and "Battle/SpectatorCamera".
void RegisterPlayer();

}  // namespace anvil
