#include <algorithm>

#include "actors/actor.h"
#include "actors/spawn_point.h"
#include "ai/ai_actor_controller.h"
#include "ai/squad.h"
#include "engine/core.h"
#include "foundation/kind.h"
#include "foundation/on_foot.h"
#include "player/fps_actor_controller.h"
#include "vehicles/boat.h"
#include "vehicles/seat.h"
#include "vehicles/vehicle.h"

namespace anvil {
namespace {

constexpr float MIN_HAIL_DELAY = 0.6f;
constexpr float MAX_HAIL_DELAY = 1.5f;
constexpr int DRIVER_SEAT = 0;

const Actor* LocalPlayer() {
    return FpsActorController::instance ? FpsActorController::instance->actor.Get() : nullptr;
}

}  // namespace

bool AiActorController::IsSquadLeader() const {
    return squad && squad->Leader() == this;
}

void AiActorController::AssignedToSquad(std::shared_ptr<Squad> newSquad) {
    squad = std::move(newSquad);
    if (IsSquadLeader())
        EmoteRegroup();
    else
        EmoteHailLeaderSlow();
}

bool AiActorController::WaitsForCrew() const {
    const Vehicle* boat = RiddenVehicle();
    if (!boat || !Is<Boat>(*boat) || !actor->IsDriver() || !squad || squad->state != Squad::State::EnterVehicle ||
        squad->squadVehicle != boat || crewWaitAction.TrueDone())
        return false;
    // Only for those still on their way: one whose way has ended short of her will not come. With all aboard, the
    // squad's next order sends him off.
    const auto onFoot = [](const auto& member) { return !member->actor->IsSeated(); };
    const auto coming = [](const auto& member) {
        return !member->actor->IsSeated() && (member->hasPath || member->calculatingPath);
    };
    return std::ranges::none_of(squad->members, onFoot) || std::ranges::any_of(squad->members, coming);
}

void AiActorController::CreateRougeSquad() {
    squad->SplitSquad({this});
    moveTimeoutAction.Start();
}

void AiActorController::EmoteRegroup() {
    actor->EmoteRegroup();
}

void AiActorController::EmoteHalt() {
    actor->EmoteHalt();
}

void AiActorController::EmoteMoveOrder(Vector3 point) {
    LookAt(point);
    actor->EmoteMove();
}

void AiActorController::EmoteHailPlayer() {
    if (target || !LocalPlayer()) return;
    LookAt(LocalPlayer()->CenterPosition());
    actor->EmoteHail();
}

void AiActorController::EmoteHailLeader() {
    if (target || !squad) return;
    LookAt(squad->Leader()->Object().Position());
    actor->EmoteHail();
}

void AiActorController::EmoteHailLeaderSlow() {
    CallLater("EmoteHailLeader", Random().Range(MIN_HAIL_DELAY, MAX_HAIL_DELAY), [this] { EmoteHailLeader(); });
}

Routine AiActorController::AiOrders() {
    co_await WaitSeconds(Random().Range(AI_ORDER_PERIOD, AI_MAX_FIRST_THOUGHT_TIME));
    while (true) {
        if (!hasPath && ShouldHavePath() && moveTimeoutAction.TrueDone() && !WaitsForCrew()) CreateRougeSquad();
        if (IsSquadLeader()) KeepSquadUp();
        if (IsSquadLeader() && squad->Ready()) {
            ManageSquadVehicle();
            GiveOrders();
        }
        co_await WaitSeconds(AI_ORDER_PERIOD);
    }
}

void AiActorController::KeepSquadUp() {
    squad->Update();
    const Vehicle* vehicle = RiddenVehicle();
    if (!vehicle) return;
    if (flying && helicopterNewOrderAction.Done()) {
        squad->NewAttackOrder();
        helicopterNewOrderAction.Start();
    }
    if (vehicle->exitWhenTakingFire && squad->IsTakingFire() &&
        Distance(actor->Position(), lastGotoPoint) < TRANSPORT_EXIT_AND_WALK_MAX_DISTANCE) {
        if (squad->HasVehicle()) squad->squadVehicle->MarkTakingFire();
        squad->ExitVehicle();
    }
}

void AiActorController::ManageSquadVehicle() {
    if (squad->state == Squad::State::EnterVehicle && (!squad->HasVehicle() || squad->squadVehicle->dead))
        squad->NewAttackOrder();

    const Actor* player = LocalPlayer();
    if (!squad->HasVehicle() && squad->state == Squad::State::Moving && player && player->IsSeated()) {
        Vehicle* ride = player->seat->vehicle;
        if (!ride->IsFull() && ride->HasUnclaimedSeats() &&
            Distance(player->Position(), Object().Position()) < GET_IN_PLAYER_VEHICLE_RANGE)
            squad->EnterVehicle(ride);
    }

    if (squad->HasVehicle() && squad->squadVehicle->burning) squad->ExitVehicle();
    if (!actor->fallenOver && squad->HasVehicle() && squad->AllSeated() && !squad->squadVehicle->HasDriver())
        TakeTheWheel(*squad->squadVehicle);
}

void AiActorController::TakeTheWheel(const Vehicle& vehicle) {
    // Given up as stuck by her helmsman: nobody takes her on again, as nobody boards her. Soldiers left in a land
    // vehicle try again, as their own driver would.
    if (Is<Boat>(vehicle) && vehicle.stuck) {
        squad->ExitVehicle();
        return;
    }
    // Left in the shallows by a helmsman of another squad, a boat takes this one on only where the water serves its
    // goal; otherwise it would land them again where they are, at once.
    if (Is<Boat>(vehicle) && OnFoot::WithinReach(vehicle.Object().Position(), MAX_ENTER_SEAT_DISTANCE)) {
        SpawnPoint* goal = BoatGoal(vehicle);
        if (!goal) {
            squad->ExitVehicle();
            return;
        }
        squad->targetSpawnPoint = goal;
    }
    actor->SwitchSeat(DRIVER_SEAT);
}

void AiActorController::GiveOrders() {
    if (squad->IsTakingFire()) {
        if (!squad->HasVehicle() && squad->state != Squad::State::DigIn) squad->DigInTowards(takingFireDirection);
        return;
    }
    SpawnPoint* closest = squad->ClosestSpawnPoint();
    if (const Vehicle* vehicle = squad->squadVehicle; vehicle && Is<Boat>(*vehicle)) {
        // Once its point needs the squad no more, a boat takes it on to one that it brings nearer, if there is one,
        // rather than land it where it lies.
        if (!squad->HasTargetSpawnPoint() || !squad->ShouldGotoSpawnPoint(*squad->targetSpawnPoint))
            if (SpawnPoint* next = BoatGoal(*vehicle)) squad->AttackSpawnPoint(next);
        // It keeps to the point it sails for: the nearest is the one it leaves, or one it passes.
        if (squad->HasTargetSpawnPoint()) closest = squad->targetSpawnPoint;
    }
    if (!closest) return;

    const bool closestIsTarget = squad->targetSpawnPoint == closest;
    if (!closestIsTarget && squad->ShouldGotoSpawnPoint(*closest)) {
        squad->AttackSpawnPoint(closest);
    } else if (closestIsTarget && !squad->ShouldGotoSpawnPoint(*closest)) {
        squad->NewAttackOrder();
    } else if (!hasPath && !hasFlightTarget && squad->state != Squad::State::EnterVehicle) {
        if ((!squad->HasVehicle() && BoardNearbyVehicle()) || actor->IsPassenger()) return;
        if (squad->HasTargetSpawnPoint() && squad->ShouldGotoSpawnPoint(*squad->targetSpawnPoint))
            squad->ReissueAttackOrder();
        else
            squad->NewAttackOrder();
    }
}

bool AiActorController::BoardNearbyVehicle() {
    for (Vehicle* vehicle : NearbyNonFullVehicles()) {
        if (vehicle->claimedByPlayer && actor->team != FpsActorController::playerTeam) return false;
        const int room = vehicle->EmptySeats() + (vehicle->claimedByPlayer ? 1 : 0);
        if (room < std::ssize(squad->members)) continue;
        // The squad sails for the point that made the boat worth taking, not for one drawn after it has got in.
        if (Is<Boat>(*vehicle)) squad->targetSpawnPoint = BoatGoal(*vehicle);
        squad->EnterVehicle(vehicle);
        return true;
    }
    return false;
}

}  // namespace anvil
