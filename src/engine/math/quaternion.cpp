/*
 * Builds rotations from angles, axes and directions, reads them back as angles, and blends between
 * them. Values pass through glm for the angle-axis, matrix and slerp steps and return in this
 * engine's component order. Directions and quaternions of almost no length fall back to the
 * identity instead of being divided by their length.
 */
#include "engine/math/quaternion.h"

#include <glm/gtc/quaternion.hpp>

namespace anvil {
namespace {

glm::vec3 ToGlm(Vector3 v) {
    return {v.x, v.y, v.z};
}
glm::quat ToGlm(Quaternion q) {
    // The glm constructor takes w first, whereas Quaternion holds it last.
    return {q.w, q.x, q.y, q.z};
}
Quaternion FromGlm(glm::quat q) {
    return {q.x, q.y, q.z, q.w};
}

float PositiveDegrees(double radians) {
    // Rounding noise just below zero would otherwise read back as 360.
    constexpr float NOISE = 1e-4f;
    const float degrees = static_cast<float>(radians) * RAD_TO_DEG;
    // So -90 becomes 270, while -0.00005 becomes 0.
    return degrees < -NOISE ? degrees + 360 : Max(degrees, 0);
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    // A quaternion holds the sine and cosine of half the angle: a yaw of 90 gives y and w of about
    // 0.707.
    constexpr float HALF = DEG_TO_RAD / 2;
    const Quaternion pitch(std::sin(x * HALF), 0, 0, std::cos(x * HALF));
    const Quaternion yaw(0, std::sin(y * HALF), 0, std::cos(y * HALF));
    const Quaternion roll(0, 0, std::sin(z * HALF), std::cos(z * HALF));
    return yaw * pitch * roll;
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    const Vector3 unit = axis.Normalized();
    return unit == Vector3::ZERO ? IDENTITY : FromGlm(glm::angleAxis(angle * DEG_TO_RAD, ToGlm(unit)));
}

Quaternion Quaternion::Look(Vector3 forward, Vector3 up) {
    forward = forward.Normalized();
    if (forward == Vector3::ZERO) return IDENTITY;
    const Vector3 right = Cross(up.Normalized(), forward).Normalized();
    // Without a usable `up`, or with one parallel to `forward`, no roll is preferred, so the
    // shortest turn from +z will do.
    if (right == Vector3::ZERO) return FromTo(Vector3::FORWARD, forward);
    return FromGlm(glm::quat_cast(glm::mat3(ToGlm(right), ToGlm(Cross(forward, right)), ToGlm(forward))));
}

Quaternion Quaternion::FromTo(Vector3 from, Vector3 to) {
    from = from.Normalized();
    to = to.Normalized();
    const float cosine = Dot(from, to);
    // Opposite directions have no cross product to serve as an axis, so make a half turn about
    // some perpendicular.
    if (cosine < -0.999999f) return AngleAxis(180, Perpendicular(from));
    const Vector3 axis = Cross(from, to);
    // Adding 1 to the cosine halves the angle: at 90 degrees the axis has length 1 and w is 1,
    // which normalise to 0.707 each.
    return Quaternion(axis.x, axis.y, axis.z, 1 + cosine).Normalized();
}

// Reads the angles from where the axes land, so pitch stays within 90 degrees of level.
// `Euler(100, 0, 0)` comes back as (80, 180, 180), which is the same rotation.
Vector3 Quaternion::EulerAngles() const {
    const Quaternion unit = Normalized();
    const Vector3 right = unit * Vector3::RIGHT;
    const Vector3 forward = unit * Vector3::FORWARD;
    const float level = std::sqrt(Square(forward.x) + Square(forward.z));
    const float pitch = PositiveDegrees(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll turn about the same axis: call all of it yaw.
    if (level < 1e-3f) return {pitch, PositiveDegrees(std::atan2(-right.z, right.x)), 0};
    return {pitch, PositiveDegrees(std::atan2(forward.x, forward.z)),
            PositiveDegrees(std::atan2(right.y, (unit * Vector3::UP).y))};
}

Vector3 Quaternion::ToRotationVector() const {
    // q and -q are the same rotation; making w positive picks the one that turns by 180 degrees at
    // most.
    const Vector3 axis = Vector3(x, y, z) * Sign(w);
    const float sine = axis.Length();
    return sine > 0 ? axis * (2 * std::atan2(sine, std::abs(w)) * RAD_TO_DEG / sine) : Vector3::ZERO;
}

Quaternion Quaternion::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    return length > VECTOR_EPSILON ? Quaternion(x / length, y / length, z / length, w / length) : IDENTITY;
}

float Angle(Quaternion a, Quaternion b) {
    return (a.Inverse() * b).ToRotationVector().Length();
}

Quaternion Lerp(Quaternion from, Quaternion to, float t) {
    t = Clamp01(t);
    // Flipping a target on the opposite side keeps the blend on the shorter way.
    return FromGlm(ToGlm(from) * (1 - t) + ToGlm(to) * (t * Sign(Dot(from, to)))).Normalized();
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return FromGlm(glm::slerp(ToGlm(from), ToGlm(to), Clamp01(t))).Normalized();
}

Quaternion RotateTowards(Quaternion current, Quaternion target, float maxAngle) {
    const float angle = Angle(current, target);
    // At 90 degrees apart, a `maxAngle` of 30 gives a factor of 1/3. The test for 0 keeps a
    // negative `maxAngle` from dividing by it.
    return angle <= maxAngle || angle == 0 ? target : Slerp(current, target, maxAngle / angle);
}

}  // namespace anvil
