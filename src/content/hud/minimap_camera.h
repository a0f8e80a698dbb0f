#pragma once

#include "engine/math/vector.h"

namespace anvil {

/// For a battle scene that is being built: adds the camera whose picture becomes the minimap. It shows a square of
/// `side` metres round `centre`, with +z at the top.
void AddMinimapCamera(Vector3 centre, float side);

}  // namespace anvil
