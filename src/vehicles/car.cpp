/*
 * Turns the driver's input into steering and wheel torques each frame, then sets the wheel models
 * where the physics has put the wheels. The parking brake is on from creation until a driver
 * enters, and again once he leaves. Drive answers an engine pitch, towards which OnFrame lets the
 * sound glide.
 */
#include "vehicles/car.h"

#include "actors/actor.h"
#include "actors/actor_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/wheel_collider.h"

namespace anvil {
namespace {

constexpr float IDLE_PITCH = 0.5f;
constexpr float FORWARD_PITCH_GAIN = 0.6f;
constexpr float REVERSE_PITCH_GAIN = 0.2f;
constexpr float ALWAYS_REACHABLE_DISTANCE = 4;

}  // namespace

void Car::OnCreate() {
    Vehicle::OnCreate();
    rigidbody->SetCenterOfMass(rigidbody->CenterOfMass() + Vector3::DOWN * extraStability);
    Park();
}

void Car::DriverEntered() {
    Vehicle::DriverEntered();
    // Drive sets the brakes of motor wheels only, so the others would go on dragging if they were
    // not released here.
    for (const WheelConfiguration& wheel : wheels) wheel.collider->brakeTorque = 0;
    audio->pitch = enginePitch = 0;
    audio->Play();
}

void Car::DriverExited() {
    Park();
}

void Car::Park() {
    for (const WheelConfiguration& wheel : wheels) {
        wheel.collider->motorTorque = 0;
        wheel.collider->brakeTorque = PARKING_BRAKE_TORQUE;
    }
}

void Car::OnFrame() {
    Vector3 angles = steeringWheel->LocalEulerAngles();
    angles.z = steerAngle * wheelSteerMultiplier;
    steeringWheel->SetLocalEulerAngles(angles);

    float targetPitch = HasDriver() ? IDLE_PITCH : 0;
    if (HasDriver() && !burning) targetPitch = Drive(Clamp2(Driver()->controller->CarInput()));
    GlideEnginePitch(enginePitch, targetPitch, Time::Delta());
}

float Car::Drive(Vector2 input) {
    // Centre to full lock takes 0.2 s: with a lock of 40 degrees, at most 4 degrees in a frame of
    // 0.02 s.
    steerAngle = MoveTowards(steerAngle, maxSteer * input.x, maxSteer * STEER_RATE * Time::Delta());
    const float throttlePitch = std::abs(input.y) * (input.y > 0 ? FORWARD_PITCH_GAIN : REVERSE_PITCH_GAIN);
    float pitch = IDLE_PITCH;
    for (const WheelConfiguration& wheel : wheels) {
        WheelCollider& collider = *wheel.collider;
        if (wheel.motor) {
            const float rpm = collider.Rpm();
            // The brake helps the motor until the wheel has nearly stopped: at 50 rpm forwards,
            // input -0.5 gives torque -150 and brake 300; from 10 rpm down the motor works alone.
            const bool opposes = (input.y < 0 && rpm > MIN_BRAKE_RPM) || (input.y > 0 && rpm < -MIN_BRAKE_RPM);
            collider.motorTorque = maxTorque * input.y;
            collider.brakeTorque = opposes ? BRAKE_TORQUE : 0;
            pitch = IDLE_PITCH + (opposes ? 0 : throttlePitch);
        }
        if (wheel.steer) collider.steerAngle = steerAngle;
    }
    return pitch;
}

void Car::OnAfterFrame() {
    for (const WheelConfiguration& wheel : wheels) UpdateVisuals(wheel);
}

void Car::UpdateVisuals(const WheelConfiguration& wheel) {
    const WheelCollider& collider = *wheel.collider;
    collider.Object().Children().at(0)->SetPose(collider.WorldPosition(), collider.WorldRotation());
}

void Car::Die() {
    Vehicle::Die();
    for (const WheelConfiguration& wheel : wheels) wheel.collider->Object().SetActive(false);
    audio->Stop();
}

bool Car::CanTurnTowards(Vector3 deltaPosition) const {
    const float distance = deltaPosition.Length();
    const float sine = Cross(deltaPosition.Normalized(), Object().Forward()).Length();
    // A turning circle that touches the heading reaches 2 * radius * sine metres in that
    // direction: with a radius of 5, a point straight abeam must be over 11 m away, one at 30
    // degrees over 6 m.
    return distance < ALWAYS_REACHABLE_DISTANCE || distance > 2 * turningRadius * sine + CAN_TURN_TOWARDS_DISTANCE_BIAS;
}

}  // namespace anvil
