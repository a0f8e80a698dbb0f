#pragma once

#include <LinearMath/btTransform.h>

#include "engine/math/quaternion.h"

// Bullet's algebra does not depend on handedness, so values cross over unchanged.
namespace anvil::physics {

inline btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
inline Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quaternion FromBullet(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}

/// Finite, and near enough for a float to tell centimetres apart.
inline bool IsInReach(Vector3 v) {
    constexpr float REACH = 1e5f;
    return v.LengthSquared() < REACH * REACH;
}

}  // namespace anvil::physics
