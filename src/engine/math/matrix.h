#pragma once

#include "engine/math/quaternion.h"

namespace anvil {

/// A 4 x 4 matrix, stored column by column as OpenGL reads it. The identity by default.
struct Matrix4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    /// Scales, then rotates, then moves.
    static Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale = Vector3::ONE);
    /// Both projections look along +z and map depth to -1..1.
    static Matrix4 Perspective(float verticalFov, float aspect, float nearPlane, float farPlane);
    static Matrix4 Orthographic(float halfWidth, float halfHeight, float nearPlane, float farPlane);

    float At(int row, int column) const { return m[column * 4 + row]; }
    Vector3 Column(int column) const { return {m[column * 4], m[column * 4 + 1], m[column * 4 + 2]}; }

    Vector3 TransformVector(Vector3 v) const { return Column(0) * v.x + Column(1) * v.y + Column(2) * v.z; }
    Vector3 TransformPoint(Vector3 p) const { return TransformVector(p) + Column(3); }
    /// `TransformPoint` with the perspective division.
    Vector3 ProjectPoint(Vector3 p) const {
        return TransformPoint(p) / (m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15]);
    }

    Matrix4 Inverse() const;
    Matrix4 operator*(const Matrix4& other) const;
};

}  // namespace anvil
