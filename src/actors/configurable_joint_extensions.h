#pragma once

#include "engine/math/quaternion.h"

namespace anvil {

class ConfigurableJoint;

/// Aims a joint's drive at a rotation of its object, given the rotation that the object had when the joint was enabled.
class ConfigurableJointExtensions {
public:
    enum class Space { World, Self };

    /// Each logs an error for a joint that is configured in the other space.
    static void SetTargetRotationLocal(ConfigurableJoint& joint, Quaternion targetLocalRotation,
                                       Quaternion startLocalRotation);
    static void SetTargetRotation(ConfigurableJoint& joint, Quaternion targetWorldRotation,
                                  Quaternion startWorldRotation);
    static void SetTargetRotationInternal(ConfigurableJoint& joint, Quaternion targetRotation, Quaternion startRotation,
                                          Space space);
};

}  // namespace anvil
