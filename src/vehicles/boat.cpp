#include "vehicles/boat.h"

#include "actors/actor.h"
#include "actors/actor_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "foundation/geometry.h"
#include "foundation/on_foot.h"
#include "foundation/sight.h"
#include "net/room/battle_server.h"
#include "player/fps_actor_controller.h"
#include "vehicles/vehicle_spawner.h"
#include "vehicles/water_level.h"

namespace anvil {
namespace {

constexpr int MIN_POINTS_AFLOAT = 3;
/// Lift acts this far above a point, which helps to right the hull.
constexpr float LIFT_LEVER = 1;
constexpr float REVERSE_THRUST = 0.15f;
constexpr float BEACHED_PITCH = 0.7f;
constexpr float STEERING_PITCH_GAIN = 0.5f;
/// The pull of the anchor line, per metre that she lies off the anchor, and its damping, per metre a second: about
/// critically damped, so that she settles without swinging, and holds within a metre against a steep bed.
constexpr float ANCHOR_STIFFNESS = 4;
constexpr float ANCHOR_DAMPING = 4;
constexpr float ADRIFT_CHECK_PERIOD = 1;

}  // namespace

void Boat::OnCreate() {
    Vehicle::OnCreate();
    rigidbody->SetCenterOfMass(Vector3::DOWN * stability);
}

void Boat::OnFirstFrame() {
    Vehicle::OnFirstFrame();
    CallRepeating("Adrift", ADRIFT_CHECK_PERIOD, ADRIFT_CHECK_PERIOD, [this] { CheckAdrift(); });
}

void Boat::CheckAdrift() {
    const bool awaited = AwaitsThePlayer();
    // Bots never take again one they gave up as stuck, nor one run up the beach out of the water or tipped on a bank.
    const bool takeable =
        !stuck && inWater && !Tipped() && OnFoot::WithinReach(Object().Position(), OnFoot::MAX_ENTER_SEAT_DISTANCE);
    if (!spawner || !spawner->ReplacesLosses() || BattleServer::IsNetwork() || dead || !IsEmpty() || takeable ||
        awaited) {
        adriftTime = 0;
        return;
    }
    adriftTime += ADRIFT_CHECK_PERIOD;
    if (adriftTime < ADRIFT_TIME || Sighting::Of(Object().Position(), avoidanceCoarseRadius).seen) return;
    Retire();
    Destroy(&Object());
}

bool Boat::AwaitsThePlayer() {
    // Once killed, he comes back elsewhere.
    if (leftByPlayer && leftByPlayer->dead) leftByPlayer = nullptr;
    const Actor* player = FpsActorController::instance ? FpsActorController::instance->actor.Get() : nullptr;
    if (!player || player->dead || Distance(player->Position(), Object().Position()) >= OnFoot::MAX_VEHICLE_DISTANCE)
        return false;
    // He may come back for the one he left, wherever she lies, and wade out further than a bot's way goes.
    return player == leftByPlayer || DoorwayWithinReachOnFoot();
}

bool Boat::Tipped() const {
    return Angle(Object().Up(), Vector3::UP) > MAX_TILT;
}

void Boat::DriverEntered() {
    Vehicle::DriverEntered();
    audio->pitch = audioPitch = 0;
    audio->Play();
}

void Boat::OnFixedStep() {
    Vehicle::OnFixedStep();
    Float();
    HoldAtAnchor();
    float targetPitch = HasDriver() ? BEACHED_PITCH : 0;
    if (inWater && HasDriver()) targetPitch = Drive(Driver()->controller->BoatInput());
    GlideEnginePitch(audioPitch, targetPitch, Time::FIXED_STEP);
}

void Boat::Float() {
    int afloat = 0;
    for (const Ref<SceneObject>& sampler : floatingSamplers) {
        const Vector3 point = sampler->Position();
        if (!WaterLevel::InWater(point)) continue;
        const float share =
            Clamp01(WaterLevel::Depth(point) / floatDepth) / static_cast<float>(floatingSamplers.size());
        rigidbody->AddForceAtPosition(Vector3::UP * (floatAcceleration * share), point + Vector3::UP * LIFT_LEVER,
                                      ForceMode::Acceleration);
        ++afloat;
    }
    inWater = afloat >= MIN_POINTS_AFLOAT;
}

void Boat::HoldAtAnchor() {
    const Vector3 drift = Extensions::ToGround(rigidbody->Velocity());
    if (HasDriver()) {
        anchored = false;
        return;
    }
    if (!anchored && drift.Length() < REST_SPEED) {
        anchored = true;
        anchor = Object().Position();
    }
    if (!anchored) return;
    const Vector3 off = Extensions::ToGround(Object().Position() - anchor);
    rigidbody->AddForce(-(off * ANCHOR_STIFFNESS + drift * ANCHOR_DAMPING), ForceMode::Acceleration);
}

float Boat::Drive(Vector2 input) {
    const float thrust = input.y < 0 ? input.y * REVERSE_THRUST : input.y;
    rigidbody->AddForce(Extensions::ToGround(Object().Forward()).Normalized() * (speed * thrust),
                        ForceMode::Acceleration);
    rigidbody->AddRelativeTorque(Object().Up() * (turnSpeed * input.x), ForceMode::Acceleration);
    return Clamp01(std::abs(input.x) * STEERING_PITCH_GAIN + std::abs(thrust)) + 1;
}

}  // namespace anvil
