#pragma once

namespace anvil {

/// Sets which of the game's layers pass through each other.
void RegisterPhysicsLayers();

}  // namespace anvil
