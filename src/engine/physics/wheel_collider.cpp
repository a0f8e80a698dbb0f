#include "engine/physics/wheel_collider.h"

#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/row_constraint.h"
#include "engine/physics/detail/world.h"
#include "engine/physics/physics.h"
#include "engine/scene/time.h"

namespace anvil {
namespace {

using physics::FromBullet;
using physics::ToBullet;

constexpr float STEP = Time::FIXED_STEP;
/// Ground that leans more than about 60 degrees against the wheel is a wall to it.
constexpr float MIN_GROUND_ALIGNMENT = 0.5f;
/// Metres a second at which the bump stop lifts a wheel out of the ground; more would launch the vehicle off a kerb.
constexpr float MAX_LIFT_SPEED = 0.7f;
/// A landing presses a tyre down many times harder than it can make use of.
constexpr float MAX_GRIP_LOAD = 2;
constexpr float FREE_SPIN_LOSS = 0.5f;
constexpr float HOLDING_SPEED = 1.5f;

float Finite(float value) {
    return std::isfinite(value) ? value : 0;
}

}  // namespace

float WheelCollider::Rpm() const {
    return spinSpeed * 60 / (2 * PI);
}

Vector3 WheelCollider::WorldPosition() const {
    return Object().Position() + Object().Up() * rise;
}

Quaternion WheelCollider::WorldRotation() const {
    return Object().Rotation() * Quaternion::Euler(spinAngle, Finite(steerAngle), 0);
}

void WheelCollider::Prepare() {
    if (!body) body = Object().GetInParents<Rigidbody>();
    if (!body) return;
    const float motor = Finite(motorTorque);
    const bool released = brakeTorque < std::exchange(lastBrakeTorque, brakeTorque);
    if (motor != 0 || released) body->WakeUp();
    physics::RowConstraint* rows = BeginRows(*body, nullptr);
    const Vector3 hub = Object().Position();
    const Vector3 hubMove = hub - std::exchange(lastHub, hub);
    if (!rows && !body->IsKinematic()) {
        spinSpeed = 0;
        return;
    }
    spinAngle = Repeat(spinAngle + spinSpeed * RAD_TO_DEG * STEP, 360);

    const Vector3 up = Object().Up();
    const float droop = restLoad / spring;
    const float headroom = suspensionTravel + radius;
    const auto ground = physics::World::Get().index.CastNearest(
        physics::Convex::Sphere(ToBullet(hub + up * headroom), 0), ToBullet(-up), headroom + droop + radius,
        physics::ColliderIndex::Filter::Scenery(Physics::LayersCollidingWith(Object().Layer())));
    grounded = ground && Dot(FromBullet(ground->touch.normal), up) > MIN_GROUND_ALIGNMENT;
    if (!grounded) {
        rise = -droop;
        spinSpeed = brakeTorque > 0 ? 0 : spinSpeed * (1 - FREE_SPIN_LOSS * STEP);
        return;
    }

    const Vector3 normal = FromBullet(ground->touch.normal);
    const Vector3 heading = Object().Rotation() * Quaternion::Euler(0, Finite(steerAngle), 0) * Vector3::FORWARD;
    const Vector3 forward = ProjectOnPlane(heading, normal).Normalized();
    const btVector3& point = ground->touch.point;
    // The wheels of a vehicle that is moved from outside still roll and follow the ground.
    const Vector3 velocity = rows ? body->PointVelocity(FromBullet(point)) : hubMove / STEP;
    const float compression = headroom + radius - ground->touch.distance;
    rise = Min(compression, suspensionTravel);
    spinSpeed = Dot(velocity, forward) / radius;
    if (!rows) return;

    // The spring pushes at least; the bump stop adds whatever it takes to stay within the travel.
    const float load = Max(restLoad + spring * rise - damper * Dot(velocity, normal), 0);
    const float stopSpeed = Min((compression - suspensionTravel) / STEP, MAX_LIFT_SPEED);
    rows->AddLinear(ToBullet(normal), point, point, stopSpeed, {.least = load * STEP});

    // The tyre tries to stand still, with what the brakes allow on either side of the motor's push.
    const float pressure = Min(load, restLoad * MAX_GRIP_LOAD) * STEP;
    const float grip = pressure * forwardFriction.grip * forwardFriction.stiffness;
    const float push = motor / radius * STEP;
    const bool halted = motor == 0 && std::abs(spinSpeed) * radius < HOLDING_SPEED;
    const float resistance = (halted ? holdingTorque : 0) + Max(Finite(brakeTorque), 0) * brakeLeverage +
                             rollingResistance + dampingRate * std::abs(spinSpeed);
    const float hold = resistance / radius * STEP;
    rows->AddLinear(ToBullet(forward), point, point, 0,
                    {Clamp(push - hold, -grip, grip), Clamp(push + hold, -grip, grip)});
    const float sideGrip = pressure * sidewaysFriction.grip * sidewaysFriction.stiffness;
    rows->AddLinear(ToBullet(Cross(normal, forward)), point, point, 0, {-sideGrip, sideGrip});
}

}  // namespace anvil
