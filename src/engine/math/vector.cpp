/*
 * Holds the vector operations that need branches, angles or a quaternion. Two templates serve both
 * vector sizes for limiting a length and stepping to a target.
 */
#include "engine/math/vector.h"

#include "engine/math/quaternion.h"

namespace anvil {
namespace {

template <class Vector>
Vector Shortened(Vector v, float maxLength) {
    return v.LengthSquared() > Square(maxLength) ? v.Normalized() * maxLength : v;
}

template <class Vector>
Vector Stepped(Vector current, Vector target, float maxStep) {
    const float distance = Distance(current, target);
    // The test for 0 avoids dividing by it when `maxStep` is negative.
    return distance <= maxStep || distance == 0 ? target : current + (target - current) * (maxStep / distance);
}

}  // namespace

Vector2 ClampLength(Vector2 v, float maxLength) {
    return Shortened(v, maxLength);
}
Vector3 ClampLength(Vector3 v, float maxLength) {
    return Shortened(v, maxLength);
}
Vector2 MoveTowards(Vector2 current, Vector2 target, float maxStep) {
    return Stepped(current, target, maxStep);
}
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep) {
    return Stepped(current, target, maxStep);
}

Vector3 Slerp(Vector3 from, Vector3 to, float t) {
    // A vector of almost no length has no direction to turn, so blend in a straight line.
    if (from.Length() <= VECTOR_EPSILON || to.Length() <= VECTOR_EPSILON) return Lerp(from, to, t);
    const Quaternion turn = Slerp(Quaternion::IDENTITY, Quaternion::FromTo(from, to), t);
    return turn * from.Normalized() * Lerp(from.Length(), to.Length(), t);
}

Vector3 Project(Vector3 v, Vector3 axis) {
    const Vector3 unit = axis.Normalized();
    return unit * Dot(v, unit);
}

float Angle(Vector3 a, Vector3 b) {
    if (a == Vector3::ZERO || b == Vector3::ZERO) return 0;
    // Unlike an arc cosine, this stays accurate near 0 and 180 and needs no unit vectors.
    return std::atan2(Cross(a, b).Length(), Dot(a, b)) * RAD_TO_DEG;
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Vector3 Perpendicular(Vector3 v) {
    const Vector3 unit = v.Normalized();
    if (unit == Vector3::ZERO) return Vector3::RIGHT;
    // Crossing with a nearly parallel axis would leave almost nothing to normalise, so steep
    // vectors use `RIGHT`: `UP` gives (0, 0, 1).
    return Cross(std::abs(unit.y) < 0.9f ? Vector3::UP : Vector3::RIGHT, unit).Normalized();
}

}  // namespace anvil
