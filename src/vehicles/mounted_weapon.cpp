/*
 * Carries out the firing, reloading and aiming of guns fixed to vehicle seats. A derived class's
 * Shoot takes one of two paths: ShootEverywhere spawns projectiles on whichever client runs it,
 * while ShootMainGun online spawns them only where the gunner is controlled and reports each pose,
 * for ReplayShot to repeat elsewhere. Both paths and the replay run between BeginShot and
 * FinishShot. The seat sets `user`, which may be null, and much of the behaviour here turns on who
 * that is and which client controls him.
 */
#include "vehicles/mounted_weapon.h"

#include <algorithm>

#include "actors/actor.h"
#include "actors/actor_controller.h"
#include "devtools/super_key.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "net/room/battle_server.h"
#include "net/room/msg_stream.h"
#include "net/sync/syncable_vehicle.h"
#include "player/fps_actor_controller.h"
#include "player/touch/look_area.h"
#include "weapons/projectile.h"

namespace anvil {
namespace {

/// Degrees for each unit of the look area's drag.
constexpr float DRAG_GAIN = 2;
/// Above every view of the player's own.
constexpr float AIM_CAMERA_DEPTH = 50;

}  // namespace

void MountedWeapon::OnCreate() {
    Weapon::OnCreate();
    spareAmmo = configuration.spareAmmo;
}

void MountedWeapon::Fire(Vector3 direction, bool /*useMuzzleDirection*/) {
    Weapon::Fire(direction, true);
}

int MountedWeapon::RemoveSpareAmmo(int count) {
    // An infinite supply grants the whole request and leaves the pool untouched.
    if (HasInfiniteSpareAmmo()) return count;
    // A pool marked as having no resupply holds nothing, and must not hand out its mark.
    const int taken = std::max(std::min(count, spareAmmo), 0);
    // With 5 spare and 8 asked for, 5 are taken and the pool ends at 0. With a negative pool of
    // -2, the minimum is -2, which is raised to 0, so the pool keeps its value.
    spareAmmo -= taken;
    return taken;
}

void MountedWeapon::Unholster() {
    Weapon::Unholster();
    // Holster abandons a reload under way, so a gun left empty comes back empty. With
    // forceAutoReload set, the reload starts over here.
    if (!HasLoadedAmmo() && configuration.forceAutoReload) Reload(true);
}

void MountedWeapon::Holster() {
    // The base Holster is not called, so the state is reset by hand, and pending calls are
    // cancelled lest one outlive the gunner's time at the gun.
    reloading = false;
    unholstered = false;
    CancelAllCalls();
}

void MountedWeapon::ShootEverywhere(Vector3 direction, bool useMuzzleDirection) {
    direction = BeginShot(direction, useMuzzleDirection);
    // Each projectile starts from the one direction that BeginShot returned; a SpawnProjectile
    // that goes through LaunchAlong then scatters each on its own.
    for (int i = 0; i < configuration.projectilesPerShot; ++i) SpawnProjectile(direction);
    FinishShot(ShotCostsRound());
}

void MountedWeapon::ShootMainGun(int kind, Vector3 direction, bool useMuzzleDirection) {
    const bool online = BattleServer::IsNetwork();
    // This must come before BeginShot: a client that does not control the gunner gets the shot as
    // a replay, and would otherwise go through it twice.
    if (online && user && !user->HasControl) return;
    direction = BeginShot(direction, useMuzzleDirection);
    const auto* sync = Object().GetInParents<SyncableVehicle>();
    // Online with no user, the check above lets the call through, but the count is 0, so the shot
    // begins and ends without a projectile.
    const int count = !online || IsUserControlledHere() ? configuration.projectilesPerShot : 0;
    for (int i = 0; i < count; ++i) {
        const SceneObject& projectile = SpawnProjectile(direction)->Object();
        // Without a SyncableVehicle among the parents there is no id to report under, so the
        // projectile flies on this client alone.
        if (!sync) continue;
        MsgStream report = MsgStream::Create(CustomMsgType::vehicle_opt);
        // The order and width of these fields are the message format, so a reader must take them
        // in the same sequence. Each projectile has a message of its own, because scatter gives
        // each its own rotation.
        report.WriteByte(VehicleOptType::main_gun_shot).WriteInt16(sync->id).WriteByte(kind);
        report.WriteInt32(useMuzzleDirection ? 1 : 0);
        report.WriteXyz(projectile.Position()).WriteXyzw(projectile.Rotation()).WriteXyz(direction);
        BattleServer::Send(std::move(report), NetTransferrType::Udp);
    }
    FinishShot(ShotCostsRound());
}

void MountedWeapon::ReplayShot(Vector3 position, Quaternion rotation) {
    BeginShot(rotation * Vector3::FORWARD, false);
    // Launching straight at the received pose bypasses SpawnProjectile and ScatteredAim, so the
    // projectile is not scattered a second time.
    LaunchProjectile(position, rotation);
    FinishShot(ShotCostsRound());
}

Projectile& MountedWeapon::LaunchAlong(Vector3 direction) {
    return LaunchProjectile(MuzzlePosition(), ScatteredAim(direction));
}

// Online a round is free only when this client controls the gunner and infinite ammo is on;
// offline UsesRounds alone decides.
bool MountedWeapon::ShotCostsRound() const {
    // Unlike with hand weapons, every client counts a remote gunner's rounds.
    return BattleServer::IsNetwork() ? !(IsUserControlledHere() && SuperKey::IsInfiniteAmmo()) : UsesRounds();
}

bool MountedWeapon::IsUserLocalPlayer() const {
    return user && !user->aiControlled;
}

bool MountedWeapon::IsUserControlledHere() const {
    return user && user->HasControl;
}

Vector2 MountedWeapon::AimInput(float botGain) const {
    if (!user) return {};
    if (IsUserLocalPlayer() && IsUserControlledHere()) return InputAimerAixs::GetAixsDelta() * DRAG_GAIN;
    // In the muzzle's space, x and y say how far the view lies to its right and above it. They
    // shrink to 0 as the muzzle comes round to the view; an x of 0.1 with a gain of 3 turns it by
    // 0.3.
    const Vector3 facing = configuration.muzzle->InverseTransformDirection(user->controller->FacingDirection());
    return Vector2(facing.x, facing.y) * botGain;
}

void MountedWeapon::LookThrough(Camera& camera, bool on) {
    camera.SetEnabled(on && IsUserLocalPlayer());
    // For a bot or an empty seat the gun's camera has just been switched off whatever `on` says,
    // and the player's own cameras must stay as they are.
    if (!IsUserLocalPlayer()) return;
    if (on) {
        FpsActorController::instance->DisableCameras();
    } else {
        FpsActorController::instance->EnableCameras();
    }
}

void CarHorn::Shoot(Vector3 /*direction*/, bool /*useMuzzleDirection*/) {
    if (configuration.loud && user) user->Highlight();
    audio->Play();
    // The horn goes through neither BeginShot nor FinishShot, so it notes the time of the shot
    // itself.
    lastFired = Time::Now();
}

void MountedCameraWeapon::OnCreate() {
    MountedWeapon::OnCreate();
    camera = Object().GetInChildren<Camera>();
    camera->SetEnabled(false);
    camera->depth = AIM_CAMERA_DEPTH;
}

void MountedCameraWeapon::OnFrame() {
    MountedWeapon::OnFrame();
    if (!user) return;
    SceneObject& gun = Object();
    gun.SetRotation(Quaternion::Look(user->controller->FacingDirection()));
    Vector3 angles = gun.LocalEulerAngles();
    // DeltaAngle makes the angle signed before the limit applies: 350 becomes -10, which the
    // default range of -15 to 60 allows, whereas a raw 350 would be cut to 60.
    angles.x = Clamp(DeltaAngle(0, angles.x), minPitch, maxPitch);
    gun.SetLocalEulerAngles(angles);
    // On a tilted vehicle the limit has brought in some roll.
    gun.SetRotation(Quaternion::Look(gun.Forward()));
}

void MountedCameraWeapon::SetAiming(bool value) {
    MountedWeapon::SetAiming(value);
    if (IsUserLocalPlayer()) camera->SetEnabled(value);
}

void MountedCameraWeapon::Holster() {
    MountedWeapon::Holster();
    if (IsUserLocalPlayer()) camera->SetEnabled(false);
}

void MountedCameraWeapon::Shoot(Vector3 direction, bool useMuzzleDirection) {
    ShootEverywhere(direction, useMuzzleDirection);
}

Projectile* MountedCameraWeapon::SpawnProjectile(Vector3 direction) {
    return &LaunchAlong(direction);
}

void AlternatingMountedWeapon::Shoot(Vector3 direction, bool useMuzzleDirection) {
    ShootMainGun(SyncableVehicle::HELICOPTER_GUN, direction, useMuzzleDirection);
}

Projectile* AlternatingMountedWeapon::SpawnProjectile(Vector3 direction) {
    Projectile& projectile = LaunchAlong(direction);
    // The step comes after the launch because LaunchAlong reads the current muzzle's position. A
    // shot of several projectiles therefore leaves from successive muzzles.
    NextMuzzle();
    return &projectile;
}

Vector3 AlternatingMountedWeapon::MuzzlePosition() const {
    return muzzles.at(currentMuzzle)->Position();
}

void AlternatingMountedWeapon::SyncShoot(Vector3 /*direction*/, bool /*useMuzzleDirection*/, Vector3 pos,
                                         Quaternion rot) {
    // The projectile's pose comes from the message; the step only advances this client's turn by
    // one muzzle a projectile, as on the gunner's client.
    NextMuzzle();
    ReplayShot(pos, rot);
}

void AlternatingMountedWeapon::NextMuzzle() {
    // Three muzzles give 0, 1, 2, 0. An empty list leaves the index at 0, so MuzzlePosition needs
    // at least one entry.
    if (++currentMuzzle >= std::ssize(muzzles)) currentMuzzle = 0;
}

}  // namespace anvil
