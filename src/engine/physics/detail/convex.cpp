/*
 * Measures gaps between convex solids and casts one solid against another. Each solid is a bare
 * core plus a radius, so the distance is worked out between cores and the radii are subtracted
 * afterwards. `FindGap` uses closed formulas when either core is a point and an iterative search
 * otherwise; `SeparationAt` turns its result into a point, a normal and a signed distance. `Cast`
 * repeats that measurement while it advances along the path, except for rays against boxes and
 * triangles, which are solved directly.
 */
#include "engine/physics/detail/convex.h"

#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <algorithm>
#include <cmath>

namespace anvil::physics {
namespace {

using Core = Convex::Core;

constexpr float TOUCH_DISTANCE = 5e-4f;
// Mostly a length or a ratio, and squared where squared lengths are compared; `Capsule` compares a
// squared length with it as it stands, which makes the limit there 0.001.
constexpr float TINY = 1e-6f;
/// A solid that closes in more slowly than this slides past; it would never arrive.
constexpr float MIN_APPROACH = 1e-3f;
constexpr int MAX_ITERATIONS = 32;

btVector3 ClosestOnSegment(const btVector3& from, const btVector3& to, const btVector3& point) {
    const btVector3 along = to - from;
    const float lengthSquared = along.length2();
    if (lengthSquared < TINY * TINY) return from;
    return from + along * std::clamp((point - from).dot(along) / lengthSquared, 0.0f, 1.0f);
}

// Edges that have the point on their outer side offer a candidate, and the nearest wins. If there
// is none, the point lies above the face and is projected onto the plane.
btVector3 ClosestOnTriangle(const btVector3* corners, const btVector3& point) {
    const btVector3 normal = (corners[1] - corners[0]).cross(corners[2] - corners[0]);
    const float normalSquared = normal.length2();
    const bool degenerate = normalSquared < TINY * TINY;
    btVector3 best = point;
    float bestSquared = BT_LARGE_FLOAT;
    for (int edge = 0; edge < 3; ++edge) {
        const btVector3& from = corners[edge];
        const btVector3& to = corners[(edge + 1) % 3];
        // A degenerate triangle has no usable normal to tell inside from outside, so all three
        // edges are tried and the division by `normalSquared` is never reached.
        if (!degenerate && (to - from).cross(point - from).dot(normal) >= 0) continue;
        const btVector3 candidate = ClosestOnSegment(from, to, point);
        const float squared = candidate.distance2(point);
        if (squared < bestSquared) {
            best = candidate;
            bestSquared = squared;
        }
    }
    if (bestSquared < BT_LARGE_FLOAT) return best;
    return point - normal * ((point - corners[0]).dot(normal) / normalSquared);
}

btVector3 ClosestOnCore(const Convex& solid, const btVector3& point) {
    switch (solid.core) {
        case Core::Point:
            return solid.points[0];
        case Core::Segment:
            return ClosestOnSegment(solid.points[0], solid.points[1], point);
        case Core::Triangle:
            return ClosestOnTriangle(solid.points, point);
        case Core::Box:
            break;
    }
    // A vector times the matrix multiplies by its transpose, which takes world directions into the
    // box's own axes; the matrix times a vector leads back.
    btVector3 local = (point - solid.points[0]) * solid.axes;
    local.setMax(-solid.points[1]);
    local.setMin(solid.points[1]);
    return solid.points[0] + solid.axes * local;
}

/// The core's farthest point along `direction`, relative to `origin` so that floats stay precise.
btVector3 Support(const Convex& solid, const btVector3& direction, const btVector3& origin) {
    if (solid.core == Core::Box) {
        const btVector3 local = direction * solid.axes;
        const btVector3& half = solid.points[1];
        // The farthest corner has the signs of the direction: half extents (1, 2, 3) and a local
        // direction (-1, 0.5, 4) give (-1, 2, 3).
        const btVector3 corner(std::copysign(half.x(), local.x()), std::copysign(half.y(), local.y()),
                               std::copysign(half.z(), local.z()));
        return solid.points[0] - origin + solid.axes * corner;
    }
    // Point cores must not come here, since their second point means nothing; `FindGap` settles
    // them beforehand.
    const int count = solid.core == Core::Triangle ? 3 : 2;
    btVector3 best = solid.points[0] - origin;
    for (int i = 1; i < count; ++i) {
        const btVector3 candidate = solid.points[i] - origin;
        if (candidate.dot(direction) > best.dot(direction)) best = candidate;
    }
    return best;
}

/// The shortest step from the obstacle's core to the solid's, and where on the obstacle it begins.
struct CoreGap {
    btVector3 step;
    btVector3 from;
};

/// Gilbert-Johnson-Keerthi, for the pairs in which neither core is a point.
CoreGap SearchGap(const Convex& solid, const btVector3& offset, const Convex& obstacle) {
    // Both cores are measured from the solid's shifted first point, so the search works with small
    // numbers even far from the world's origin.
    const btVector3 origin = solid.points[0] + offset;
    btVoronoiSimplexSolver simplex;
    simplex.reset();
    simplex.setEqualVertexThreshold(TINY * TINY);
    // Any difference between a point of one core and a point of the other is a valid start; the
    // loop then shortens it.
    CoreGap gap{origin - obstacle.points[0], obstacle.points[0]};
    for (int i = 0; i < MAX_ITERATIONS && gap.step.length2() > TINY * TINY; ++i) {
        const btVector3 onSolid = Support(solid, -gap.step, solid.points[0]);
        const btVector3 onObstacle = Support(obstacle, gap.step, origin);
        const btVector3 difference = onSolid - onObstacle;
        const float squared = gap.step.length2();
        // The starting step comes from no simplex, so the first round skips this test. Later the
        // search ends when the new vertex is already in use, or when it reaches hardly any nearer
        // to zero than the present step does.
        if (i > 0 && (simplex.inSimplex(difference) || squared - gap.step.dot(difference) <= squared * TINY)) break;
        simplex.addVertex(difference, onSolid, onObstacle);
        btVector3 step;
        // On failure or lack of progress the gap of the previous round stands.
        if (!simplex.closest(step) || (i > 0 && step.length2() >= squared)) break;
        btVector3 nearSolid, nearObstacle;
        simplex.compute_points(nearSolid, nearObstacle);
        gap = {step, nearObstacle + origin};
        // Four vertices in use mean that zero lies within the tetrahedron, so the cores intersect.
        if (simplex.fullSimplex()) break;
    }
    return gap;
}

CoreGap FindGap(const Convex& solid, const btVector3& offset, const Convex& obstacle) {
    if (solid.core == Core::Point) {
        const btVector3 center = solid.points[0] + offset;
        const btVector3 from = ClosestOnCore(obstacle, center);
        return {center - from, from};
    }
    if (obstacle.core == Core::Point) {
        const btVector3& from = obstacle.points[0];
        // Instead of moving the solid by `offset`, the point is moved back by it, and the result
        // is shifted forward again.
        return {ClosestOnCore(solid, from - offset) + offset - from, from};
    }
    return SearchGap(solid, offset, obstacle);
}

/// Intersecting cores have no shortest step: a box is left through its nearest side, the rest upwards.
btVector3 EscapeDirection(const Convex& obstacle, const btVector3& inside) {
    if (obstacle.core != Core::Box) return {0, 1, 0};
    const btVector3 local = (inside - obstacle.points[0]) * obstacle.axes;
    // The nearest side is the one with the least room left: half extents (2, 1, 3) and a local
    // point (1.5, 0.2, 0) leave 0.5, 0.8 and 3, so the way out is along +x.
    const int axis = (obstacle.points[1] - local.absolute()).minAxis();
    const btVector3 escape = obstacle.axes.getColumn(axis) * std::copysign(1.0f, local[axis]);
    constexpr float DOWNWARDS = -0.7f;  // The ground is usually there.
    return escape.y() < DOWNWARDS ? -escape : escape;
}

// A sphere of radius 0.5 whose centre is 2 above a triangle gives a distance of 2 - 0.5 = 1.5.
// Cores closer than `NOISE` give no reliable direction to divide by, so the normal comes from
// `EscapeDirection` and the distance is the negated sum of `NOISE` and both radii.
Touch SeparationAt(const Convex& solid, const btVector3& offset, const Convex& obstacle) {
    constexpr float NOISE = 1e-4f;
    const CoreGap gap = FindGap(solid, offset, obstacle);
    const float length = gap.step.length();
    const bool apart = length > NOISE;
    const btVector3 normal = apart ? gap.step / length : EscapeDirection(obstacle, solid.Center() + offset);
    return {gap.from + normal * obstacle.radius, normal, (apart ? length : -NOISE) - solid.radius - obstacle.radius};
}

std::optional<Touch> RayOnBox(const btVector3& origin, const btVector3& direction, float maxDistance,
                              const Convex& box) {
    const btVector3 start = (origin - box.points[0]) * box.axes;
    const btVector3 along = direction * box.axes;
    const btVector3& half = box.points[1];
    float enter = -BT_LARGE_FLOAT;
    // Starting from `maxDistance` makes the one test `enter > leave` cover a box that is too far
    // away as well as one that is missed.
    float leave = maxDistance;
    int face = 0;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to two faces never crosses them: it misses if it starts outside their
        // slab, and otherwise this axis sets no limit.
        if (std::abs(along[axis]) < TINY) {
            if (std::abs(start[axis]) > half[axis]) return {};
            continue;
        }
        // Taking the sign of the direction makes `-side` the face that is met first. From -5 along
        // +x towards a half extent of 1, the ray enters at (-1 + 5) / 1 = 4 and leaves at (1 + 5)
        // / 1 = 6.
        const float side = std::copysign(half[axis], along[axis]);
        const float near = (-side - start[axis]) / along[axis];
        if (near > enter) {
            enter = near;
            face = axis;
        }
        leave = std::min(leave, (side - start[axis]) / along[axis]);
    }
    if (enter > leave || leave < 0) return {};
    // The entry lies behind the start and the exit ahead, so the ray begins inside and no face was
    // crossed; the normal simply opposes the ray.
    if (enter < 0) return Touch{origin, -direction, 0, true};
    return Touch{origin + direction * enter, box.axes.getColumn(face) * -std::copysign(1.0f, along[face]), enter};
}

std::optional<Touch> RayOnTriangle(const btVector3& origin, const btVector3& direction, float maxDistance,
                                   const btVector3* corners) {
    // `u` and `v` are shares of the two edges, so this margin grows with the triangle.
    constexpr float SEAM = 1e-4f;  // Neighbours overlap a little, so that no ray slips between them.
    const btVector3 first = corners[1] - corners[0];
    const btVector3 second = corners[2] - corners[0];
    const btVector3 across = direction.cross(second);
    const float determinant = first.dot(across);
    // The determinant vanishes when the ray runs parallel to the plane or the triangle has no
    // area. Its sign is not tested, so both faces can be hit.
    if (std::abs(determinant) < TINY * TINY) return {};
    const btVector3 start = origin - corners[0];
    const float u = start.dot(across) / determinant;
    if (u < -SEAM || u > 1 + SEAM) return {};
    const btVector3 lever = start.cross(first);
    const float v = direction.dot(lever) / determinant;
    if (v < -SEAM || u + v > 1 + SEAM) return {};
    const float distance = second.dot(lever) / determinant;
    if (distance < 0 || distance > maxDistance) return {};
    const btVector3 normal = first.cross(second).normalized();
    // The normal is turned against the ray, whichever way the corners wind.
    return Touch{origin + direction * distance, normal.dot(direction) > 0 ? -normal : normal, distance};
}

}  // namespace

Convex Convex::Sphere(const btVector3& center, float radius) {
    Convex sphere;
    sphere.radius = radius;
    sphere.points[0] = center;
    return sphere;
}

Convex Convex::Capsule(const btVector3& from, const btVector3& to, float radius) {
    Convex capsule = Sphere(from, radius);
    // Shorter segments become a sphere about `from`, so a `Segment` core has a length that can be
    // normalized.
    if (from.distance2(to) > TINY) {
        capsule.core = Core::Segment;
        capsule.points[1] = to;
    }
    return capsule;
}

Convex Convex::Triangle(const btVector3* corners) {
    Convex triangle;
    triangle.core = Core::Triangle;
    std::copy_n(corners, 3, triangle.points);
    return triangle;
}

Convex Convex::Box(const btVector3& center, const btVector3& halfExtents, const btQuaternion& rotation) {
    Convex box;
    box.core = Core::Box;
    box.points[0] = center;
    // A negative half extent would swap the limits of the clamp in `ClosestOnCore` and the faces
    // in `RayOnBox`.
    box.points[1] = halfExtents.absolute();
    box.axes.setRotation(rotation);
    return box;
}

btVector3 Convex::Center() const {
    // For a triangle this is the first corner, not the middle. `Extents` measures from the same
    // corner, and the two have to agree: corners at x = 0, 4 and 1 give an extent of 4 about 0.
    return core == Core::Segment ? (points[0] + points[1]) / 2 : points[0];
}

btVector3 Convex::Extents() const {
    btVector3 extents(0, 0, 0);
    if (core == Core::Box) extents = axes.absolute() * points[1];
    if (core == Core::Segment) extents = (points[1] - points[0]).absolute() / 2;
    if (core == Core::Triangle) {
        extents = (points[1] - points[0]).absolute();
        extents.setMax((points[2] - points[0]).absolute());
    }
    return extents + btVector3(radius, radius, radius);
}

Touch Separation(const Convex& solid, const Convex& obstacle) {
    return SeparationAt(solid, {0, 0, 0}, obstacle);
}

std::optional<Touch> Cast(const Convex& solid, const btVector3& direction, float maxDistance, const Convex& obstacle) {
    if (solid.core == Core::Point && solid.radius == 0) {
        // Neither ray test reads the obstacle's radius; the `Box` and `Triangle` factories leave
        // it at zero.
        if (obstacle.core == Core::Box) return RayOnBox(solid.points[0], direction, maxDistance, obstacle);
        if (obstacle.core == Core::Triangle) {
            return RayOnTriangle(solid.points[0], direction, maxDistance, obstacle.points);
        }
    }
    // The gap between two convex solids is a convex function of the way travelled, so Newton's steps
    // never overshoot, and a gap that has stopped shrinking will not shrink again.
    float travelled = 0;
    for (int i = 0; i < MAX_ITERATIONS; ++i) {
        Touch touch = SeparationAt(solid, direction * travelled, obstacle);
        const float gap = touch.distance;
        const float approach = -touch.normal.dot(direction);
        touch.distance = travelled;
        touch.startedInside = i == 0 && gap < 0;
        // An overlap at the start counts whatever the direction. A solid that merely touches at
        // the start is a hit only if it moves closer, so it can slide along a surface or leave it.
        if (touch.startedInside || (gap <= TOUCH_DISTANCE && (i > 0 || approach >= MIN_APPROACH))) return touch;
        if (approach < MIN_APPROACH) return {};
        // Aiming at half the touch distance lands within the tolerance despite rounding. A gap of
        // 2 closed at a rate of 0.5 advances by (2 - 0.00025) / 0.5 = 3.9995, and against a flat
        // face the next round finds 0.00025 left and reports a hit.
        travelled += (gap - TOUCH_DISTANCE / 2) / approach;
        if (travelled > maxDistance) return {};
    }
    return {};
}

}  // namespace anvil::physics
