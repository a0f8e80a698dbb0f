/*
 * Keeps one vehicle in step between clients, in one of two modes chosen by HasLocalControl. With
 * control, the frame step marks a status as due and the after-frame step sends it if the pose has
 * changed enough. Without control, arriving statuses only set a target, toward which each frame
 * glides the kinematic body. Control changes hands when a soldier is seated in the driver's seat,
 * and a wreck gets it on whichever client learns of the destruction.
 */
#include "net/sync/syncable_vehicle.h"

#include "actors/actor.h"
#include "actors/actor_controller.h"
#include "engine/core.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/operator_settings.h"
#include "net/room/battle_server.h"
#include "vehicles/helicopter.h"
#include "vehicles/mounted_turret.h"
#include "vehicles/seat.h"
#include "vehicles/tank.h"
#include "vehicles/tank_turret.h"

namespace anvil {
namespace {

constexpr float MIN_MOVE = 0.001f;
// Applies to each quaternion component, not to degrees: from the identity, a yaw of 1 degree
// changes y by about 0.009 and does not count, one of 2 degrees changes it by about 0.017 and
// does.
constexpr float MIN_ROTATION_COMPONENT_CHANGE = 0.01f;
constexpr int DRIVER_SEAT = 0;
constexpr float DISABLE_DELAY = 1;

/// A short float holds no more than 327.67, so the tower's angles go as the same turns between -180 and 180.
Vector3 FitForShortFloats(Vector3 angles) {
    // An angle of 350 becomes -10, the same direction but within the range.
    for (int axis = 0; axis < 3; ++axis) angles[axis] = DeltaAngle(0, angles[axis]);
    return angles;
}

}  // namespace

void SyncableVehicle::OnCreate() {
    vehicle = Object().Get<Vehicle>();
}

void SyncableVehicle::OnFirstFrame() {
    if (BattleServer::IsNetwork() && BattleServer::ins) BattleServer::ins->vehivles.emplace_back(this);
    // Makes the vehicle's own pose its target, so that a copy stays where it stands until the
    // first status arrives.
    RecordPose();
    localsimulate = false;
    SetHasControll(false);
}

void SyncableVehicle::OnFrame() {
    if (HasLocalControl) {
        TickSyncStatus();
    } else {
        LocalLerpDummy();
    }
}

void SyncableVehicle::OnAfterFrame() {
    // The flag is cleared even if SendNewStatus finds nothing to send, so a parked vehicle is
    // looked at again only when the next send time comes.
    if (std::exchange(_willSend, false)) SendNewStatus();
}

void SyncableVehicle::OnDestroy() {
    if (!BattleServer::IsNetwork() || !BattleServer::ins) return;
    // Entries whose object or vehicle is already gone are swept out along with this one.
    std::erase_if(BattleServer::ins->vehivles,
                  [this](const SyncableVehicle* entry) { return !entry || entry == this || !entry->vehicle; });
}

void SyncableVehicle::TickSyncStatus() {
    // The |= keeps a send that is already due; however often this runs before the after-frame
    // step, one status at most goes out.
    _willSend |= CountSendTime();
}

void SyncableVehicle::Tick() {
    if (HasLocalControl) TickSyncStatus();
}

void SyncableVehicle::LocalLerpDummy() {
    speed = GlideVelocity();
    Object().Move(speed * Time::Delta());
    TurnTowardTarget();
}

// The flag and the body's mode must change together: a body that is simulated while LocalLerpDummy
// moves it would be driven by both physics and the glide.
void SyncableVehicle::SetHasControll(bool value) {
    HasLocalControl = value;
    vehicle->rigidbody->useGravity = value;
    vehicle->rigidbody->SetKinematic(!value);
}

Routine SyncableVehicle::AsyncDisable() {
    co_await WaitRealSeconds(DISABLE_DELAY);
    // Tested after the wait, since somebody may have taken a seat during that second.
    if (!HasLocalControl && vehicle->IsEmpty()) SetHasControll(false);
}

void SyncableVehicle::RecordPose() {
    // The target follows the sent pose too, so a client that loses control glides from its last
    // sent pose and not back to an old target.
    lastSendPosition = mPositionEnd = Object().Position();
    lastSendRotation = mRotationEnd = Object().Rotation();
}

bool SyncableVehicle::HasMovedSinceLastSend() const {
    const Quaternion now = Object().Rotation();
    const Quaternion& then = lastSendRotation;
    const auto differs = [](float a, float b) { return std::abs(a - b) >= MIN_ROTATION_COMPONENT_CHANGE; };
    // The comparison is with the last sent pose, not the last frame's, so a slow creep adds up
    // until it is sent.
    return Distance(Object().Position(), lastSendPosition) >= MIN_MOVE || differs(now.x, then.x) ||
           differs(now.y, then.y) || differs(now.z, then.z) || differs(now.w, then.w);
}

int SyncableVehicle::Kind() const {
    if (dynamic_cast<const Tank*>(vehicle.Get())) return KIND_TANK;
    return dynamic_cast<const Helicopter*>(vehicle.Get()) ? KIND_HELICOPTER : KIND_CAR;
}

void SyncableVehicle::SendNewStatus() {
    if (vehicle->health <= 0 || localsimulate || !HasMovedSinceLastSend()) return;
    RecordPose();

    MsgStream msg = MsgStream::Create(CustomMsgType::sync_vehicle_status);
    msg.WriteInt16(id).WriteXyz(lastSendPosition).WriteXyzw(lastSendRotation).WriteByte(Kind());
    // Only a tank's message is longer, so the kind byte before these fields tells the reader
    // whether they follow. A tank without a turret writes zeros to keep the layout.
    if (Kind() == KIND_TANK) {
        const TankTurret* turret = Object().GetInChildren<TankTurret>();
        msg.WriteShortXyz(turret ? FitForShortFloats(turret->GetRotation()) : Vector3::ZERO);
        msg.WriteShortFloat(turret ? turret->GetPosition() : 0);
    }
    BattleServer::Send(std::move(msg), NetTransferrType::Udp);
}

void SyncableVehicle::SendTakeDamage(int how) {
    if (how <= 0) return;
    // A second XOR with the same constant gives the damage back, so the two fields can be checked
    // against each other.
    const auto checkWord = static_cast<std::uint32_t>(how) ^ OperatorSettings::Current().crashCheckConstant;

    MsgStream msg = MsgStream::Create(CustomMsgType::vehicle_opt);
    msg.WriteByte(VehicleOptType::crash_damage).WriteInt16(id).WriteInt16(how);
    msg.WriteInt32(static_cast<std::int32_t>(checkWord));
    BattleServer::Send(std::move(msg));
}

void SyncableVehicle::SyncNewStstus(Vector3 position, Quaternion rotation) {
    if (HasLocalControl) return;
    HeadFor(position);
    mRotationEnd = rotation;
}

void SyncableVehicle::SyncNewStstusTank(Vector3 position, Quaternion rotation, Vector3 towerAngles, float cannonAngle,
                                        Quaternion turretRotation, Quaternion turretChildRotation) {
    // The second turret's gunner may sit at another client than the driver.
    if (vehicle->tankAnotherTurrent) vehicle->tankAnotherTurrent->SyncRotation(turretRotation, turretChildRotation);
    // The main turret's angles come from the driver's own status; applied at his client, they
    // would turn his turret back to an older aim.
    if (HasLocalControl) return;
    SyncNewStstus(position, rotation);
    if (vehicle->tankMainTurrent) vehicle->tankMainTurrent->SyncRotation(towerAngles, cannonAngle);
}

void SyncableVehicle::SyncVehicleStatus(ActorController& player, int seatId) {
    Actor& soldier = *player.actor;
    if (seatId < 0 || seatId >= std::ssize(vehicle->seats)) return;
    // Done before the early return below, so control is settled even for a soldier who already
    // sits there. A remote driver takes control away from this client, a passenger seat leaves it
    // alone, and a wreck keeps its simulation.
    if (seatId == DRIVER_SEAT && vehicle->health > 0) SetHasControll(soldier.HasControl);
    if (soldier.IsSeated() && soldier.seat->seatid == seatId) return;

    if (soldier.IsSeated()) soldier.LeaveSeat(true);
    soldier.EnterSeat(vehicle->seats[seatId]);
    player.cannotLeaveAction.Start();
}

void SyncableVehicle::SyncUserShoot(int type, int user, Vector3 position, Quaternion rotation, Vector3 direction) {
    if (type == TANK_GUN && vehicle->tankMainTurrent) {
        vehicle->tankMainTurrent->SyncShoot(direction, user == 1, position, rotation);
    } else if (type == HELICOPTER_GUN && vehicle->helicopterMainWeapon) {
        vehicle->helicopterMainWeapon->SyncShoot(direction, user == 1, position, rotation);
    }
}

void SyncableVehicle::SyncTakeDamage(int newHealth) {
    if (!vehicle) return;
    // Frees the body on this client whoever drove, before DamageNet handles the new health.
    if (newHealth <= 0) SetHasControll(true);
    vehicle->DamageNet(newHealth);
}

}  // namespace anvil
