/*
 * Lets the player enter, change and leave vehicle seats, and switches his view and controls on the
 * way in and out. A short ray finds what he looks at; using it enters or leaves at once, or sends
 * the room a request instead. StartSeated hangs the camera on the seat and disables the character
 * controller, and EndSeated undoes both, so a change to one usually needs its counterpart in the
 * other.
 */
#include <algorithm>
#include <utility>

#include "actors/actor.h"
#include "engine/core.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "net/room/battle_server.h"
#include "net/sync/syncable_vehicle.h"
#include "player/first_person_controller.h"
#include "player/fps_actor_controller.h"
#include "player/player_fp_parent.h"
#include "player/touch/input_canvas_root.h"
#include "ui/battle/ingame_ui.h"
#include "vehicles/helicopter.h"
#include "vehicles/seat.h"
#include "weapons/weapon.h"

namespace anvil {
namespace {

constexpr int SEAT_KEYS = 8;

/// A fallen soldier's camera looks down on him, so his reach is tilted up again.
constexpr float FALLEN_USE_RAY_LIFT = 0.2f;

}  // namespace

void FpsActorController::UpdateSeatChoice() {
    for (int index = 0; index < SEAT_KEYS; ++index) {
        if (Input::GetKeyDown(KeyAfter(Key::F1, index))) actor->SwitchSeat(index);
    }
    InputCancasRoot* canvas = InputCancasRoot::ins;
    // The tap is taken before the seated test, so one made on foot is discarded instead of
    // switching seats after the next entry.
    if (canvas && std::exchange(canvas->IsSwitchSeat, false) && actor->IsSeated()) actor->SwitchSeat();
}

void FpsActorController::UpdateSeatUse() {
    InputCancasRoot* canvas = InputCancasRoot::ins;
    if (!canvas) {
        if (Input::GetButtonDown("Use")) UseSeat(CastUseRay(), false);
        return;
    }

    const Collider* lookedAt = CastUseRay();
    if (actor->IsSeated()) {
        canvas->IsSeat();
    } else {
        canvas->IsInCarRange(lookedAt != nullptr, false);
    }
    if (std::exchange(canvas->IsTakeCar, false)) UseSeat(lookedAt, BattleServer::IsNetwork());
}

Collider* FpsActorController::CastUseRay() const {
    // Seats do not ask whether their occupant is alive.
    if (actor->IsSeated() || actor->dead) return nullptr;

    const SceneObject& view = ActiveCamera()->Object();
    // A fallen player's active camera is the third-person one, which stands back from the body, so
    // his ray starts at the body's centre instead. With a level view the lift of 0.2 tilts it up
    // by about 11 degrees.
    const Ray ray = actor->fallenOver ? Ray(actor->CenterPosition(), view.Forward() + view.Up() * FALLEN_USE_RAY_LIFT)
                                      : Ray(view.Position(), view.Forward());
    const auto hit = Physics::Raycast(ray, MAX_USE_DISTANCE, USE_LAYER_MASK);
    return hit ? hit->collider : nullptr;
}

void FpsActorController::UseSeat(const Collider* lookedAt, bool throughServer) {
    if (actor->IsSeated()) {
        if (!cannotLeaveAction.TrueDone()) return;
        if (throughServer) {
            RequestLeave();
        } else {
            actor->LeaveSeat(false);
        }
        return;
    }

    Seat* seat = lookedAt ? lookedAt->Object().Get<Seat>() : nullptr;
    if (!seat || !actor->CanEnterSeat()) return;
    if (throughServer) {
        RequestEnter(*seat);
    } else {
        actor->EnterSeat(seat);
        // The leaving branch above waits for this action, so the press that enters a seat cannot
        // be followed at once by one that leaves it.
        cannotLeaveAction.Start();
    }
}

void FpsActorController::RequestEnter(const Seat& seat) {
    const auto* synced = seat.Object().GetInParents<SyncableVehicle>();
    if (!synced) return;
    const auto& seats = seat.vehicle->seats;
    // The request names the first free seat of the vehicle, whichever seat was looked at. Null
    // entries are passed over but still counted: with seat 0 taken and entry 1 null, a free seat 2
    // is sent as 2.
    const auto free = std::ranges::find_if(seats, [](const Seat* each) { return each && !each->IsOccupied(); });

    MsgStream request = MsgStream::Create(CustomMsgType::vehicle_opt);
    request.WriteByte(VehicleOptType::enter_seat).WriteInt16(synced->id);
    request.WriteByte(static_cast<int>(free - seats.begin()));
    BattleServer::Send(std::move(request));
}

void FpsActorController::RequestLeave() {
    MsgStream request = MsgStream::Create(CustomMsgType::vehicle_opt);
    request.WriteByte(VehicleOptType::leave_seat);
    BattleServer::Send(std::move(request));
}

void FpsActorController::StartSeated(Seat* seat) {
    controller->DisableCharacterController();
    // In a pilot's seat look input no longer turns the view; UpdateLook gives it back while he
    // aims.
    mouseViewLocked = seat->type == Seat::Type::Pilot;
    controller->SetMouseEnabled(!mouseViewLocked);
    fpCameraParent->AttachTo(&seat->Object(), {0, SEAT_CAMERA_OFFSET_UP, SEAT_CAMERA_OFFSET_FORWARD});

    if (!seat->CanUseWeapon()) {
        if (dynamic_cast<const Helicopter*>(seat->vehicle.Get())) {
            fpParent->SetFov(HELICOPTER_FOV, HELICOPTER_ZOOM_FOV);
        } else {
            fpParent->SetAimFov(DEFAULT_ZOOM_FOV);
        }
        HideFpModel();
    }
    IngameUi::instance->ShowVehicleBar(seat->vehicle->GetHealthRatio(), true);
}

void FpsActorController::EndSeated(Vector3 exitPosition, Quaternion flatFacing) {
    controller->EnableCharacterController();
    controller->SetMouseEnabled(true);
    mouseViewLocked = false;
    // The controller's object is set a little above the exit point, while the actor's own object
    // is put on the point itself further down.
    Object().SetPose(exitPosition + Vector3::UP * EXIT_VEHICLE_PAD_UP, flatFacing);
    fpCameraParent->AttachTo(&Object(), fpCameraParentOffset);
    SetupWeaponFov(actor->activeWeapon);
    ShowFpModel();
    actor->Object().SetPosition(exitPosition);
    IngameUi::instance->HideVehicleBar(true);
}

}  // namespace anvil
