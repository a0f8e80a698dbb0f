#pragma once

#include "engine/math/vector.h"

/// Geometry as seen from above: heights are carried along, but never measured.
namespace anvil::plan {

/// Positive when `point` lies to the right of the way from `from` to `to`; twice the area of the three.
constexpr float Side(Vector3 from, Vector3 to, Vector3 point) {
    return (to.z - from.z) * (point.x - from.x) - (to.x - from.x) * (point.z - from.z);
}

constexpr float DistanceSquared(Vector3 a, Vector3 b) {
    return Square(a.x - b.x) + Square(a.z - b.z);
}

inline float Distance(Vector3 a, Vector3 b) {
    return std::sqrt(DistanceSquared(a, b));
}

inline Vector3 Direction(Vector3 from, Vector3 to) {
    return (to - from).WithY(0).Normalized();
}

constexpr Vector3 ClosestOnSegment(Vector3 start, Vector3 end, Vector3 point) {
    const Vector3 along = (end - start).WithY(0);
    const float lengthSquared = along.LengthSquared();
    return lengthSquared > 0 ? Lerp(start, end, Dot(point - start, along) / lengthSquared) : start;
}

}  // namespace anvil::plan
