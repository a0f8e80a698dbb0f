/*
 * Flies the helicopter from a rotor speed between 0 and 1. OnFrame runs that up or down and
 * derives sound, blur and blade rotation from it; the fixed step scales the pilot's torque and
 * collective by it. Drag and the lift of forward flight act with or without a pilot, the rotor's
 * forces only with one. Fire weakens lift and control and adds a torque chosen once, when it
 * starts.
 */
#include "vehicles/helicopter.h"

#include "actors/actor.h"
#include "actors/actor_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"

namespace anvil {
namespace {

constexpr float MAX_ANGULAR_VELOCITY = 1.5f;
constexpr float UPSIDE_DOWN_DAMAGE_PER_SECOND = 30;
constexpr float BLUR_ROTOR_SPEED = 0.8f;
constexpr float AIRBORNE_HEIGHT = 3;
constexpr float AIRFLOW_TILT = 0.15f;
constexpr float ROTOR_TILT = 0.05f;
/// Taken off the rotor axis's upward part, so that leaning gives a little more travel.
constexpr float ROTOR_FLATTENING = 0.05f;
constexpr float IDLE_SINK = 0.5f;
constexpr float BURNING_LIFT = 0.3f;
constexpr float BURNING_CONTROL = 0.5f;
constexpr float BURNING_WOBBLE = 0.005f;
constexpr float BURNING_SPIN = 0.025f;

}  // namespace

void Helicopter::OnCreate() {
    Vehicle::OnCreate();
    solidRotor = rotor->Require<Renderer>();
    blurredRotor = rotor->Children().at(0)->Require<Renderer>();
    rigidbody->maxAngularVelocity = MAX_ANGULAR_VELOCITY;
}

void Helicopter::OnFrame() {
    const float dt = Time::Delta();
    audio->volume = rotorSpeed * MAX_VOLUME;
    audio->pitch = rotorSpeed;
    // A full run-up takes about 3.3 s, and the blur takes over after about 2.7 s.
    rotorSpeed = Clamp01(rotorSpeed + (HasDriver() ? dt : -dt) * ROTOR_SPEED_GAIN);
    if (HasDriver() && Object().Up().y < 0) Damage(dt * UPSIDE_DOWN_DAMAGE_PER_SECOND);

    // The renderers are switched, not the objects: the blur is a child of the solid rotor and
    // would vanish with it.
    solidRotor->SetEnabled(rotorSpeed <= BLUR_ROTOR_SPEED);
    blurredRotor->SetEnabled(rotorSpeed > BLUR_ROTOR_SPEED);
    rotor->Rotate({0, 0, ROTOR_SPEED * rotorSpeed * dt});
    isAirborne = !Physics::Raycast({Object().Position(), Vector3::DOWN}, AIRBORNE_HEIGHT);
}

void Helicopter::OnFixedStep() {
    Vehicle::OnFixedStep();
    ApplyAirflow();
    if (HasDriver()) ApplyRotor(Clamp4(Driver()->controller->HelicopterInput()));
}

void Helicopter::ApplyAirflow() {
    const Vector3 axis = (Object().Forward() + Object().Up() * AIRFLOW_TILT).Normalized();
    const float along = Dot(axis, Velocity());
    const float broadside = Cross(axis, Velocity()).Length();
    // Flying at 20 m/s along the axis gives angular drag 0.4, drag 0.05 and 0.6 of extra lift.
    rigidbody->angularDrag = along * ANGULAR_DRAG_ALONG_WIND_GAIN + BASE_ANGULAR_DRAG;
    rigidbody->drag = broadside * DRAG_BROADSIDE_WIND_GAIN + BASE_DRAG;
    rigidbody->AddForce(Object().Up() * (along * ALONG_WIND_LIFT), ForceMode::Acceleration);
}

void Helicopter::ApplyRotor(Vector4 controls) {
    const Vector3 torque =
        Vector3(controls.w, controls.x, -controls.z) * (rotorSpeed * manouverability * MANOUVERABILITY_SCALE);
    const Vector3 shaft = (Object().Up() + Object().Forward() * ROTOR_TILT).Normalized();
    const Vector3 direction = (shaft - Project(shaft, Vector3::UP) * ROTOR_FLATTENING).Normalized();
    const float counter = 1 + Lerp(0, counterForceMultiplier, -Dot(direction, Velocity().Normalized()));
    // Gravity is cancelled but for 0.5, so the collective only adds to a near hover. Moving
    // straight against the thrust raises the collective's part by 30 percent, with a multiplier of
    // 0.3.
    const float lift = counter * controls.y * rotorSpeed * rotorForce - Physics::GRAVITY.y - IDLE_SINK;

    rigidbody->AddForce(direction * (burning ? lift * BURNING_LIFT : lift), ForceMode::Acceleration);
    // A velocity change ignores the step's length, so handling depends on the step rate. With
    // manouverability 1, a burning machine leaves the pilot at most 0.0035 a step against a spin
    // of at least 0.02, which he cannot stop.
    rigidbody->AddRelativeTorque(burning ? randomBurningTorque + torque * BURNING_CONTROL : torque,
                                 ForceMode::VelocityChange);
}

void Helicopter::StartBurning() {
    Vehicle::StartBurning();
    randomBurningTorque = Random().InsideUnitSphere() * BURNING_WOBBLE + Vector3::UP * BURNING_SPIN;
}

void Helicopter::Die() {
    Vehicle::Die();
    rotor->SetActive(false);
    audio->Stop();
}

}  // namespace anvil
