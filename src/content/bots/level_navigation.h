#pragma once

#include <string>

#include "engine/math/shapes.h"

namespace anvil {

class SceneObject;

/// Gives a battle scene what its bots need: the navigation graphs, the path-finding and cover managers, and the cover
/// points, tags and penalties, all made from the static colliders of layer 0 when the scene starts.
///
/// Call it last while building the scene. `bounds` is where bots may go, from a little below the water to above the
/// highest ground. The scan is kept for the next load of the same `level`; an empty name keeps nothing.
///
/// Bots keep 1.2 m from obstacles, climb steps of 0.6 m and slopes of 35 degrees, and need gaps of 3.5 m. Their
/// vehicles want 7 m, and slopes below 28 degrees.
SceneObject& AddLevelNavigation(const std::string& level, const Bounds& bounds, float waterHeight);

}  // namespace anvil
