/*
 * Measures how much room a camera's near plane needs, and finds how far a sphere of a given radius
 * can move before it touches something.
 */
#include "player/view_clearance.h"

#include "engine/core.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace anvil {

float NearPlaneReach(const Camera& camera) {
    const float halfHeight = std::tan(camera.fieldOfView * DEG_TO_RAD / 2);
    const float halfWidth = halfHeight * camera.Aspect();
    // The corner lies at (halfWidth, halfHeight, 1) times the near distance. With a 90 degree
    // field of view and aspect 1, that is √3, about 1.73 times the distance.
    return camera.nearClipPlane * std::sqrt(1 + halfHeight * halfHeight + halfWidth * halfWidth);
}

Vector3 ClearPointToward(Vector3 from, Vector3 to, float radius, LayerMask mask) {
    const Vector3 path = to - from;
    const float length = path.Length();
    // Without a length there is no direction, and the division below would be by zero.
    if (length == 0) return to;
    const auto obstacle = Physics::SphereCast({from, path / length}, radius, length, mask);
    return obstacle ? from + path * (obstacle->distance / length) : to;
}

}  // namespace anvil
