/*
 * Turns the current path, or a flight target, into control input for the vehicle that the bot
 * drives. Cars and tanks steer for a point sliding along the current leg, boats also feel for
 * depth and other hulls, and helicopters balance heading, height and tilt. Asking for input is not
 * a pure query: it can advance the waypoint, finish the path or land the boat, so the order of the
 * calls within a method matters. `blockerAhead`, `waitForPlayer` and `forceAntiStuckReverse`
 * override normal steering on the ground.
 */
#include <algorithm>

#include "actors/actor.h"
#include "ai/ai_actor_controller.h"
#include "ai/squad.h"
#include "ai/water_soundings.h"
#include "engine/core.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "foundation/geometry.h"
#include "foundation/kind.h"
#include "foundation/on_foot.h"
#include "vehicles/tank.h"

namespace anvil {
namespace {

/// A steering point this close to the waypoint has reached it.
constexpr float STEERING_POINT_REACH = 0.2f;
/// Forward speed below which a blocked vehicle creeps on instead of braking.
constexpr float CREEP_SPEED = 0.1f;

/// Of the top speed, before the sharpest bend.
constexpr float CAR_HAIRPIN_SPEED_SHARE = 0.15f;
// Between the target speed and 1.1 times it the car coasts; above that it brakes.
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

// How far ahead to steer, growing with speed. With a minimum of 5 and a gain of 0.5, a speed of 20
// gives 10, while a speed of 4 gives the minimum.
float Reach(float minDistance, float speedGain, const Vehicle& vehicle) {
    return Max(minDistance, vehicle.Velocity().Length() * speedGain);
}

// Probes from where the helicopter will shortly be, so that rising ground is noticed early. The
// distance counts from the raised start of the probe. Where no ground is hit, the altitude itself
// stands in.
float HeightAboveGround(Vector3 position, Vector3 velocity) {
    const Vector3 probe =
        position + velocity * AiConstants::HELICOPTER_HEIGHT_EXTRAPOLATION_TIME + Vector3::UP * GROUND_PROBE_RISE;
    const auto ground = Physics::SphereCast({probe, Vector3::DOWN}, GROUND_PROBE_RADIUS, GROUND_PROBE_LENGTH,
                                            AiConstants::GROUND_LAYER_MASK);
    return ground ? ground->distance : position.y;
}

}  // namespace

// Looks ahead of the vehicle in the direction of the leg and takes the nearest point on the leg.
// On a leg from z = 0 to z = 30, a car at x = 4, z = 10 with a reach of 8 steers for x = 0, z =
// 18, which draws it back to the line. It may advance the waypoint or end the path, yet still
// returns a point on the leg just finished.
Vector3 AiActorController::GetProjectedDrivingTarget(float minDistance, float speedGain, const Vehicle& vehicle) {
    const Vector3 corner = path->vectorPath[waypoint];
    const Vector3 along = (corner - lastWaypoint).Normalized();
    // A leg of no length has no direction to look along; NextWaypoint makes its corner the
    // `lastWaypoint` returned here.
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
    // The part of the reach left over beyond the corner is laid along the next leg: with a reach
    // of 20 and the corner 12 away, the point lies 8 past it. While the corner is farther than the
    // reach, the point is the corner itself.
    const float spare = Max(0, Reach(minDistance, speedGain, vehicle) - Distance(vehicle.Object().Position(), corner));
    return corner + GetUpcomingBetweenWaypointsDelta().Normalized() * spare;
}

// Returns steering in x and throttle in y. Waiting for a player comes before everything else; the
// throttle then opposes the present speed and falls to zero as the vehicle stops.
Vector2 AiActorController::CarInput() {
    const Vehicle* vehicle = RiddenVehicle();
    if (!hasPath || !vehicle) return {};
    if (waitForPlayer) return {0, -vehicle->LocalVelocity().z};
    return Is<Tank>(*vehicle) ? GetTankInput() : GetCarInput();
}

// The blocker's side is its x in the vehicle's own frame. Steering and throttle change sign
// together at CREEP_SPEED.
Vector2 AiActorController::SteerAroundBlocker(const Vehicle& vehicle) const {
    const float steering =
        Sign(vehicle.Object().InverseTransformPoint(blockerPosition).x) * VEHICLE_BLOCK_AVOID_MULTIPLIER;
    return vehicle.LocalVelocity().z > CREEP_SPEED ? Vector2(-steering, -1) : Vector2(steering, 1);
}

Vector2 AiActorController::GetCarInput() {
    const Vehicle& car = *RiddenVehicle();
    if (blockerAhead) return SteerAroundBlocker(car);

    const Vector3 position = car.Object().Position();
    // This call comes first because it may advance the waypoint, from which the look-ahead point
    // below is then taken.
    const Vector3 toSteeringPoint = Extensions::ToGround(
        GetProjectedDrivingTarget(CAR_PROJECTED_DRIVING_MIN_DISTANCE, CAR_PROJECTED_DRIVING_SPEED_GAIN, car) -
        position);
    const Vector3 toLookAhead =
        Extensions::ToGround(GetFutureProjectedDrivingTarget(CAR_PREDICTION_PROJECTED_DRIVING_MIN_DISTANCE,
                                                             CAR_PREDICTION_PROJECTED_DRIVING_SPEED_GAIN, car) -
                             position);

    const float straightness = Clamp01(Dot(toLookAhead.Normalized(), toSteeringPoint.Normalized()));
    // The cube of the straightness slows the car early. A bend of 60 degrees gives 0.5 cubed =
    // 0.125, so 0.15 + 0.85 * 0.125, about 26% of top speed; from 90 degrees on it is 15%.
    const float cruiseSpeed =
        Lerp(CAR_HAIRPIN_SPEED_SHARE, 1, straightness * Square(straightness)) * CAR_TARGET_MAX_SPEED;
    const float targetSpeed = forceAntiStuckReverse ? CAR_REVERSE_SPEED : cruiseSpeed;
    const float speed = car.Velocity().Length();
    // For a target speed of 10, a speed of 9.5 gives 0.5, 10.5 gives 0 and 11.5 gives -1.
    const float push = speed > CAR_OVERSPEED * targetSpeed ? -1 : Clamp01(targetSpeed - speed);

    // A steering point behind the car turns a push of 0.5 into -0.5, so the car backs toward it.
    float throttle = Clamp(push * Sign(Dot(toSteeringPoint, Object().Forward())), -1, CAR_MAX_THROTTLE);
    if (forceAntiStuckReverse)
        throttle = CAR_REVERSE_THROTTLE;
    else if (!canTurnCarTowardsWaypoint)
        throttle = std::abs(throttle);

    const float forwardSpeed = car.LocalVelocity().z;
    const float offset = Dot(toSteeringPoint, Object().Right());
    // The same offset steers less at speed: if offset times multiplier is 5, the result is 1 at
    // speed 4 and 0.25 at speed 19. Rolling backward swaps the sides, since the wheels then turn
    // the car the other way.
    const float steering =
        Clamp(offset * CAR_TURN_MULTIPLIER / (std::abs(forwardSpeed) + 1), -1, 1) * Sign(forwardSpeed);

    // 1 when the point lies straight ahead or astern, 0 when it is square to the car. The return
    // value blends both inputs by it, so full throttle is kept for the straight.
    const float alignment =
        std::abs(Dot(toSteeringPoint.Normalized(), Extensions::ToGround(car.Object().Forward()).Normalized()));
    return {steering * Lerp(1, CAR_TURNING_SPEED_MULTIPLIER, alignment),
            throttle * Lerp(CAR_DRIVING_FORWARD_TURN_MULTIPLIER, 1, alignment)};
}

Vector2 AiActorController::GetTankInput() {
    const Vehicle& tank = *RiddenVehicle();
    if (blockerAhead) return SteerAroundBlocker(tank);
    // Also completes waypoints within reach, which is why it precedes the choice of the steering
    // point.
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

// Runs from the most settled state to the least: landed, without a path, backing off, then under
// way. Two branches advance the waypoint and call the method again; each uses up a waypoint or
// lands the boat, so the recursion ends.
Vector2 AiActorController::BoatInput() {
    const Vehicle* boat = RiddenVehicle();
    if (!boat) return {};
    // Reaching the last waypoint lands the boat.
    const Vector3 delta =
        hasPath && !landed && !forceAntiStuckReverse ? Extensions::ToGround(GetWaypointDeltaBlockable()) : Vector3();
    // Holds her against drift by opposing the forward speed, with less power allowed ahead than
    // astern if BOAT_HOLDING_THROTTLE is below 1.
    if (landed) return {0, Clamp(-boat->LocalVelocity().z * BOAT_SPEED_GAIN, -1, BOAT_HOLDING_THROTTLE)};
    if (!hasPath) return {};
    const Vector3 position = boat->Object().Position();
    if (forceAntiStuckReverse) {
        // Turning for the waypoint as she backs off, since a bow run into a bank or another hull cannot swing.
        const Vector3 toCorner = Extensions::ToGround(path->vectorPath[waypoint] - position).Normalized();
        return {Clamp(Dot(toCorner, Object().Right()), -1, 1), BOAT_REVERSE_THROTTLE};
    }
    // Also the case with a blocker ahead, for which the delta is zero: she idles until the way is
    // clear.
    if (delta == Vector3::ZERO) return {};
    const BattleWaters waters(*boat);
    const WaterSoundings soundings(waters);
    const float depth = soundings.Depth(position);
    const float speed = boat->Velocity().Length();
    if (LastWaypoint() && delta.Length() < BOAT_LANDING_APPROACH &&
        OnFoot::WithinReach(position, MAX_ENTER_SEAT_DISTANCE) && depth < BOAT_LANDING_DEPTH) {
        // Ends the path early, since the water here is already shallow enough to wade. PathDone
        // sets `landed`, so the second call takes the holding branch.
        NextWaypoint();
        return BoatInput();
    }
    if (!berthSought && LastWaypoint() && delta.Length() < BOAT_LANDING_APPROACH &&
        soundings.BoatAt(path->vectorPath.back())) {
        // Another boat lies at the landing: beside her, where soldiers wade ashore as well.
        berthSought = true;
        if (const auto berth = soundings.FreeBerthBeside(path->vectorPath.back(), delta))
            path->vectorPath.back() = *berth;
    }
    const Vector3 corner = path->vectorPath[waypoint];
    // Back toward the leg and along it, rather than straight for its end from wherever the boat was pushed: the leg
    // runs over water that the boats' graph knows to be open.
    const float reach = soundings.FeelerReach(speed);
    const Vector3 along = Extensions::ToGround(corner - lastWaypoint).Normalized();
    const Vector3 steeringPoint =
        LastWaypoint() || along == Vector3::ZERO
            ? corner
            : SMath::LineSegmentVsPointClosest(lastWaypoint, corner, position + along * reach);
    const Vector3 toSteeringPoint = Extensions::ToGround(steeringPoint - position);
    // A steering point almost under the hull gives an erratic direction, so the waypoint's own is
    // used.
    const Vector3 wanted =
        toSteeringPoint.Length() > soundings.settings.feelerMin ? toSteeringPoint.Normalized() : delta.Normalized();
    // On the last leg the feelers reach no farther than the landing, or the shore behind it would
    // count as an obstacle.
    const WaterSoundings::Course course =
        soundings.FeelAhead(position, wanted, LastWaypoint() ? Min(reach, delta.Length()) : reach, depth);

    const Vector3 direction = course.heading;
    const float ahead = Dot(direction, Object().Forward());
    const float steering = Clamp(Dot(direction, Object().Right()), -1, 1);
    // The circle through the waypoint, along the present heading, is as tight as the boat can turn at this speed.
    const float towardCorner = Dot(delta.Normalized(), Object().Forward());
    const float abeam = towardCorner > 0 ? std::sqrt(Max(0, 1 - Square(towardCorner))) : 1;
    // A circle touching the heading and passing through a point at distance d, off by angle a, has
    // the radius d / (2 sin a). At 20 metres and 30 degrees that is 20, so the speed is 20 times
    // the turn rate. Dead ahead there is no limit; a point behind counts as abeam.
    float wantedSpeed = abeam > 0 ? BOAT_TURN_RATE * delta.Length() / (2 * abeam) : INFINITE;
    if (!LastWaypoint() && wantedSpeed < speed &&
        soundings.OpenBetween(position, path->vectorPath[waypoint + 1], Min(depth, soundings.settings.safeDepth))) {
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
    if (depth < soundings.settings.safeDepth) wantedSpeed = Min(wantedSpeed, BOAT_SHALLOWS_SPEED);
    // Applied after all the limits, so that none of them can bring her to a halt short of the
    // landing.
    wantedSpeed = Max(wantedSpeed, BOAT_MIN_SPEED);
    // With the wanted course behind her, she goes astern while turning, harder the farther round
    // it lies.
    float throttle = ahead < 0 ? Clamp(ahead, -1, 0) : Clamp((wantedSpeed - speed) * BOAT_SPEED_GAIN, -1, 1);
    if (soundings.BoatAcrossTheBow(position, boat->Object().Forward()))
        throttle = Min(throttle, BOAT_CLEARING_THROTTLE);
    return {steering, throttle};
}

// Puts the bearing on the scale of the body's yaw, with which HelicopterInput compares it: 30
// becomes 60.
float AiActorController::Heading(Vector3 root, Vector3 point) {
    return 90 - SMath::Bearing(point - root);
}

// Returns yaw, lift, roll and pitch, in that order. Until the squad is seated and the takeoff
// action has run out, only lift is given, rising from -1 to TAKEOFF_LIFT.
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
    // Without a flight target the aim is one metre ahead, which keeps the present heading with
    // hardly any tilt.
    Vector3 aimPoint = hasFlightTarget ? flightTargetPosition : position + forward;
    if (attacking) aimPoint = target->CenterPosition() + WeaponLead();
    const Vector3 toAimPoint = Extensions::ToGround(aimPoint - position);

    const float heightError = helicopterTargetFlightHeight - HeightAboveGround(position, helicopter->Velocity());
    const auto tiltAlong = [&](Vector3 axis) {
        // While far too low it stays level, so that all lift goes into climbing. Otherwise a point
        // 25 metres along the axis asks for half the full tilt.
        return heightError > CLIMB_FIRST_HEIGHT ? 0 : Clamp(Dot(toAimPoint, axis) / FULL_TILT_DISTANCE, -1, 1);
    };
    const float wantedRoll = tiltAlong(right) * -HELICOPTER_MAX_ROLL;
    // In an attack the pitch points the nose at the target: 30 metres lower and 30 away gives 45
    // degrees nose down.
    const float wantedPitch = attacking ? -std::atan2(aimPoint.y - position.y, toAimPoint.Length()) * RAD_TO_DEG
                                        : tiltAlong(forward) * HELICOPTER_MAX_PITCH;

    const Vector3 tilt = body.LocalEulerAngles();
    const float yawError = DeltaAngle(body.EulerAngles().y, Heading(position, aimPoint));
    const Vector3 turning = body.InverseTransformDirection(helicopter->rigidbody->AngularVelocity());
    const float gain = attacking ? ATTACK_GAIN : 1;
    // Height is corrected unevenly: one metre too low asks for a lift of 1, one metre too high for
    // only -0.01, so it sinks gently. The turn rates, taken in the body's own frame, damp each
    // axis against swinging past its goal.
    return {yawError * gain * YAW_GAIN - turning.y, heightError * (heightError > 0 ? 1 : DESCENT_GAIN),
            DeltaAngle(wantedRoll, tilt.z) * gain * TILT_GAIN + turning.z * TILT_DAMPING,
            DeltaAngle(tilt.x, wantedPitch) * gain * TILT_GAIN - turning.x * TILT_DAMPING};
}

}  // namespace anvil
