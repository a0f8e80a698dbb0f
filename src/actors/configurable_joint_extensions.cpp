/*
 * Turns a wanted rotation of an object into the `targetRotation` of its joint. The two public
 * entries check which space the joint is configured in, then share one conversion, which expresses
 * the turn between start and target in the joint's own axes.
 */
#include "actors/configurable_joint_extensions.h"

#include "engine/physics/joint.h"
#include "engine/platform/log.h"

namespace anvil {

void ConfigurableJointExtensions::SetTargetRotationLocal(ConfigurableJoint& joint, Quaternion targetLocalRotation,
                                                         Quaternion startLocalRotation) {
    // The error does not stop the call: the conversion below still runs and writes the target.
    if (joint.configuredInWorldSpace)
        Log::Error(
            "SetTargetRotationLocal should not be used with joints that are configured in world space. For world space "
            "joints, use SetTargetRotation.");
    SetTargetRotationInternal(joint, targetLocalRotation, startLocalRotation, Space::Self);
}

void ConfigurableJointExtensions::SetTargetRotation(ConfigurableJoint& joint, Quaternion targetWorldRotation,
                                                    Quaternion startWorldRotation) {
    if (!joint.configuredInWorldSpace)
        Log::Error(
            "SetTargetRotation must be used with joints that are configured in world space. For local space joints, "
            "use SetTargetRotationLocal.");
    SetTargetRotationInternal(joint, targetWorldRotation, startWorldRotation, Space::World);
}

void ConfigurableJointExtensions::SetTargetRotationInternal(ConfigurableJoint& joint, Quaternion targetRotation,
                                                            Quaternion startRotation, Space space) {
    // The two axes must not be parallel, or their cross product is zero and gives no forward
    // direction.
    const Vector3 forward = Cross(joint.axis, joint.secondaryAxis).Normalized();
    const Quaternion jointSpace = Quaternion::Look(forward, Cross(forward, joint.axis).Normalized());
    // The turn leads from the target back to the start. Quaternion products depend on order, so
    // world and local rotations need their factors the other way round.
    const Quaternion backToStart =
        space == Space::World ? startRotation * targetRotation.Inverse() : targetRotation.Inverse() * startRotation;
    // Changes the axes in which the turn is expressed but not its angle, so equal start and target
    // give the identity.
    joint.targetRotation = jointSpace.Inverse() * backToStart * jointSpace;
}

}  // namespace anvil
