/*
 * Moves a soldier into, out of and between the seats of a vehicle. Entering ties together the
 * seat's occupant, the soldier's parent object, his controller, weapon, animation layers and
 * hitbox layer, and leaving undoes them. Changing seats offline is a leave followed by an enter.
 * In network play it only sends a request, and the seat is left as it is here.
 */
#include "actors/actor.h"
#include "actors/actor_controller.h"
#include "actors/actor_ik.h"
#include "actors/hitbox.h"
#include "engine/animation/animator.h"
#include "engine/core.h"
#include "engine/physics/rigidbody.h"
#include "net/room/battle_server.h"
#include "net/room/msg_stream.h"
#include "net/sync/syncable_vehicle.h"
#include "vehicles/mounted_weapon.h"
#include "vehicles/seat.h"
#include "vehicles/vehicle.h"

namespace anvil {
namespace {

/// How long after leaving a vehicle the soldier is safe from being rammed by it.
constexpr float COLLISION_GRACE_TIME = 0.5f;

void RequestSeat(const Vehicle& vehicle, int targetSeat) {
    const SyncableVehicle* sync = vehicle.Object().Get<SyncableVehicle>();
    // A vehicle that is not synchronized has no id to name, so no request is sent.
    if (!sync) return;
    MsgStream request = MsgStream::Create(CustomMsgType::vehicle_opt);
    // The order and widths of these writes are the message's layout, and the receiver must read
    // them the same way.
    request.WriteByte(VehicleOptType::switch_seat).WriteInt16(sync->id).WriteByte(targetSeat);
    BattleServer::Send(std::move(request));
}

}  // namespace

bool Actor::IsPassenger() const {
    return seat && (seat->type == Seat::Type::Gunner || seat->type == Seat::Type::Passenger);
}

bool Actor::IsDriver() const {
    return seat && (seat->type == Seat::Type::Driver || seat->type == Seat::Type::Pilot);
}

bool Actor::ControllingVehicle() const {
    // True in a seat where he cannot use his own weapon. This is a matter of the seat's setup, not
    // of its type, so it can differ from `IsDriver`.
    return seat && !seat->CanUseWeapon();
}

bool Actor::EnterSeat(Seat* newSeat) {
    if (fallenOver) InstantGetUp();
    // Checked before anything is changed, so a refusal leaves the seat and the vehicle untouched.
    if (newSeat->vehicle->dead || newSeat->IsOccupied()) return false;

    animator->SetInteger("seated type", static_cast<int>(newSeat->animation));
    newSeat->SetOccupant(this);
    Object().AttachTo(&newSeat->Object());
    controller->StartSeated(newSeat);
    seat = newSeat;

    animator->SetLayerWeight(CROUCH_ANIMATION_LAYER, 0);
    // With his hands busy, his own weapon is put away and his upper body no longer follows the
    // aim. The seat's weapon, if it has one, is taken up after this, or it would be holstered too.
    if (!seat->CanUseWeapon()) {
        animator->SetLayerWeight(AIM_ANIMATION_LAYER, 0);
        HolsterActiveWeapon();
        ik->turnBody = false;
    }
    if (seat->weapon) Unholster(seat->weapon);
    SetHitboxLayer(Hitbox::SEATED_LAYER);
    autoSwitchSeatIndex = 0;
    return true;
}

// He must be seated. With `force` the delay before he may enter a vehicle again is not started.
void Actor::LeaveSeat(bool force) {
    Seat& left = *seat;
    // Worked out while he still holds the seat, since everything after `OccupantLeft` treats him
    // as gone.
    const Vector3 exitPosition = left.vehicle->ExitPosition(left, *this);
    // The seat may be tilted with the vehicle; dropping the height stands him upright.
    const Quaternion flatFacing = Quaternion::Look(Scale(left.Object().Forward(), removeY));
    // Only the seat's weapon is put away. A weapon of his own that he used from the seat stays in
    // his hands.
    if (left.weapon && activeWeapon.Get() == left.weapon.Get()) HolsterActiveWeapon();
    left.OccupantLeft();
    seat = nullptr;
    controller->EndSeated(exitPosition, flatFacing);

    Object().SetParent(originalParent);
    rigidbody->MovePosition(exitPosition);
    rigidbody->MoveRotation(flatFacing);
    animator->SetLayerWeight(AIM_ANIMATION_LAYER, 1);
    ik->turnBody = true;
    // True after a seat that took his weapon away or gave him its own.
    if (!activeWeapon) SwitchToFirstAvailableWeapon();
    if (!force) cannotEnterVehicleAction.Start();
    StartRoutine(ReactivateCollisionsWith(left.vehicle));
}

Routine Actor::ReactivateCollisionsWith(Ref<Vehicle> vehicle) {
    co_await WaitSeconds(COLLISION_GRACE_TIME);
    // If he is back in the same vehicle by now, his hitboxes must keep the seated layer.
    if (!seat || seat->vehicle.Get() != vehicle.Get()) SetHitboxLayer(Hitbox::LAYER);
}

void Actor::SetHitboxLayer(int layer) {
    for (const Ref<Collider>& collider : hitboxColliders) collider->Object().SetLayer(layer);
}

// Tries the seats after his own in a circle and takes the first free one. In seat 2 of 4 with seat
// 3 taken, it tries 3, then 0, and goes to 0. If all others are taken he stays.
void Actor::SwitchSeat() {
    if (!cannotSwitchSeat.TrueDone() || !IsSeated()) return;
    const auto& seats = seat->vehicle->seats;
    const int count = static_cast<int>(seats.size());
    if (autoSwitchSeatIndex < 0 || autoSwitchSeatIndex >= count) return;
    for (int step = 1; step < count; ++step) {
        const int target = (seat->seatid + step) % count;
        if (seats[target]->IsOccupied()) continue;
        SwitchSeat(target);
        // Set after the switch, because `EnterSeat` resets it to 0.
        autoSwitchSeatIndex = (target + 1) % count;
        return;
    }
}

void Actor::SwitchSeat(int targetSeat) {
    if (!IsSeated()) return;
    // Bound before leaving, because `LeaveSeat` clears `seat`.
    const Vehicle& vehicle = *seat->vehicle;
    if (targetSeat < 0 || targetSeat >= std::ssize(vehicle.seats) || vehicle.seats[targetSeat]->IsOccupied()) return;
    // Starts for a network request as well, which limits how often one can be sent.
    cannotSwitchSeat.Start();
    if (BattleServer::IsNetwork()) return RequestSeat(vehicle, targetSeat);
    LeaveSeat(false);
    EnterSeat(vehicle.seats[targetSeat]);
}

}  // namespace anvil
