#pragma once

#include "vehicles/mounted_weapon.h"

namespace anvil {

/// A gun on a turning tower with a tilting barrel, seen through its own camera. Online the gunner's client reports the
/// local rotations of this object and of its first child, which must be the tower and the barrel.
class MountedTurret : public MountedWeapon {
public:
    /// Degrees a frame.
    static constexpr float MAX_TURN_DELTA = 10;

    Ref<Camera> camera;
    /// Turns about its local z axis.
    Ref<SceneObject> towerTransform;
    /// Tilts about its local x axis.
    Ref<SceneObject> turretTransform;
    /// The received poses that tower and barrel move towards.
    Quaternion rot1End, rot2End;

    void OnFirstFrame() override;
    void OnFrame() override;

    void Unholster() override;
    void Holster() override;
    void Shoot(Vector3 direction, bool useMuzzleDirection) override;
    Projectile* SpawnProjectile(Vector3 direction) override;

    Vector2 GetInput() const;
    void LocalLerp();
    /// Ignored unless another client mans the turret.
    void SyncRotation(Quaternion rot1, Quaternion rot2);

private:
    SceneObject& Barrel() const;
    void Aim();
    void ReportPose();

    /// Seconds since the pose was last compared with the reported one.
    float dt = 0;
    Vector3 lastrSendRot1, lastrSendRot2;
};

}  // namespace anvil
