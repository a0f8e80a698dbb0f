/*
 * Drives a tank from its driver's input, fits the tracks to the wheels and turns the tank into a
 * wreck. Each fixed step sets motor torque, brakes and friction on both wheel rows; each frame
 * reads the wheels back to tilt, lift and scroll the tracks. Die cuts the motors and brakes hard,
 * while Explode frees the tower and throws it and the hull a fixed step later.
 */
#include "vehicles/tank.h"

#include "actors/actor.h"
#include "actors/actor_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "engine/physics/joint.h"
#include "engine/physics/wheel_collider.h"
#include "player/environment/rendering_utilities.h"
#include "vehicles/vehicle_spawner.h"

namespace anvil {
namespace {

constexpr float IDLE_BRAKE_TORQUE = 3;
constexpr float WRECK_BRAKE_TORQUE = 100;
constexpr float IDLE_PITCH = 0.7f;
constexpr float PITCH_RATE = 0.4f;

/// The speed that the explosion gives: upwards, and the most in any direction on top of that.
struct Throw {
    float up;
    float scatter;

    // For the tower this is 25 upwards plus up to 6 in a random direction, so its vertical speed
    // lies between 19 and 31.
    Vector3 Draw() const { return Vector3::UP * up + Random().InsideUnitSphere() * scatter; }
};
constexpr Throw HULL_THROW{3, 2};
constexpr Throw TOWER_THROW{25, 6};
constexpr Throw TOWER_SPIN{0, 10};

void SetRow(const Tank::Wheels& wheels, float motorTorque, float brakeTorque, WheelFriction friction) {
    for (const Ref<WheelCollider>& wheel : wheels) {
        wheel->motorTorque = motorTorque;
        wheel->brakeTorque = brakeTorque;
        wheel->forwardFriction = friction;
    }
}

}  // namespace

void Tank::OnCreate() {
    Vehicle::OnCreate();
    rigidbody->SetCenterOfMass(rigidbody->CenterOfMass() + Vector3::DOWN * extraStability);
}

void Tank::OnFixedStep() {
    Vehicle::OnFixedStep();
    // A dead tank must skip this, or the next step would overwrite the wreck's brakes that Die has
    // set.
    if (!dead) UpdateMovement();
}

void Tank::UpdateMovement() {
    const bool manned = HasDriver() && !burning;
    const Vector2 input = manned ? Driver()->controller->CarInput() : Vector2::ZERO;
    const bool driven = input != Vector2::ZERO;
    const float targetPitch = manned ? Clamp01(std::abs(input.x) + IDLE_PITCH + std::abs(input.y)) : 0;
    // An idling engine aims at 0.7 and an input of 0.3 or more in all at the full 1. At 0.4 a
    // second, starting from 0 to idle takes 1.75 seconds.
    audio->pitch = enginePitch = MoveTowards(enginePitch, targetPitch, Time::FIXED_STEP * PITCH_RATE);

    // The first left wheel serves as the template: only the stiffness changes, and both rows
    // receive the result.
    WheelFriction friction = wheelCollidersLeft.at(0)->forwardFriction;
    friction.stiffness = driven ? driveStiffness : 1;
    const float brake = driven ? 0 : IDLE_BRAKE_TORQUE;
    // An input of x 0.5 and y 1 gives the left row 1.5, clamped to 1, and the right row 0.5: at
    // the default torque 7000 against 3500, a right turn. With x 1 and y 0 the rows work against
    // each other and the tank turns on the spot.
    SetRow(wheelCollidersLeft, maxTorque * Clamp(input.y + input.x, -1, 1), brake, friction);
    SetRow(wheelCollidersRight, maxTorque * Clamp(input.y - input.x, -1, 1), brake, friction);
}

void Tank::OnFrame() {
    UpdateTrack(*tracksLeft, wheelCollidersLeft, *trackOffsetLeft);
    UpdateTrack(*tracksRight, wheelCollidersRight, *trackOffsetRight);
}

void Tank::UpdateTrack(SceneObject& track, const Wheels& wheels, UvOffset& offset) {
    const WheelCollider& front = *wheels.at(0);
    const WheelCollider& rear = *wheels.at(1);
    const float frontRise = Object().InverseTransformPoint(front.WorldPosition()).y - DEFAULT_WHEEL_HEIGHT;
    const float rearRise = Object().InverseTransformPoint(rear.WorldPosition()).y - DEFAULT_WHEEL_HEIGHT;
    // A front wheel 0.413 above rest with the rear at rest gives about -5.7 degrees. The further
    // -90 below allows for the track's z axis pointing up.
    const float pitch = -std::atan2(frontRise - rearRise, WHEEL_DISTANCE) * RAD_TO_DEG;
    track.SetLocalPose(track.LocalPosition().WithY((frontRise + rearRise) / 2 + DEFAULT_TRACK_HEIGHT),
                       Quaternion::Euler(pitch - 90, 0, 0));
    // Revolutions a minute times radius is not yet a speed, so trackUvSpeedMultiplier has to
    // absorb the conversion.
    const float travel = (front.Rpm() * front.radius + rear.Rpm() * rear.radius) / 2;
    offset.IncrementOffset(travel * trackUvSpeedMultiplier * Time::Delta(), 0);
}

void Tank::DriverEntered() {
    Vehicle::DriverEntered();
    ownerIndicator->SetOwner(Driver()->team);
}

void Tank::DriverExited() {
    Vehicle::DriverExited();
    ownerIndicator->SetOwner(TEAM_NONE);
}

void Tank::Die() {
    Vehicle::Die();
    for (const Ref<SceneObject>& object : autoDestroyOnKill) Destroy(object);
    for (const Wheels* row : {&wheelCollidersRight, &wheelCollidersLeft})
        SetRow(*row, 0, WRECK_BRAKE_TORQUE, row->at(0)->forwardFriction);
}

void Tank::Explode() {
    Vehicle::Explode();
    Destroy(towerJoint);
    StartRoutine(ApplyExplosionForce());
}

Routine Tank::ApplyExplosionForce() {
    // The joint goes only at the end of the frame.
    co_await WaitFixedStep();
    // VelocityChange disregards mass, so hull and tower get these speeds whatever they weigh.
    rigidbody->AddForce(HULL_THROW.Draw(), ForceMode::VelocityChange);
    towerRigidbody->AddForce(TOWER_THROW.Draw(), ForceMode::VelocityChange);
    towerRigidbody->AddTorque(TOWER_SPIN.Draw(), ForceMode::VelocityChange);
}

}  // namespace anvil
