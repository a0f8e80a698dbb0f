/*
 * Aims a tank's gun through the targets of its tower and cannon joints, and fires it with a
 * recoil. The targets themselves store the aim: each frame the client in control reads them, adds
 * its input and writes them back, while SyncRotation overwrites them with received values. Local
 * and replayed shots alike apply Recoil before launching.
 */
#include "vehicles/tank_turret.h"

#include "engine/math/random.h"
#include "engine/physics/joint.h"
#include "engine/render/camera.h"
#include "net/room/battle_server.h"
#include "net/sync/syncable_vehicle.h"

namespace anvil {
namespace {

constexpr float BOT_AIM_GAIN = 3;

}  // namespace

void TankTurret::OnCreate() {
    MountedWeapon::OnCreate();
    rigidbody = Object().Require<Rigidbody>();
}

void TankTurret::OnFrame() {
    MountedWeapon::OnFrame();
    // Online, input on a client that does not control the gunner would fight the targets that
    // SyncRotation sets.
    if (!towerJoint || (BattleServer::IsNetwork() && !IsUserControlledHere())) return;
    const Vector2 input = GetInput();
    Vector3 angles = GetRotation();
    // A drag worth 8 degrees turns the target by only 5 in one frame, and the rest is dropped.
    angles.z -= Clamp(input.x, -MAX_TURN_DELTA, MAX_TURN_DELTA);
    towerJoint->targetRotation = Quaternion::Euler(angles);
    if (!cannonJoint) return;
    const float pitch = GetPosition() - Clamp(input.y, -MAX_TURN_DELTA, MAX_TURN_DELTA);
    // Holding the stored target within the joint's limits means no excess builds up, so a reversed
    // drag takes effect at once.
    cannonJoint->spring.targetPosition = Clamp(pitch, cannonJoint->limits.min, cannonJoint->limits.max);
}

Vector2 TankTurret::GetInput() const {
    return AimInput(BOT_AIM_GAIN);
}

Vector3 TankTurret::GetRotation() const {
    return towerJoint ? towerJoint->targetRotation.EulerAngles() : Vector3::ZERO;
}

float TankTurret::GetPosition() const {
    return cannonJoint ? cannonJoint->spring.targetPosition : 0;
}

void TankTurret::SyncRotation(Vector3 qua, float pos) {
    if (!BattleServer::IsNetwork() || !towerJoint) return;
    towerJoint->targetRotation = Quaternion::Euler(qua);
    if (cannonJoint) cannonJoint->spring.targetPosition = pos;
}

void TankTurret::Shoot(Vector3 direction, bool useMuzzleDirection) {
    ShootMainGun(SyncableVehicle::TANK_GUN, direction, useMuzzleDirection);
}

Projectile* TankTurret::SpawnProjectile(Vector3 direction) {
    // Runs for each projectile, so a shot of several kicks as many times.
    Recoil();
    return &LaunchAlong(direction);
}

void TankTurret::SyncShoot(Vector3 /*direction*/, bool /*useMuzzleDirection*/, Vector3 pos, Quaternion rot) {
    Recoil();
    ReplayShot(pos, rot);
}

void TankTurret::Recoil() {
    const SceneObject& muzzle = *configuration.muzzle;
    const Vector3 kick =
        muzzle.Forward() * -configuration.kickback + Random().InsideUnitSphere() * configuration.randomKick;
    // Pushing at the muzzle and not at the centre of mass lets the impulse rock the body as well
    // as shove it.
    rigidbody->AddForceAtPosition(kick, muzzle.Position(), ForceMode::Impulse);
}

void TankTurret::Unholster() {
    MountedWeapon::Unholster();
    LookThrough(*camera, true);
}

void TankTurret::Holster() {
    MountedWeapon::Holster();
    // Call this while `user` is still set: LookThrough gives the player's cameras back only to a
    // local user.
    LookThrough(*camera, false);
}

}  // namespace anvil
