#pragma once

#include "vehicles/vehicle.h"

namespace anvil {

class Joint;
class OwnerIndicator;
class UvOffset;
class WheelCollider;

/// A vehicle on two rows of wheels, steered by driving the rows differently. Its tower is a body of its own, which
/// flies off when the tank explodes.
class Tank : public Vehicle {
public:
    /// In the tank's space: the heights of hubs and tracks at rest, and the distance between a row's first two wheels.
    static constexpr float DEFAULT_WHEEL_HEIGHT = 0.743f;
    static constexpr float DEFAULT_TRACK_HEIGHT = 0.7f;
    static constexpr float WHEEL_DISTANCE = 4.13f;

    using Wheels = std::vector<Ref<WheelCollider>>;

    /// Each row begins with its foremost and its rearmost wheel, which place the track.
    Wheels wheelCollidersLeft, wheelCollidersRight;
    std::vector<Ref<SceneObject>> autoDestroyOnKill;
    /// Their z axis points up.
    Ref<SceneObject> tracksLeft, tracksRight;
    Ref<UvOffset> trackOffsetLeft, trackOffsetRight;
    float trackUvSpeedMultiplier = 1;
    Ref<Joint> towerJoint;
    Ref<Rigidbody> towerRigidbody;
    Ref<OwnerIndicator> ownerIndicator;
    float maxTorque = 7000;
    float driveStiffness = 3;
    /// Metres by which the centre of mass is lowered.
    float extraStability = 1;

    float enginePitch = 0;

    void OnCreate() override;
    void OnFixedStep() override;
    void OnFrame() override;
    void Die() override;
    void Explode() override;

    void UpdateMovement();
    void UpdateTrack(SceneObject& track, const Wheels& wheels, UvOffset& offset);
    Routine ApplyExplosionForce();

protected:
    void DriverEntered() override;
    void DriverExited() override;
};

}  // namespace anvil
