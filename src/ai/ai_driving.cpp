#include <algorithm>

#include "actors/actor.h"
#include "actors/actor_manager.h"
#include "ai/ai_actor_controller.h"
#include "ai/pathfinding_manager.h"
#include "ai/squad.h"
#include "engine/core.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "foundation/geometry.h"
#include "foundation/kind.h"
#include "foundation/on_foot.h"
#include "vehicles/boat.h"
#include "vehicles/tank.h"
#include "vehicles/water_level.h"

namespace anvil {
namespace {

/// A steering point this close to the waypoint has reached it.
constexpr float STEERING_POINT_REACH = 0.2f;
/// Forward speed below which a blocked vehicle creeps on instead of braking.
constexpr float CREEP_SPEED = 0.1f;

/// Of the top speed, before the sharpest bend.
constexpr float CAR_HAIRPIN_SPEED_SHARE = 0.15f;
constexpr float CAR_OVERSPEED = 1.1f;
constexpr float CAR_MAX_THROTTLE = 0.8f;
constexpr float CAR_REVERSE_THROTTLE = -0.7f;
constexpr float TANK_REVERSE_THROTTLE = 0.5f;

constexpr float TAKEOFF_LIFT = 0.5f;
constexpr float GROUND_PROBE_RADIUS = 1;
constexpr float GROUND_PROBE_RISE = 10;
constexpr float GROUND_PROBE_LENGTH = 999;
/// The helicopter tilts fully toward a point that is at least this far away.
constexpr float FULL_TILT_DISTANCE = 50;
/// This far below its cruise height it climbs level.
constexpr float CLIMB_FIRST_HEIGHT = 5;
constexpr float ATTACK_GAIN = 2.5f;
/// Control input for each degree of error, each radian a second of turn, and each metre too high.
constexpr float YAW_GAIN = 0.01f;
constexpr float TILT_GAIN = 0.1f;
constexpr float TILT_DAMPING = 2;
constexpr float DESCENT_GAIN = 0.01f;

/// A boat runs at any speed in water this deep. Shallower water, down to what floats the hull, it enters only where
/// it lands and where it lies moored, and leaves for deeper.
constexpr float BOAT_SAFE_DEPTH = WaterLevel::WADING_DEPTH;
/// How far ahead a boat feels for shallows: the way it covers in this many seconds, within bounds. At full speed that
/// is about as far as it runs on with the throttle shut.
constexpr float BOAT_FEELER_TIME = 1.8f;
constexpr float BOAT_FEELER_MIN = 6;
constexpr float BOAT_FEELER_MAX = 24;
/// Leaving shallows, a boat heads only where the water is at least this much deeper than where she lies.
constexpr float BOAT_DEEPENING = 0.1f;
/// Headings tried, in degrees off the one wanted, nearest first.
constexpr float BOAT_FEELER_ANGLES[] = {0, 25, -25, 50, -50, 80, -80, 120, -120};
/// Shallows this far to either side of the hull's middle make a narrow channel (`BOAT_NARROWS_SPEED`).
constexpr float BOAT_NARROWS_REACH = 4;
/// Between soundings along a way across open water, and the most soundings taken.
constexpr float OPEN_WATER_SPACING = 4;
constexpr int MAX_OPEN_WATER_SOUNDINGS = 16;

/// Another boat lies this near a point: no boat runs into her there, nor lands on top of her.
constexpr float BOAT_BERTH = 4;
/// How far along the shore beside a landing taken by another boat one looks for a free one, on either side.
constexpr float BERTH_STEP = 2 * BOAT_BERTH;
constexpr int BERTHS_A_SIDE = 3;

float DepthAt(Vector3 point) {
    return WaterLevel::Sound(point).depth;
}

/// Other than `own`, lying within `BOAT_BERTH` of the point.
bool BoatAt(Vector3 point, const Vehicle& own) {
    if (!ActorManager::instance) return false;
    return std::ranges::any_of(ActorManager::instance->vehicles, [&](const Ref<Vehicle>& other) {
        return other && other.Get() != &own && Is<Boat>(*other) &&
               Distance(Extensions::ToGround(other->Object().Position()), Extensions::ToGround(point)) < BOAT_BERTH;
    });
}

/// Another boat lies where this one's bow would be a hull's length on.
bool BoatAcrossTheBow(const Vehicle& boat) {
    const Vector3 forward = Extensions::ToGround(boat.Object().Forward()).Normalized();
    return BoatAt(boat.Object().Position() + forward * BOAT_BERTH, boat);
}

bool OpenWaterBetween(Vector3 from, Vector3 to, float least) {
    const int soundings =
        Min(MAX_OPEN_WATER_SOUNDINGS,
            CeilToInt(Distance(Extensions::ToGround(from), Extensions::ToGround(to)) / OPEN_WATER_SPACING));
    for (int i = 1; i <= soundings; ++i)
        if (DepthAt(Lerp(from, to, static_cast<float>(i) / static_cast<float>(soundings))) < least) return false;
    return true;
}

/// Where a boat heads, how far the water ahead is open, and whether shallows lie close beside it.
struct Course {
    Vector3 heading;
    /// Infinite where it is open as far as the boat feels.
    float open = 0;
    bool narrow = false;
};

/// Of the headings near the one wanted, the nearest along which the water stays open for `reach`, or failing that
/// for half of it; else the one toward the deepest water.
Course FeelForWater(const Vehicle& boat, Vector3 wanted, float reach, float depth) {
    const Vector3 position = boat.Object().Position();
    // Deep water, or deeper than where the boat lies already, as when she leaves a mooring in the shallows.
    const float least = Min(BOAT_SAFE_DEPTH, depth + BOAT_DEEPENING);
    const auto opens = [&](Vector3 heading, float distance) {
        const Vector3 far = position + heading * distance, near = position + heading * (distance / 2);
        return DepthAt(far) >= least && DepthAt(near) >= least && !BoatAt(far, boat) && !BoatAt(near, boat);
    };
    Course course{.heading = wanted};
    for (const float distance : {reach, reach / 2}) {
        for (const float angle : BOAT_FEELER_ANGLES) {
            const Vector3 heading = Quaternion::Euler(0, angle, 0) * wanted;
            if (!opens(heading, distance)) continue;
            course.heading = heading;
            course.open = distance == reach ? INFINITE : distance;
            break;
        }
        if (course.open > 0) break;
    }
    if (course.open == 0) {
        float deepest = -INFINITE;
        for (const float angle : BOAT_FEELER_ANGLES) {
            const Vector3 heading = Quaternion::Euler(0, angle, 0) * wanted;
            if (const float found = DepthAt(position + heading * (reach / 2)); found > deepest)
                std::tie(deepest, course.heading) = std::pair(found, heading);
        }
    }
    const Vector3 side = Cross(Vector3::UP, course.heading) * BOAT_NARROWS_REACH;
    course.narrow = DepthAt(position + side) < BOAT_SAFE_DEPTH || DepthAt(position - side) < BOAT_SAFE_DEPTH;
    return course;
}

/// Along the shore from a landing, nearest first, a landing of its own that no other boat lies at.
std::optional<Vector3> FreeBerthBeside(Vector3 landing, Vector3 approach, const Vehicle& boat) {
    const Vector3 along = Cross(Vector3::UP, approach).Normalized() * BERTH_STEP;
    for (int step = 1; step <= BERTHS_A_SIDE; ++step) {
        for (const float side : {1.0f, -1.0f}) {
            const Vector3 offshore = landing - approach.Normalized() * BERTH_STEP + along * (side * step);
            if (DepthAt(offshore) < BOAT_SAFE_DEPTH) continue;
            const Vector3 berth =
                PathfindingManager::ShallowsToward(offshore, offshore + approach.Normalized() * (2 * BERTH_STEP));
            if (!BoatAt(berth, boat) && PathfindingManager::IsLanding(berth)) return berth;
        }
    }
    return std::nullopt;
}

float Reach(float minDistance, float speedGain, const Vehicle& vehicle) {
    return Max(minDistance, vehicle.Velocity().Length() * speedGain);
}

float HeightAboveGround(Vector3 position, Vector3 velocity) {
    const Vector3 probe =
        position + velocity * AiConstants::HELICOPTER_HEIGHT_EXTRAPOLATION_TIME + Vector3::UP * GROUND_PROBE_RISE;
    const auto ground = Physics::SphereCast({probe, Vector3::DOWN}, GROUND_PROBE_RADIUS, GROUND_PROBE_LENGTH,
                                            AiConstants::GROUND_LAYER_MASK);
    return ground ? ground->distance : position.y;
}

}  // namespace

Vector3 AiActorController::GetProjectedDrivingTarget(float minDistance, float speedGain, const Vehicle& vehicle) {
    const Vector3 corner = path->vectorPath[waypoint];
    const Vector3 along = (corner - lastWaypoint).Normalized();
    if (along == Vector3::ZERO) {
        NextWaypoint();
        return lastWaypoint;
    }
    const Vector3 probe = vehicle.Object().Position() + along * Reach(minDistance, speedGain, vehicle);
    const Vector3 steeringPoint = SMath::LineSegmentVsPointClosest(lastWaypoint, corner, probe);
    if (Distance(steeringPoint, corner) < STEERING_POINT_REACH) NextWaypoint();
    return steeringPoint;
}

Vector3 AiActorController::GetFutureProjectedDrivingTarget(float minDistance, float speedGain,
                                                           const Vehicle& vehicle) const {
    const Vector3 corner = path->vectorPath[waypoint];
    if (LastWaypoint()) return corner;
    const float spare = Max(0, Reach(minDistance, speedGain, vehicle) - Distance(vehicle.Object().Position(), corner));
    return corner + GetUpcomingBetweenWaypointsDelta().Normalized() * spare;
}

Vector2 AiActorController::CarInput() {
    const Vehicle* vehicle = RiddenVehicle();
    if (!hasPath || !vehicle) return {};
    if (waitForPlayer) return {0, -vehicle->LocalVelocity().z};
    return Is<Tank>(*vehicle) ? GetTankInput() : GetCarInput();
}

Vector2 AiActorController::SteerAroundBlocker(const Vehicle& vehicle) const {
    const float steering =
        Sign(vehicle.Object().InverseTransformPoint(blockerPosition).x) * VEHICLE_BLOCK_AVOID_MULTIPLIER;
    return vehicle.LocalVelocity().z > CREEP_SPEED ? Vector2(-steering, -1) : Vector2(steering, 1);
}

Vector2 AiActorController::GetCarInput() {
    const Vehicle& car = *RiddenVehicle();
    if (blockerAhead) return SteerAroundBlocker(car);

    const Vector3 position = car.Object().Position();
    const Vector3 toSteeringPoint = Extensions::ToGround(
        GetProjectedDrivingTarget(CAR_PROJECTED_DRIVING_MIN_DISTANCE, CAR_PROJECTED_DRIVING_SPEED_GAIN, car) -
        position);
    const Vector3 toLookAhead =
        Extensions::ToGround(GetFutureProjectedDrivingTarget(CAR_PREDICTION_PROJECTED_DRIVING_MIN_DISTANCE,
                                                             CAR_PREDICTION_PROJECTED_DRIVING_SPEED_GAIN, car) -
                             position);

    const float straightness = Clamp01(Dot(toLookAhead.Normalized(), toSteeringPoint.Normalized()));
    const float cruiseSpeed =
        Lerp(CAR_HAIRPIN_SPEED_SHARE, 1, straightness * Square(straightness)) * CAR_TARGET_MAX_SPEED;
    const float targetSpeed = forceAntiStuckReverse ? CAR_REVERSE_SPEED : cruiseSpeed;
    const float speed = car.Velocity().Length();
    const float push = speed > CAR_OVERSPEED * targetSpeed ? -1 : Clamp01(targetSpeed - speed);

    float throttle = Clamp(push * Sign(Dot(toSteeringPoint, Object().Forward())), -1, CAR_MAX_THROTTLE);
    if (forceAntiStuckReverse)
        throttle = CAR_REVERSE_THROTTLE;
    else if (!canTurnCarTowardsWaypoint)
        throttle = std::abs(throttle);

    const float forwardSpeed = car.LocalVelocity().z;
    const float offset = Dot(toSteeringPoint, Object().Right());
    const float steering =
        Clamp(offset * CAR_TURN_MULTIPLIER / (std::abs(forwardSpeed) + 1), -1, 1) * Sign(forwardSpeed);

    const float alignment =
        std::abs(Dot(toSteeringPoint.Normalized(), Extensions::ToGround(car.Object().Forward()).Normalized()));
    return {steering * Lerp(1, CAR_TURNING_SPEED_MULTIPLIER, alignment),
            throttle * Lerp(CAR_DRIVING_FORWARD_TURN_MULTIPLIER, 1, alignment)};
}

Vector2 AiActorController::GetTankInput() {
    const Vehicle& tank = *RiddenVehicle();
    if (blockerAhead) return SteerAroundBlocker(tank);
    const Vector3 delta = GetWaypointDeltaBlockable();
    if (delta == Vector3::ZERO) return {};

    const Vector3 steeringPoint =
        GetProjectedDrivingTarget(TANK_PROJECTED_DRIVING_MIN_DISTANCE, TANK_PROJECTED_DRIVING_SPEED_GAIN, tank);
    const Vector3 local =
        Object().InverseTransformDirection(Extensions::ToGround(steeringPoint - tank.Object().Position()));
    const bool inLine = std::abs(local.z) > std::abs(local.x);
    if (forceAntiStuckReverse && inLine && delta.Length() > WAYPOINT_COMPLETE_DISTANCE_VEHICLE)
        return {0, Sign(-local.z) * TANK_REVERSE_THROTTLE};
    return {Clamp(local.x, -1, 1), inLine ? Sign(local.z) : 0};
}

Vector2 AiActorController::BoatInput() {
    const Vehicle* boat = RiddenVehicle();
    if (!boat) return {};
    // Reaching the last waypoint lands the boat.
    const Vector3 delta =
        hasPath && !landed && !forceAntiStuckReverse ? Extensions::ToGround(GetWaypointDeltaBlockable()) : Vector3();
    if (landed) return {0, Clamp(-boat->LocalVelocity().z * BOAT_SPEED_GAIN, -1, BOAT_HOLDING_THROTTLE)};
    if (!hasPath) return {};
    const Vector3 position = boat->Object().Position();
    if (forceAntiStuckReverse) {
        // Turning for the waypoint as she backs off, since a bow run into a bank or another hull cannot swing.
        const Vector3 toCorner = Extensions::ToGround(path->vectorPath[waypoint] - position).Normalized();
        return {Clamp(Dot(toCorner, Object().Right()), -1, 1), BOAT_REVERSE_THROTTLE};
    }
    if (delta == Vector3::ZERO) return {};
    const float depth = WaterLevel::Sound(position).depth;
    const float speed = boat->Velocity().Length();
    if (LastWaypoint() && delta.Length() < BOAT_LANDING_APPROACH &&
        OnFoot::WithinReach(position, MAX_ENTER_SEAT_DISTANCE) && depth < BOAT_LANDING_DEPTH) {
        NextWaypoint();
        return BoatInput();
    }
    if (!berthSought && LastWaypoint() && delta.Length() < BOAT_LANDING_APPROACH &&
        BoatAt(path->vectorPath.back(), *boat)) {
        // Another boat lies at the landing: beside her, where soldiers wade ashore as well.
        berthSought = true;
        if (const auto berth = FreeBerthBeside(path->vectorPath.back(), delta, *boat)) path->vectorPath.back() = *berth;
    }
    const Vector3 corner = path->vectorPath[waypoint];
    // Back toward the leg and along it, rather than straight for its end from wherever the boat was pushed: the leg
    // runs over water that the boats' graph knows to be open.
    const float reach = Clamp(speed * BOAT_FEELER_TIME, BOAT_FEELER_MIN, BOAT_FEELER_MAX);
    const Vector3 along = Extensions::ToGround(corner - lastWaypoint).Normalized();
    const Vector3 steeringPoint =
        LastWaypoint() || along == Vector3::ZERO
            ? corner
            : SMath::LineSegmentVsPointClosest(lastWaypoint, corner, position + along * reach);
    const Vector3 toSteeringPoint = Extensions::ToGround(steeringPoint - position);
    const Vector3 wanted =
        toSteeringPoint.Length() > BOAT_FEELER_MIN ? toSteeringPoint.Normalized() : delta.Normalized();
    const Course course = FeelForWater(*boat, wanted, LastWaypoint() ? Min(reach, delta.Length()) : reach, depth);

    const Vector3 direction = course.heading;
    const float ahead = Dot(direction, Object().Forward());
    const float steering = Clamp(Dot(direction, Object().Right()), -1, 1);
    // The circle through the waypoint, along the present heading, is as tight as the boat can turn at this speed.
    const float towardCorner = Dot(delta.Normalized(), Object().Forward());
    const float abeam = towardCorner > 0 ? std::sqrt(Max(0, 1 - Square(towardCorner))) : 1;
    float wantedSpeed = abeam > 0 ? BOAT_TURN_RATE * delta.Length() / (2 * abeam) : INFINITE;
    if (!LastWaypoint() && wantedSpeed < speed &&
        OpenWaterBetween(position, path->vectorPath[waypoint + 1], Min(depth, BOAT_SAFE_DEPTH))) {
        // A point it would circle: on to the next, as it would after passing close by, where the water between is open.
        NextWaypoint();
        return BoatInput();
    }
    // Slowing for the landing already on the leg before it, whose corner may lie only a few metres off.
    if (waypoint + 2 >= std::ssize(path->vectorPath)) {
        const float wayLeft = delta.Length() + Distance(Extensions::ToGround(path->vectorPath.back()),
                                                        Extensions::ToGround(path->vectorPath[waypoint]));
        wantedSpeed = Min(wantedSpeed, wayLeft * BOAT_LANDING_SLOWING);
    }
    // Slow where shallows lie close ahead or beside the hull, so that it can stop or turn before running aground.
    wantedSpeed = Min(wantedSpeed, course.open * BOAT_LANDING_SLOWING);
    if (course.narrow) wantedSpeed = Min(wantedSpeed, BOAT_NARROWS_SPEED);
    if (depth < BOAT_SAFE_DEPTH) wantedSpeed = Min(wantedSpeed, BOAT_SHALLOWS_SPEED);
    wantedSpeed = Max(wantedSpeed, BOAT_MIN_SPEED);
    float throttle = ahead < 0 ? Clamp(ahead, -1, 0) : Clamp((wantedSpeed - speed) * BOAT_SPEED_GAIN, -1, 1);
    if (BoatAcrossTheBow(*boat)) throttle = Min(throttle, BOAT_CLEARING_THROTTLE);
    return {steering, throttle};
}

float AiActorController::Heading(Vector3 root, Vector3 point) {
    return 90 - SMath::Bearing(point - root);
}

Vector4 AiActorController::HelicopterInput() {
    const Vehicle* helicopter = RiddenVehicle();
    if (!helicopter) return {};
    if ((squad && !squad->AllSeated()) || !helicopterTakeoffAction.TrueDone())
        return {0, Lerp(-1, TAKEOFF_LIFT, helicopterTakeoffAction.Ratio()), 0, 0};

    const SceneObject& body = helicopter->Object();
    const Vector3 position = body.Position();
    const Vector3 forward = Extensions::ToGround(body.Forward()).Normalized();
    const Vector3 right(forward.z, 0, -forward.x);
    const bool attacking = target && !helicopterAttackAction.TrueDone();
    Vector3 aimPoint = hasFlightTarget ? flightTargetPosition : position + forward;
    if (attacking) aimPoint = target->CenterPosition() + WeaponLead();
    const Vector3 toAimPoint = Extensions::ToGround(aimPoint - position);

    const float heightError = helicopterTargetFlightHeight - HeightAboveGround(position, helicopter->Velocity());
    const auto tiltAlong = [&](Vector3 axis) {
        return heightError > CLIMB_FIRST_HEIGHT ? 0 : Clamp(Dot(toAimPoint, axis) / FULL_TILT_DISTANCE, -1, 1);
    };
    const float wantedRoll = tiltAlong(right) * -HELICOPTER_MAX_ROLL;
    const float wantedPitch = attacking ? -std::atan2(aimPoint.y - position.y, toAimPoint.Length()) * RAD_TO_DEG
                                        : tiltAlong(forward) * HELICOPTER_MAX_PITCH;

    const Vector3 tilt = body.LocalEulerAngles();
    const float yawError = DeltaAngle(body.EulerAngles().y, Heading(position, aimPoint));
    const Vector3 turning = body.InverseTransformDirection(helicopter->rigidbody->AngularVelocity());
    const float gain = attacking ? ATTACK_GAIN : 1;
    return {yawError * gain * YAW_GAIN - turning.y, heightError * (heightError > 0 ? 1 : DESCENT_GAIN),
            DeltaAngle(wantedRoll, tilt.z) * gain * TILT_GAIN + turning.z * TILT_DAMPING,
            DeltaAngle(tilt.x, wantedPitch) * gain * TILT_GAIN - turning.x * TILT_DAMPING};
}

}  // namespace anvil
