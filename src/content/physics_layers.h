#pragma once

namespace anvil {

/// Thrown bags: off the level's layer, so that one is neither ground to stand on nor cover to hide behind.
inline constexpr int LITTER_LAYER = 2;
/// The local player's walking capsule.
inline constexpr int CAPSULE_LAYER = 9;

/// Sets which of the game's layers pass through each other.
void RegisterPhysicsLayers();

}  // namespace anvil
