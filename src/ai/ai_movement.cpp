#include "actors/actor.h"
#include "ai/ai_actor_controller.h"
#include "ai/cover_manager.h"
#include "ai/pathfinding_manager.h"
#include "ai/squad.h"
#include "engine/core.h"
#include "engine/navigation/seeker.h"
#include "foundation/geometry.h"
#include "foundation/on_foot.h"
#include "vehicles/vehicle.h"

namespace anvil {
namespace {

/// The walking velocity is renewed only this often, so a bot overshoots its corners.
constexpr float VELOCITY_LIFETIME = 0.5f;
constexpr float LOCAL_AVOIDANCE_WEIGHT = 0.4f;
constexpr float LOOK_AT_WAYPOINT_CHANCE = 0.5f;
constexpr float STORED_PATH_DELAY = 1;

}  // namespace

void AiActorController::Goto(Vector3 targetPoint) {
    if (flying && actor->IsDriver()) {
        hasFlightTarget = true;
        flightTargetPosition = targetPoint;
        return;
    }
    if (calculatingPath || (actor->IsSeated() && !actor->IsDriver())) return;
    // A boat keeps to the water, and takes its squad as near to the point as the water reaches. The squad walks on
    // from there, to `lastGotoPoint`. It never asks the water for a point inland, which it would not find.
    const bool atHelm = aquatic && actor->IsDriver();
    Vector3 end = targetPoint;
    if (atHelm) {
        const auto edge = PathfindingManager::WaterEdgeToward(targetPoint, PathPosition());
        if (!edge) {
            // Off the water that boats steer on, in the shallows near a shore: on along the way it has, if any, or
            // out here if soldiers can wade ashore.
            if (!hasPath && OnFoot::WithinReach(PathPosition(), MAX_ENTER_SEAT_DISTANCE)) {
                lastGotoPoint = targetPoint;
                landed = true;
            }
            return;
        }
        end = *edge;
    }
    if (hasPath && Distance(end, path->vectorPath.back()) <= MIN_GOTO_DELTA) return;

    calculatingPath = true;
    be_pos = actor->Position();
    end_pos = end;
    lastGotoPoint = targetPoint;
    seeker->StartPath(be_pos, end_pos, atHelm ? GRAPH_MASK_BOAT : GRAPH_MASK_ON_FOOT);
    lastWaypoint = Object().Position();
}

void AiActorController::CancelPath() {
    seeker->CancelRequest();
    path = nullptr;
    hasPath = false;
    calculatingPath = false;
    moveTimeoutAction.Start();
}

void AiActorController::RecalculatePath() {
    if (!hasPath) return;
    CancelPath();
    Goto(lastGotoPoint);
}

Routine AiActorController::RequestStoredPath() {
    co_await WaitSeconds(STORED_PATH_DELAY);
    Log::Error("re cal");
    seeker->StartPath(pos_begg, pos_endd, GRAPH_MASK_ON_FOOT);
}

bool AiActorController::ShouldHavePath() const {
    return (!actor->IsSeated() || actor->IsDriver()) && !inCover && squad && squad->hasAssignedOrder;
}

void AiActorController::OnPathComplete(const PathPtr& result) {
    calculatingPath = false;
    if (result->error) {
        // No way by water: better on foot than waiting in the boat.
        if (aquatic && actor->IsDriver()) landed = true;
        return;
    }
    hasPath = true;
    path = result;
    waypoint = 0;
    berthSought = false;
    avoidedVehicles.clear();
    if (IsMovingToCover()) path->vectorPath.push_back(cover->Object().Position());
    // On from the edge of the open water into the shallows, where the squad can wade ashore, and the next can wade out
    // to the boat.
    if (aquatic && actor->IsDriver()) {
        const Vector3 landing = PathfindingManager::ShallowsToward(path->vectorPath.back(), lastGotoPoint);
        if (landing != path->vectorPath.back()) path->vectorPath.push_back(landing);
    }
    // The path starts where the bot stood a moment ago. By the next check he would have walked on, and turn back for
    // it.
    if (!actor->IsSeated()) GetWaypointDelta();
}

Vector3 AiActorController::PathPosition() const {
    return actor->IsDriver() ? RiddenVehicle()->Object().Position() : actor->Position();
}

Vector3 AiActorController::GetWaypointDelta() {
    const Vector3 delta = path->vectorPath[waypoint] - PathPosition();
    float reach = 0;
    if (actor->IsSeated() && aquatic)
        reach = LastWaypoint() ? BOAT_LANDING_REACH : WAYPOINT_COMPLETE_DISTANCE_VEHICLE_AQUATIC;
    else if (actor->IsSeated())
        reach = WAYPOINT_COMPLETE_DISTANCE_VEHICLE;
    else
        reach = actor->IsLowQuality() ? WAYPOINT_COMPLETE_DISTANCE_LQ : WAYPOINT_COMPLETE_DISTANCE;
    if (Extensions::ToGround(delta).Length() < reach) NextWaypoint();
    return delta;
}

Vector3 AiActorController::GetWaypointDeltaBlockable() {
    return blockerAhead ? Vector3::ZERO : GetWaypointDelta();
}

Vector3 AiActorController::GetUpcomingBetweenWaypointsDelta() const {
    return path->vectorPath.at(waypoint + 1) - path->vectorPath[waypoint];
}

Vector3 AiActorController::GetNextWaypointDelta() const {
    return path->vectorPath.at(waypoint + 1) - PathPosition();
}

bool AiActorController::LastWaypoint() const {
    return waypoint + 1 >= std::ssize(path->vectorPath);
}

void AiActorController::NextWaypoint() {
    lastWaypoint = path->vectorPath[waypoint];
    if (LastWaypoint()) {
        PathDone();
        hasPath = false;
    } else {
        ++waypoint;
        NewWaypoint(lastWaypoint, path->vectorPath[waypoint]);
    }
}

void AiActorController::NewWaypoint(Vector3 origin, Vector3 next) {
    if (!target && Random().Value() < LOOK_AT_WAYPOINT_CHANCE) LookAt(next);
    AvoidNearestVehicle(origin, next);
}

void AiActorController::PathDone() {
    if (cover) {
        LookDirection(cover->Object().Forward());
        inCover = true;
        stayInCoverAction.Start();
        StopSprint();
    }
    if (aquatic && actor->IsDriver()) landed = true;
    moveTimeoutAction.Start();
}

Vector3 AiActorController::Velocity() {
    if (!hasPath) return {};
    if (Time::Now() - cacheTime > VELOCITY_LIFETIME) {
        const float speed = IsSprinting() ? SPRINT_SPEED : target ? HAS_TARGET_WALK_SPEED : NORMAL_WALK_SPEED;
        fatigue = Clamp01(fatigue + speed * FATIGUE_GAIN * Time::Delta());
        const Vector3 direction = Extensions::ToGround(GetWaypointDeltaBlockable()).Normalized();
        cache = (direction + LocalAvoidanceVelocity() * LOCAL_AVOIDANCE_WEIGHT).Normalized() * speed;
        cacheTime = Time::Now();
    }
    return cache;
}

Vector3 AiActorController::LocalAvoidanceVelocity() const {
    if (!squad) return {};
    Vector3 sum;
    int count = 0;
    for (const auto& member : squad->members) {
        if (member == this || member->actor->fallenOver || member->actor->IsSeated()) continue;
        const Vector3 away = Extensions::ToGround(actor->Position() - member->actor->Position());
        if (away.Length() >= LOCAL_AVOIDANCE_MIN_DISTANCE) continue;
        sum += away.Normalized() * Lerp(LOCAL_AVOIDANCE_SPEED, 0, away.Length() / LOCAL_AVOIDANCE_MIN_DISTANCE);
        ++count;
    }
    return count > 0 ? sum / static_cast<float>(count) : sum;
}

Vector3 AiActorController::SwimInput() {
    return hasPath ? Extensions::ToGround(GetWaypointDeltaBlockable()).Normalized() : Vector3::ZERO;
}

void AiActorController::StartSprint() {
    sprintAction.StartLifetime(Random().Range(SPRINT_DURATION_MIN, SPRINT_DURATION_MAX));
    sprintCooldownAction.StartLifetime(Random().Range(SPRINT_COOLDOWN_MIN, SPRINT_COOLDOWN_MAX));
}

bool AiActorController::FindCover() {
    return FindCoverAtPoint(actor->Position());
}

bool AiActorController::FindCoverAtPoint(Vector3 point) {
    LeaveCover();
    cover = CoverManager::instance->ClosestVacant(point);
    CancelPath();
    if (cover)
        TakeCover();
    else
        Goto(point);
    return cover;
}

bool AiActorController::FindCoverTowards(Vector3 direction) {
    LeaveCover();
    cover = CoverManager::instance->ClosestVacantCoveringDirection(Object().Position(), direction);
    if (cover) TakeCover();
    return cover;
}

void AiActorController::TakeCover() {
    // The answer to an earlier request would lead somewhere else first, and from there straight to the cover point.
    seeker->CancelRequest();
    calculatingPath = false;
    cover->taken = true;
    Goto(cover->Object().Position());
    StartSprint();
}

void AiActorController::LeaveCover() {
    inCover = false;
    if (cover) cover->taken = false;
    cover = nullptr;
}

}  // namespace anvil
