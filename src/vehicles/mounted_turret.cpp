/*
 * Turns the tower and tilts the barrel, and keeps their pose alike on all clients. While somebody
 * mans the gun, a frame either aims it from input or, if another client controls the gunner,
 * glides towards the last received pose. SyncRotation stores that pose and LocalLerp follows it.
 * Online, the controlling client also reports its own pose, at intervals and only after a change.
 */
#include "vehicles/mounted_turret.h"

#include "engine/render/camera.h"
#include "net/room/battle_server.h"
#include "net/room/msg_stream.h"
#include "net/sync/syncable_vehicle.h"

namespace anvil {
namespace {

constexpr float BOT_AIM_GAIN = 5;
constexpr float HIGHEST_PITCH = -40;
constexpr float LOWEST_PITCH = 15;
constexpr float FOLLOW_RATE = 6;
constexpr float REPORT_PERIOD = 0.095f;
constexpr float REPORT_MIN_ANGLE = 0.01f;

bool Differs(Vector3 angles, Vector3 reported) {
    const Vector3 change = Abs(angles - reported);
    return Max(change.x, Max(change.y, change.z)) > REPORT_MIN_ANGLE;
}

}  // namespace

SceneObject& MountedTurret::Barrel() const {
    return *Object().Children().at(0);
}

void MountedTurret::OnFirstFrame() {
    MountedWeapon::OnFirstFrame();
    // Until the first report arrives, LocalLerp then holds the pose the turret was placed in.
    rot1End = Object().LocalRotation();
    rot2End = Barrel().LocalRotation();
}

void MountedTurret::OnFrame() {
    MountedWeapon::OnFrame();
    // Counted without a gunner too, so a new one's first report need not wait.
    dt += Time::Delta();
    if (!user) return;
    // Offline no pose is ever received, and following the first one would drag a bot's aim back to it.
    if (!BattleServer::IsNetwork()) return Aim();
    if (!IsUserControlledHere()) return LocalLerp();
    Aim();
    if (dt > REPORT_PERIOD) ReportPose();
}

void MountedTurret::LocalLerp() {
    // At 60 frames a second each frame covers a tenth of the remaining way.
    const float share = Time::Delta() * FOLLOW_RATE;
    Object().SetLocalRotation(Lerp(Object().LocalRotation(), rot1End, share));
    Barrel().SetLocalRotation(Lerp(Barrel().LocalRotation(), rot2End, share));
}

Vector2 MountedTurret::GetInput() const {
    return AimInput(BOT_AIM_GAIN);
}

void MountedTurret::Aim() {
    // The limit holds for both axes together: (12, 16) becomes (6, 8).
    const Vector2 input = ClampLength(GetInput(), MAX_TURN_DELTA);
    towerTransform->SetLocalEulerAngles(towerTransform->LocalEulerAngles() + Vector3(0, 0, input.x));
    Vector3 angles = turretTransform->LocalEulerAngles();
    // Negative pitch is up. The angle is made signed before clamping: 350 less an input of 5 is
    // 345, which becomes -15 and is kept, whereas 345 itself would be clamped to 15 and drop the
    // barrel.
    angles.x = Clamp(DeltaAngle(0, angles.x - input.y), HIGHEST_PITCH, LOWEST_PITCH);
    turretTransform->SetLocalEulerAngles(angles);
}

void MountedTurret::ReportPose() {
    dt = 0;
    const Quaternion tower = Object().LocalRotation();
    const Quaternion barrel = Barrel().LocalRotation();
    if (!Differs(tower.EulerAngles(), lastrSendRot1) && !Differs(barrel.EulerAngles(), lastrSendRot2)) return;
    lastrSendRot1 = tower.EulerAngles();
    lastrSendRot2 = barrel.EulerAngles();
    const auto* sync = Object().GetInParents<SyncableVehicle>();
    if (!sync) return;
    MsgStream report = MsgStream::Create(CustomMsgType::vehicle_opt);
    // Tower before barrel, the order in which SyncRotation takes them.
    report.WriteByte(VehicleOptType::turret_rotation).WriteInt16(sync->id).WriteXyzw(tower).WriteXyzw(barrel);
    BattleServer::Send(std::move(report), NetTransferrType::Udp);
}

void MountedTurret::SyncRotation(Quaternion rot1, Quaternion rot2) {
    // A rotation that is not finite would pass through Lerp into the transform and stay there, as
    // each later step starts from it.
    if (!user || IsUserControlledHere() || !IsFinite(rot1) || !IsFinite(rot2)) return;
    rot1End = rot1;
    rot2End = rot2;
}

void MountedTurret::Unholster() {
    MountedWeapon::Unholster();
    LookThrough(*camera, true);
}

void MountedTurret::Holster() {
    MountedWeapon::Holster();
    LookThrough(*camera, false);
}

void MountedTurret::Shoot(Vector3 direction, bool useMuzzleDirection) {
    ShootEverywhere(direction, useMuzzleDirection);
}

Projectile* MountedTurret::SpawnProjectile(Vector3 direction) {
    return &LaunchAlong(direction);
}

}  // namespace anvil
