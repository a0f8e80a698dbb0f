#pragma once

#include "engine/math/vector.h"

namespace anvil {

/// Operations in the ground plane, x-z.
struct Extensions {
    static constexpr Vector3 ToGround(Vector3 v) { return {v.x, 0, v.z}; }
    static constexpr Vector3 ToLocalZGround(Vector3 v) { return {v.x, v.y, 0}; }
    static constexpr Vector2 ToVector2XZ(Vector3 v) { return {v.x, v.z}; }
    static constexpr Vector3 ToVector3XZ(Vector2 v) { return {v.x, 0, v.y}; }
    static constexpr float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
    /// Radians, -pi to pi.
    static float AtanAngle(Vector2 v) { return std::atan2(v.y, v.x); }
    static float ProjectionScalar(Vector3 vector, Vector3 onto);
};

/// Lines and segments. A direction or segment of no length projects everything onto its start.
struct SMath {
    /// How many times `onto` fits into the part of `a` along it.
    static float ProjectScalar(Vector3 a, Vector3 onto);
    static float LineVsPointClosestT(Vector3 origin, Vector3 direction, Vector3 point);
    static Vector3 LineVsPointClosest(Vector3 origin, Vector3 direction, Vector3 point);
    static float LineSegmentVsPointClosestT(Vector3 a, Vector3 b, Vector3 point);
    static Vector3 LineSegmentVsPointClosest(Vector3 a, Vector3 b, Vector3 point);
    /// From +x toward +z, -pi to pi.
    static float BearingRadian(Vector3 delta) { return std::atan2(delta.z, delta.x); }
    static float Bearing(Vector3 delta) { return BearingRadian(delta) * RAD_TO_DEG; }

    struct V2D {
        /// The ends count as part of a segment; parallel segments never meet.
        static bool LineSegementsIntersect(Vector2 p, Vector2 p2, Vector2 q, Vector2 q2, Vector2& intersection);
        /// The counter-clockwise turn between two results of `AtanAngle`, 0 up to 2 pi.
        static float RadiansFromTo(float origin, float target);
    };
};

}  // namespace anvil
