/*
 * Composes transforms directly and hands projection, inversion and multiplication to glm. Both
 * sides keep their sixteen floats column by column, so values cross over by plain copying, with no
 * transposing.
 */
#include "engine/math/matrix.h"

#include <cstring>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace anvil {
namespace {

Matrix4 FromGlm(const glm::mat4& source) {
    Matrix4 result;
    std::memcpy(result.m, glm::value_ptr(source), sizeof result.m);
    return result;
}

}  // namespace

Matrix4 Matrix4::Compose(Vector3 position, Quaternion rotation, Vector3 scale) {
    // Each column is where one scaled axis lands after the turn. With no rotation, a scale of (2,
    // 1, 1) makes the first column (2, 0, 0, 0).
    const Vector3 x = rotation * Vector3(scale.x, 0, 0);
    const Vector3 y = rotation * Vector3(0, scale.y, 0);
    const Vector3 z = rotation * Vector3(0, 0, scale.z);
    return {{x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, z.x, z.y, z.z, 0, position.x, position.y, position.z, 1}};
}

Matrix4 Matrix4::Perspective(float verticalFov, float aspect, float nearPlane, float farPlane) {
    return FromGlm(glm::perspectiveLH_NO(verticalFov * DEG_TO_RAD, aspect, nearPlane, farPlane));
}

Matrix4 Matrix4::Orthographic(float halfWidth, float halfHeight, float nearPlane, float farPlane) {
    return FromGlm(glm::orthoLH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, nearPlane, farPlane));
}

Matrix4 Matrix4::Inverse() const {
    // Needs an invertible matrix: a scale of 0 along an axis makes the determinant 0, by which glm
    // divides.
    return FromGlm(glm::inverse(glm::make_mat4(m)));
}

Matrix4 Matrix4::operator*(const Matrix4& other) const {
    return FromGlm(glm::make_mat4(m) * glm::make_mat4(other.m));
}

}  // namespace anvil
