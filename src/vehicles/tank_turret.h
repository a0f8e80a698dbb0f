#pragma once

#include "vehicles/mounted_weapon.h"

namespace anvil {

class ConfigurableJoint;
class HingeJoint;
class Rigidbody;

/// A tank's main gun. It aims by setting the targets of two joints, whose drives then swing tower and cannon; each shot
/// kicks the body on its own object back.
class TankTurret : public MountedWeapon {
public:
    /// Degrees a frame.
    static constexpr float MAX_TURN_DELTA = 5;

    Ref<Camera> camera;
    /// Turns about the z axis of its joint space.
    Ref<ConfigurableJoint> towerJoint;
    Ref<HingeJoint> cannonJoint;
    Ref<Rigidbody> rigidbody;

    void OnCreate() override;
    void OnFrame() override;

    void Unholster() override;
    void Holster() override;
    void Shoot(Vector3 direction, bool useMuzzleDirection) override;
    Projectile* SpawnProjectile(Vector3 direction) override;

    Vector2 GetInput() const;
    /// The tower's target as Euler angles, and the cannon's in degrees; zero without the joint.
    Vector3 GetRotation() const;
    float GetPosition() const;
    /// The same two, from the client that controls the tank.
    void SyncRotation(Vector3 qua, float pos);
    /// Replays another client's shot: one projectile, at the given pose.
    void SyncShoot(Vector3 direction, bool useMuzzleDirection, Vector3 pos, Quaternion rot);

private:
    void Recoil();
};

}  // namespace anvil
