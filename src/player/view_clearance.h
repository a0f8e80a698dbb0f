#pragma once

#include "engine/math/vector.h"
#include "engine/scene/scene_object.h"

namespace anvil {

class Camera;

// Keeping a camera's picture clear of what it stands beside. A camera whose near plane reaches into a wall or a hull
// shows that thing's inside; one pressed up against its owner's body shows nothing else.

/// The distance from the camera to the corners of its near plane: a sphere of this radius about it holds the whole
/// plane, so while that sphere touches nothing, neither does the picture.
float NearPlaneReach(const Camera& camera);

/// As far from `from` toward `to` as a sphere of `radius` goes before it touches anything of `mask`; `to` when it
/// touches nothing. `from` must itself be clear by `radius`, since a sweep passes through what it begins in.
Vector3 ClearPointToward(Vector3 from, Vector3 to, float radius, LayerMask mask);

}  // namespace anvil
