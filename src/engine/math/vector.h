/*
 * Defines the two- and three-component vectors and their arithmetic. Vectors are small values:
 * operators return new ones, and the compound forms assign that result back. Lengths are built on
 * `LengthSquared`, and directions on `Normalized`, whose zero answer for tiny input lets later
 * steps test for a missing direction instead of dividing by nothing.
 */
#pragma once

#include "engine/math/scalar.h"

namespace anvil {

/// Vectors shorter than this have no direction: they normalise to zero.
inline constexpr float VECTOR_EPSILON = 1e-5f;

// A pair of floats, zero unless set, whose `UP` is +y.
struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    // Only declared here, since the type is still incomplete inside its own body; the values
    // follow the struct.
    static const Vector2 ZERO, ONE, UP, RIGHT;

    // Needs no square root, so it is the cheaper choice for comparing lengths, as long as the
    // limit is squared too.
    constexpr float LengthSquared() const { return x * x + y * y; }
    float Length() const { return std::sqrt(LengthSquared()); }
    Vector2 Normalized() const {
        const float length = Length();
        // A length that is not a number also fails this test and gives zero.
        return length > VECTOR_EPSILON ? *this / length : Vector2();
    }

    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator+(Vector2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vector2 operator-(Vector2 v) const { return {x - v.x, y - v.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // The divisor is not checked: 0 gives infinities, or not-a-number for a component that is 0
    // itself.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 v) { return *this = *this + v; }
    constexpr Vector2& operator-=(Vector2 v) { return *this = *this - v; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    constexpr Vector2& operator/=(float s) { return *this = *this / s; }
    // Compares exactly, with no tolerance, so results that differ by rounding are unequal.
    constexpr bool operator==(const Vector2&) const = default;
};

inline constexpr Vector2 Vector2::ZERO{0, 0}, Vector2::ONE{1, 1}, Vector2::UP{0, 1}, Vector2::RIGHT{1, 0};

constexpr Vector2 operator*(float s, Vector2 v) {
    return v * s;
}
constexpr float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}
constexpr Vector2 Scale(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}
// The factor is held to 0..1, so this does not run past either end.
constexpr Vector2 Lerp(Vector2 from, Vector2 to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline float Distance(Vector2 a, Vector2 b) {
    return (a - b).Length();
}
// Shortens only, keeping the direction: (3, 4) limited to 1 becomes (0.6, 0.8), and a shorter
// vector returns unchanged.
Vector2 ClampLength(Vector2 v, float maxLength);
// Lands on the target instead of passing it: from (0, 0) to (10, 0) in steps of 3, x goes 3, 6, 9,
// 10.
Vector2 MoveTowards(Vector2 current, Vector2 target, float maxStep);

/// A point or direction in left-handed space: x right, y up, z forward.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}

    static const Vector3 ZERO, ONE, UP, DOWN, RIGHT, LEFT, FORWARD, BACK;

    constexpr float LengthSquared() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(LengthSquared()); }
    // Callers compare the result with `ZERO` to find out whether there was a direction at all.
    Vector3 Normalized() const {
        const float length = Length();
        return length > VECTOR_EPSILON ? *this / length : Vector3();
    }
    constexpr Vector3 WithY(float height) const { return {x, height, z}; }

    // The index is not checked: whatever is neither 0 nor 1 reads z.
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
    // The reference points into this vector and must not outlive it.
    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator+(Vector3 v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vector3 operator-(Vector3 v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 v) { return *this = *this + v; }
    constexpr Vector3& operator-=(Vector3 v) { return *this = *this - v; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    constexpr Vector3& operator/=(float s) { return *this = *this / s; }
    constexpr bool operator==(const Vector3&) const = default;
};

inline constexpr Vector3 Vector3::ZERO{0, 0, 0}, Vector3::ONE{1, 1, 1};
inline constexpr Vector3 Vector3::UP{0, 1, 0}, Vector3::DOWN{0, -1, 0};
inline constexpr Vector3 Vector3::RIGHT{1, 0, 0}, Vector3::LEFT{-1, 0, 0};
inline constexpr Vector3 Vector3::FORWARD{0, 0, 1}, Vector3::BACK{0, 0, -1};

constexpr Vector3 operator*(float s, Vector3 v) {
    return v * s;
}
// For unit vectors this is the cosine of the angle between them: 0 at right angles, negative
// beyond.
constexpr float Dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
/// `Cross(UP, FORWARD)` is `RIGHT`.
constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    // Swapping the operands flips the sign, and parallel vectors give zero, which callers use to
    // detect them.
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
/// The component-wise product.
constexpr Vector3 Scale(Vector3 a, Vector3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
// Works on each component alone, so the result may equal neither input: (1, 5, 0) and (2, 3, 0)
// give (1, 3, 0).
constexpr Vector3 Min(Vector3 a, Vector3 b) {
    return {Min(a.x, b.x), Min(a.y, b.y), Min(a.z, b.z)};
}
constexpr Vector3 Max(Vector3 a, Vector3 b) {
    return {Max(a.x, b.x), Max(a.y, b.y), Max(a.z, b.z)};
}
// A factor outside 0..1 carries on along the line: 2 ends as far beyond `to` as `from` lies before
// it.
constexpr Vector3 LerpUnclamped(Vector3 from, Vector3 to, float t) {
    return from + (to - from) * t;
}
constexpr Vector3 Lerp(Vector3 from, Vector3 to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
// The normal must have length 1, or the bounce is scaled wrongly. (1, -1, 0) off `UP` becomes (1,
// 1, 0).
constexpr Vector3 Reflect(Vector3 v, Vector3 normal) {
    return v - normal * (2 * Dot(v, normal));
}
inline Vector3 Abs(Vector3 v) {
    return {std::abs(v.x), std::abs(v.y), std::abs(v.z)};
}
inline float Distance(Vector3 a, Vector3 b) {
    return (a - b).Length();
}
// One infinite or not-a-number component is enough to fail.
inline bool IsFinite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

Vector3 ClampLength(Vector3 v, float maxLength);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep);
/// Turns the direction and blends the length.
Vector3 Slerp(Vector3 from, Vector3 to, float t);
/// The part of `v` along `axis`; zero for a zero axis.
Vector3 Project(Vector3 v, Vector3 axis);
// The normal may have any length, as `Project` normalises it; a zero normal leaves `v` as it was.
inline Vector3 ProjectOnPlane(Vector3 v, Vector3 normal) {
    return v - Project(v, normal);
}
/// 0 to 180 degrees; 0 when either vector is zero.
float Angle(Vector3 a, Vector3 b);
/// Positive when the turn from `from` to `to` is a positive turn about `axis`.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
/// Some unit vector at right angles to `v`.
Vector3 Perpendicular(Vector3 v);

}  // namespace anvil
