/*
 * Gets bots into vehicles, watches over the ones they drive and gets the squad out again. A bot
 * walks to its `targetVehicle` until BoardWhenClose seats him; StartSeated then sets up the path
 * search for that kind of vehicle and EndSeated undoes it. Two endless routines share the path
 * with the steering code: AiBlocked looks for friends in the way, and AiVehicle skips spent
 * waypoints, notices a stuck vehicle and ends the ride. They pass their findings on through flags
 * such as `blockerAhead`, `forceAntiStuckReverse` and `landed`, which the input methods read.
 */
#include <algorithm>

#include "actors/actor.h"
#include "actors/actor_manager.h"
#include "actors/hitbox.h"
#include "actors/spawn_point.h"
#include "ai/ai_actor_controller.h"
#include "ai/cover_placer.h"
#include "ai/pathfinding_manager.h"
#include "ai/squad.h"
#include "engine/core.h"
#include "engine/navigation/path_modifiers.h"
#include "engine/navigation/seeker.h"
#include "engine/physics/collider.h"
#include "foundation/color_scheme.h"
#include "foundation/geometry.h"
#include "foundation/kind.h"
#include "foundation/on_foot.h"
#include "player/fps_actor_controller.h"
#include "vehicles/boat.h"
#include "vehicles/car.h"
#include "vehicles/helicopter.h"
#include "vehicles/seat.h"
#include "vehicles/tank.h"
#include "vehicles/water_level.h"

namespace anvil {
namespace {

constexpr float MAX_FIRST_BLOCK_CHECK_TIME = 1.4f;
constexpr int MAX_BLOCKERS = 128;
// Names the delayed call, so that PushAntiStuckEvent can cancel by the same name what it
// scheduled.
constexpr std::string_view POP_ANTI_STUCK_EVENT = "PopAntiStuckEvent";
/// A boat is worth boarding when it can land its squad at least this much nearer to where it goes.
constexpr float MIN_BOAT_GAIN = 50;

}  // namespace

// Whoever takes the driver's or pilot's seat becomes squad leader, since the vehicle goes where
// his path leads. The settings made here last until EndSeated puts them back, so a setting added
// here needs its counterpart there.
void AiActorController::StartSeated(Seat* seat) {
    if (squad && (seat->type == Seat::Type::Driver || seat->type == Seat::Type::Pilot)) squad->MakeLeader(this);
    const Vehicle& vehicle = *seat->vehicle;
    flying = Is<Helicopter>(vehicle);
    if (Is<Tank>(vehicle) || Is<Car>(vehicle)) {
        seeker->tagPenalties[CoverPlacer::UNEVEN_TAG] = CAR_UNEVEN_SURFACE_PENALTY;
        radiusModifier->radius = vehicle.pathingRadius;
        // A tank always keeps its clearance; a car does so only if it has a pathing radius above
        // zero.
        radiusModifier->SetEnabled(Is<Tank>(vehicle) || vehicle.pathingRadius > 0);
        alternatePathModifier->SetEnabled(true);
    } else if (Is<Boat>(vehicle)) {
        // Makes Goto search the boats' graph when this bot is the driver, and makes PathDone count
        // the end of the path as a landing.
        aquatic = true;
        if (seat->type == Seat::Type::Driver) crewWaitAction.Start();
        seeker->endPoint = Seeker::EndPoint::Exact;
    }
}

void AiActorController::EndSeated(Vector3, Quaternion) {
    // Only the helm holds a way in a boat, and it is hers, over water: followed on foot, or arriving after he got
    // out, it would take him out of his depth. The order he gets on foot finds him his own.
    if (aquatic) CancelPath();
    // Cleared only after the test above has read it. A car's path is kept, so its driver follows
    // the rest of it on foot.
    aquatic = false;
    // Left set, it would make AiVehicle empty the next vehicle he drives as soon as that came to
    // rest.
    landed = false;
    flying = false;
    // A leader with a flight target counts as being on his way, and would never order his squad on.
    hasFlightTarget = false;
    radiusModifier->SetEnabled(false);
    alternatePathModifier->SetEnabled(false);
    seeker->tagPenalties[CoverPlacer::UNEVEN_TAG] = 0;
    seeker->endPoint = Seeker::EndPoint::ClosestOnNode;
}

// Boarding itself is left to BoardWhenClose, which checks the distance on each round of AiVehicle.
// Goto may decline the walk, for instance while another path is being calculated, but the target
// stays set.
void AiActorController::GotoAndEnterVehicle(Vehicle* vehicle) {
    targetVehicle = vehicle;
    Goto(vehicle->Object().Position());
}

void AiActorController::LeaveVehicle() {
    targetVehicle = nullptr;
    if (actor->IsSeated()) actor->LeaveSeat(false);
}

// Gives up boarding without giving up a seat: a soldier on foot stops walking, while one already
// seated stays in and keeps his path.
void AiActorController::LetGoOfVehicle() {
    targetVehicle = nullptr;
    if (!actor->IsSeated()) CancelPath();
}

// Returns vehicles of the bot's own team or of no team, nearest first. A boat must also lie where
// a soldier can wade to it and have somewhere useful to go, which BoatGoal decides.
std::vector<Vehicle*> AiActorController::NearbyNonFullVehicles() const {
    const Vector3 position = actor->CenterPosition();
    const auto distanceOf = [&](const Vehicle* vehicle) { return Distance(vehicle->Object().Position(), position); };
    std::vector<Vehicle*> offered;
    for (Vehicle* vehicle : ActorManager::instance->vehicles) {
        if (!vehicle || !vehicle->AiShouldEnter() || distanceOf(vehicle) > MAX_VEHICLE_DISTANCE) continue;
        // A boat run up the beach out of the water, or tipped on a bank, cannot put out again.
        if (Is<Boat>(*vehicle) &&
            !(static_cast<const Boat&>(*vehicle).inWater && !static_cast<const Boat&>(*vehicle).Tipped() &&
              BoatGoal(*vehicle) && OnFoot::WithinReach(vehicle->Object().Position(), MAX_ENTER_SEAT_DISTANCE)))
            continue;
        if (vehicle->ownerTeam == TEAM_NONE || vehicle->ownerTeam == actor->team) offered.push_back(vehicle);
    }
    std::ranges::sort(offered, {}, distanceOf);
    return offered;
}

// Finds the spawn point to which this boat would save the most walking, or null if no landing
// saves more than MIN_BOAT_GAIN. A goal may be listed twice, as target and as neighbour; the
// strict comparison below makes the second entry harmless.
SpawnPoint* AiActorController::BoatGoal(const Vehicle& boat) const {
    if (!squad) return nullptr;
    // Where the squad goes next: its goal, or one of the points beside the one it holds.
    std::vector<SpawnPoint*> goals;
    if (squad->HasTargetSpawnPoint() && squad->ShouldGotoSpawnPoint(*squad->targetSpawnPoint))
        goals.push_back(squad->targetSpawnPoint);
    if (const SpawnPoint* closest = squad->ClosestSpawnPoint())
        for (const Ref<SpawnPoint>& next : closest->adjacentSpawnPoints)
            if (squad->ShouldGotoSpawnPoint(*next)) goals.push_back(next);
    SpawnPoint* best = nullptr;
    float bestGain = MIN_BOAT_GAIN;
    for (SpawnPoint* goal : goals) {
        const Vector3 point = goal->Object().Position();
        const auto landing = PathfindingManager::LandingFor(point, boat.Object().Position());
        if (!landing) continue;
        // Nothing gained either where the boat lies as near the goal as her landing: she would be boarded and left.
        const float gain = Min(Distance(actor->Position(), point), Distance(boat.Object().Position(), point)) -
                           Distance(*landing, point);
        // With the soldier 280 from the goal, the boat 300 and the landing 40, the gain is 280 -
        // 40 = 240. With the boat itself only 80 from the goal it is 80 - 40 = 40, which is too
        // little.
        if (gain > bestGain) std::tie(best, bestGain) = std::pair(goal, gain);
    }
    return best;
}

// True for a player on foot, upright and in range, who both looks and moves toward the bot.
// SteerAlongPath then holds a vehicle of his team that still has room.
bool AiActorController::PlayerIsApproaching() const {
    FpsActorController* player = FpsActorController::instance;
    if (!player || player->actor->fallenOver || player->actor->IsSeated()) return false;
    const Vector3 toBot = Object().Position() - player->actor->Position();
    return Dot(toBot.Normalized(), player->FacingDirection()) > PLAYER_APPROACHING_LOOK_DOT &&
           Dot(toBot.Normalized(), player->actor->Velocity().Normalized()) > PLAYER_APPROACHING_DOT &&
           toBot.Length() < PLAYER_APPROACHING_MAX_RANGE;
}

// Counts recent failures to move. Each count is scheduled to lapse after
// ANTI_STUCK_EVENT_LIFETIME, so only failures in quick succession lead to giving the vehicle up.
void AiActorController::PushAntiStuckEvent() {
    if (recentAntiStuckEvents > MAX_RECENT_ANTI_STUCK_EVENTS) {
        AbandonVehicle(RiddenVehicle(), true);
        recentAntiStuckEvents = 0;
        // The old count has just been zeroed, so the calls that were to take it down must go too.
        CancelCall(POP_ANTI_STUCK_EVENT);
    }
    ++recentAntiStuckEvents;
    CallLater(POP_ANTI_STUCK_EVENT, ANTI_STUCK_EVENT_LIFETIME, [this] { PopAntiStuckEvent(); });
}

// The `stuck` mark stays on the vehicle after the squad has left. A null vehicle is accepted, and
// the squad is still ordered out.
void AiActorController::AbandonVehicle(Vehicle* vehicle, bool walkOn) {
    if (vehicle) vehicle->stuck = true;
    GetOut(walkOn);
}

void AiActorController::GetOut(bool walkOn) {
    if (!squad) return;
    squad->ExitVehicle();
    // `lastGotoPoint` is the place that was asked for, not the end of the path, so a squad landed
    // by boat walks on inland from the shore.
    if (walkOn) squad->MoveTo(lastGotoPoint);
}

Routine AiActorController::AiBlocked() {
    // The random first wait spreads the bots' checks over different frames.
    co_await WaitSeconds(Random().Range(AI_TICK_PERIOD, MAX_FIRST_BLOCK_CHECK_TIME));
    while (true) {
        if (hasPath) {
            // Called for its side effect: it moves on to the next waypoint once this one is within
            // reach. It comes before the blocker test and ignores the old flag, so a blocked
            // vehicle can still complete its waypoint.
            GetWaypointDelta();
            blockerAhead = false;
            if (Vehicle* vehicle = RiddenVehicle(); vehicle && vehicle->HasBlockSensor()) FindBlocker(*vehicle);
        }
        co_await WaitSeconds(AI_TICK_PERIOD);
    }
}

// Stops at the first hitbox of the bot's own team. Enemies and plain obstacles do not count as
// blockers, so the driver does not brake for them.
void AiActorController::FindBlocker(Vehicle& vehicle) {
    std::array<Collider*, MAX_BLOCKERS> ahead{};
    const int count = vehicle.BlockTest(ahead, VEHICLE_BLOCK_AHEAD_TIME, VEHICLE_BLOCK_MASK);
    // `first` requires that the count does not exceed the MAX_BLOCKERS entries of the array.
    for (const Collider* collider : std::span(ahead).first(count)) {
        const Hitbox* hitbox = collider->Object().Get<Hitbox>();
        if (!hitbox || hitbox->parent->team != actor->team) continue;
        blockerAhead = true;
        if (const auto* soldier = dynamic_cast<const Actor*>(hitbox->parent.Get()))
            blockerPosition = soldier->Position();
        return;
    }
}

Routine AiActorController::AiVehicle() {
    co_await WaitSeconds(Random().Range(AI_VEHICLE_PERIOD, AI_MAX_FIRST_THOUGHT_TIME));
    StuckSample sample;
    while (true) {
        if (const Ref<Vehicle> vehicle = actor->IsDriver() ? RiddenVehicle() : nullptr) {
            if (IsSquadLeader() && !Is<Boat>(*vehicle) && WaterLevel::InWater(vehicle->Object().Position())) {
                // Without a path `lastGotoPoint` may be an old order, so the squad is sent on only
                // if the vehicle was under way.
                AbandonVehicle(vehicle, hasPath);
            } else if (landed) {
                // BoatInput brakes a landed boat meanwhile; the squad gets out once she has nearly
                // stopped.
                if (vehicle->Velocity().Length() < Boat::REST_SPEED) GetOut(true);
            } else if (hasPath) {
                SteerAlongPath(*vehicle);
                const bool stuck = IsStuck(*vehicle, sample);
                if (stuck && Is<Boat>(*vehicle) && LastWaypoint() &&
                    OnFoot::WithinReach(vehicle->Object().Position(), MAX_ENTER_SEAT_DISTANCE)) {
                    // Aground at its landing, where soldiers wade: the squad lands, and the next can take the boat
                    // from here.
                    GetOut(true);
                } else if (stuck && !Is<Helicopter>(*vehicle)) {
                    co_await BackOff();
                    // Grants a full VEHICLE_STUCK_TIME after the manoeuvre. With the old time, a
                    // vehicle still near the sampled position would count as stuck again at once.
                    sample.time = Time::Now();
                }
            }
            // Tested again because BackOff may have let time pass since the reference was taken.
            if (vehicle && Is<Helicopter>(*vehicle)) PlanAttackRun(*vehicle);
        }
        BoardWhenClose();
        co_await WaitSeconds(AI_VEHICLE_PERIOD);
    }
}

void AiActorController::SteerAlongPath(const Vehicle& vehicle) {
    forceAntiStuckReverse = false;
    const bool transport = Is<Car>(vehicle) || Is<Boat>(vehicle) || Is<Tank>(vehicle);
    waitForPlayer =
        transport && !vehicle.IsFull() && actor->team == FpsActorController::playerTeam && PlayerIsApproaching();
    if (Is<Car>(vehicle))
        canTurnCarTowardsWaypoint = static_cast<const Car&>(vehicle).CanTurnTowards(GetWaypointDelta());
    if (transport && !LastWaypoint()) {
        // Measured before GetWaypointDelta, which may itself advance the waypoint; hence the
        // second LastWaypoint test. Two waypoints at the same place on the ground give a leg
        // without direction, so the first is skipped.
        const Vector3 leg = Extensions::ToGround(GetUpcomingBetweenWaypointsDelta());
        GetWaypointDelta();
        if (leg.Normalized() == Vector3::ZERO && !LastWaypoint()) ++waypoint;
    }
}

// The sample is renewed whenever the vehicle has moved far enough, so its age tells how long there
// has been no progress. Slow movement adds up, as distance is taken from the sample and not from
// the last check.
bool AiActorController::IsStuck(const Vehicle& vehicle, StuckSample& sample) const {
    const Vector3 position = vehicle.Object().Position();
    const Vector3 forward = Extensions::ToGround(vehicle.Object().Forward()).Normalized();
    // A boat turns about its middle, and slowly: turning it is getting somewhere.
    const bool turned = Is<Boat>(vehicle) && Dot(forward, sample.forward) < std::cos(BOAT_STUCK_TURN * DEG_TO_RAD);
    if (Distance(position, sample.position) > VEHICLE_STUCK_DISTANCE || turned)
        sample = {position, forward, Time::Now()};
    return Time::Now() - sample.time > VEHICLE_STUCK_TIME;
}

// Reverses for one recovery period, drives forward for another, then seeks a new path from where
// the vehicle has ended up. AiVehicle waits for all of it, and its own checks pause meanwhile.
Routine AiActorController::BackOff() {
    PushAntiStuckEvent();
    forceAntiStuckReverse = true;
    co_await WaitSeconds(VEHICLE_STUCK_RECOVER_TIME);
    forceAntiStuckReverse = false;
    co_await WaitSeconds(VEHICLE_STUCK_RECOVER_TIME);
    if (actor->IsSeated()) RecalculatePath();
}

void AiActorController::PlanAttackRun(const Vehicle& helicopter) {
    // Restarted on every round while someone is still missing, so the lift builds up from its
    // beginning once all are seated.
    if (squad && !squad->AllSeated()) helicopterTakeoffAction.Start();
    if (!target || !helicopterAttackAction.TrueDone() || !helicopterAttackCooldownAction.TrueDone()) return;
    const SceneObject& body = helicopter.Object();
    // A positive dot product means that the target lies in the half of space ahead of the nose.
    if (Dot(body.Forward(), target->CenterPosition() - body.Position()) > 0 &&
        Distance(Object().Position(), target->Position()) < HELICOPTER_ATTACK_RANGE) {
        helicopterAttackAction.Start();
        helicopterAttackCooldownAction.Start();
    }
}

void AiActorController::BoardWhenClose() {
    // Once its squad is ordered elsewhere, a soldier on foot no longer boards the boat that he passes.
    if (targetVehicle && Is<Boat>(*targetVehicle) && !actor->IsSeated() &&
        !(squad && squad->state == Squad::State::EnterVehicle && squad->squadVehicle == targetVehicle))
        targetVehicle = nullptr;
    // A soldier who has fallen over must get up first, except in the water, where he may board as
    // he is.
    if (!targetVehicle || !actor->CanEnterSeat() || (actor->fallenOver && !actor->inWater)) return;
    if (Distance(targetVehicle->Object().Position(), actor->CenterPosition()) >= MAX_ENTER_SEAT_DISTANCE) return;
    // The walking path must go before he sits down, or a new driver would steer along it.
    CancelPath();
    if (!targetVehicle->IsFull()) actor->EnterSeat(targetVehicle->GetEmptySeat());
}

}  // namespace anvil
