#pragma once

#include "weapons/weapon.h"

namespace anvil {

class Camera;

/// A weapon fixed to a seat, whose occupant is its user. It always shows, always fires along its muzzle, and keeps its
/// own spare rounds, so that they stay with the vehicle.
class MountedWeapon : public Weapon {
public:
    int spareAmmo = 0;

    void OnCreate() override;

    void Fire(Vector3 direction, bool useMuzzleDirection) override;
    int RemoveSpareAmmo(int count) override;
    int GetSpareAmmo() const override { return spareAmmo; }
    void Unholster() override;
    void Holster() override;
    void Hide() override {}
    void Show() override {}

protected:
    /// A shot that every client makes for itself, and nobody reports.
    void ShootEverywhere(Vector3 direction, bool useMuzzleDirection);
    /// A shot that only the gunner's client makes; online it reports each projectile as from weapon `kind`.
    void ShootMainGun(int kind, Vector3 direction, bool useMuzzleDirection);
    /// Another client's main-gun shot.
    void ReplayShot(Vector3 position, Quaternion rotation);
    /// From the next muzzle, with no report.
    Projectile& LaunchAlong(Vector3 direction);

    bool IsUserLocalPlayer() const;
    /// This device drives the user.
    bool IsUserControlledHere() const;
    /// Degrees to the right and up for this frame: the player's drag, or `botGain` times how far a bot looks off the
    /// muzzle.
    Vector2 AimInput(float botGain) const;
    /// Swaps the local player's own view for `camera`, or back.
    void LookThrough(Camera& camera, bool on);

private:
    bool ShotCostsRound() const;
};

/// Sounds its audio source, and does nothing else.
class CarHorn : public MountedWeapon {
public:
    void Shoot(Vector3 direction, bool useMuzzleDirection) override;
};

/// A gun that points where its user looks, with a camera to aim through.
class MountedCameraWeapon : public MountedWeapon {
public:
    /// Degrees of local pitch; positive is down.
    float maxPitch = 60;
    float minPitch = -15;
    /// The first among the children.
    Ref<Camera> camera;

    void OnCreate() override;
    void OnFrame() override;

    void SetAiming(bool value) override;
    void Holster() override;
    void Shoot(Vector3 direction, bool useMuzzleDirection) override;
    Projectile* SpawnProjectile(Vector3 direction) override;
};

/// A helicopter's main gun, which fires from its muzzles in turn.
class AlternatingMountedWeapon : public MountedWeapon {
public:
    std::vector<Ref<SceneObject>> muzzles;
    /// The next to fire.
    int currentMuzzle = 0;

    void Shoot(Vector3 direction, bool useMuzzleDirection) override;
    Projectile* SpawnProjectile(Vector3 direction) override;
    Vector3 MuzzlePosition() const override;
    /// Replays another client's shot: one projectile, at the given pose.
    void SyncShoot(Vector3 direction, bool useMuzzleDirection, Vector3 pos, Quaternion rot);

private:
    void NextMuzzle();
};

}  // namespace anvil
