#pragma once

#include <LinearMath/btTransform.h>

#include <optional>

namespace anvil::physics {

/// A convex solid in world space: a point, segment, triangle or box, rounded off by a radius.
/// Every query of the engine is answered from these; Bullet's own convex ray test reports false
/// hits on long rays.
struct Convex {
    enum class Core { Point, Segment, Triangle, Box };

    static Convex Sphere(const btVector3& center, float radius);
    static Convex Capsule(const btVector3& from, const btVector3& to, float radius);
    static Convex Triangle(const btVector3* corners);
    static Convex Box(const btVector3& center, const btVector3& halfExtents, const btQuaternion& rotation);

    /// Half the size of the axis-aligned box about `Center` that holds the solid.
    btVector3 Extents() const;
    btVector3 Center() const;

    Core core = Core::Point;
    float radius = 0;
    /// The corners of the core. A box keeps its centre in the first and its half extents in the second.
    btVector3 points[3] = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    btMatrix3x3 axes = btMatrix3x3::getIdentity();
};

/// Where a solid or a ray meets an obstacle. The point lies on the obstacle and the normal leaves it.
struct Touch {
    btVector3 point;
    btVector3 normal;
    /// For a cast the way travelled; for `Separation` the gap, negative when the two overlap.
    float distance = 0;
    /// The cast began inside the obstacle.
    bool startedInside = false;
};

Touch Separation(const Convex& solid, const Convex& obstacle);

/// Moves `solid` along the unit vector `direction`. A sphere without a radius is a ray.
std::optional<Touch> Cast(const Convex& solid, const btVector3& direction, float maxDistance, const Convex& obstacle);

}  // namespace anvil::physics
