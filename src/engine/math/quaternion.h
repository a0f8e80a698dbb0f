#pragma once

#include "engine/math/vector.h"

namespace anvil {

/// A rotation. `a * b` turns by b first, then by a. All angles are degrees.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static const Quaternion IDENTITY;

    /// Turns about z, then x, then y. Positive x looks down, positive y turns right.
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 angles) { return Euler(angles.x, angles.y, angles.z); }
    static Quaternion AngleAxis(float angle, Vector3 axis);
    /// Points z along `forward` with y as near to `up` as it can be; the identity for a zero `forward`.
    static Quaternion Look(Vector3 forward, Vector3 up = Vector3::UP);
    /// The shortest turn from one direction to the other.
    static Quaternion FromTo(Vector3 from, Vector3 to);

    /// Each angle from 0 up to 360.
    Vector3 EulerAngles() const;
    /// The axis, scaled by the angle of the shorter way round.
    Vector3 ToRotationVector() const;
    Quaternion Normalized() const;
    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }

    constexpr Quaternion operator*(Quaternion q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
                w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    constexpr Vector3 operator*(Vector3 v) const {
        const Vector3 axis(x, y, z);
        const Vector3 twist = Cross(axis, v) * 2;
        return v + twist * w + Cross(axis, twist);
    }
    constexpr Quaternion& operator*=(Quaternion q) { return *this = *this * q; }
    constexpr bool operator==(const Quaternion&) const = default;
};

inline constexpr Quaternion Quaternion::IDENTITY{};

constexpr float Dot(Quaternion a, Quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}
inline bool IsFinite(Quaternion q) {
    return std::isfinite(Dot(q, q));
}

/// 0 to 180 degrees.
float Angle(Quaternion a, Quaternion b);
/// Cheaper than `Slerp`, but not at an even pace. Both go the shorter way and clamp their factor.
Quaternion Lerp(Quaternion from, Quaternion to, float t);
Quaternion Slerp(Quaternion from, Quaternion to, float t);
Quaternion RotateTowards(Quaternion current, Quaternion target, float maxAngle);

}  // namespace anvil
