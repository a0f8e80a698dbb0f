#include "player/player_fp_parent.h"

#include <utility>

#include "actors/actor.h"
#include "actors/actor_controller.h"
#include "engine/audio/audio_listener.h"
#include "engine/core.h"
#include "engine/physics/physics.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "player/first_person_controller.h"
#include "player/fps_actor_controller.h"
#include "player/view_clearance.h"
#include "ui/options_ui.h"

namespace anvil {
namespace {

constexpr float LISTENER_VOLUME = 0.3f;

/// The squared speed at which the walk bob reaches its full size.
constexpr float FULL_BOB_SPEED_SQUARED = 60;
constexpr float BOB_VERTICAL_SHARE = 0.7f;

constexpr float SNAP_DROP_METRES = 0.1f;
constexpr float SNAP_TIP_DEGREES = 20;

/// How far the weapons trail a rise of one metre, and a turn of one degree.
constexpr float SWAY_DEGREES_PER_RISE = 5;
constexpr float SWAY_DEGREES_PER_TURN = 0.1f;
constexpr float SWAY_METRES_PER_TURN = 0.0001f;

/// Metres a second.
constexpr float LEAN_WEAPON_SPEED = 2;
/// What the eye keeps out of: the level and the vehicles. A head that leant only clear of the level would lean into a
/// tank's hull.
constexpr LayerMask VIEW_SOLIDS = FpsActorController::CAMERA_LAYER_MASK;
/// Beyond the reach of the near plane. Meshes stand a little proud of their colliders, a tank's skirts by 0.06 m, and
/// the eye must stay out of those too.
constexpr float EYE_CLEARANCE_MARGIN = 0.12f;

/// The weapons rotate this much on recoil even while they are at rest.
constexpr float RECOIL_REST_SHARE = 0.1f;

}  // namespace

void PlayerFpParent::OnCreate() {
    instance = this;
    fpCamera->fieldOfView = CAMERA_HIP_FOV;
    movementProbe = Object().Parent();
    weaponParent = Object().Children().at(0);
    weaponParentOrigin = weaponParent->LocalPosition();
    fpCameraParent = fpCamera->Object().Parent();
    fpsController = Object().GetInParents<FirstPersonController>();
    actor = Object().GetInParents<ActorController>()->actor;
    AudioListener::volume = LISTENER_VOLUME;
    SetupVerticalFov(OptionsUi::GetOptions().fieldOfView);
}

void PlayerFpParent::OnFirstFrame() {
    localOrigin = Object().LocalPosition();
    lastPosition = movementProbe->Position();
    lastRotation = movementProbe->EulerAngles();
    SetAimFov(CAMERA_AIM_FOV);
}

void PlayerFpParent::SetupVerticalFov(float hFov) {
    verticalFov = 2 * std::atan(std::tan(hFov / 2 * DEG_TO_RAD) / Screen::Aspect()) * RAD_TO_DEG;
    fpCamera->fieldOfView = verticalFov;
    normalFov = verticalFov;
}

void PlayerFpParent::SetFov(float normal, float zoom) {
    normalFov = normal;
    zoomFov = zoom;
}

void PlayerFpParent::KickCamera(Vector3 kick) {
    fpKickAction.Start();
    kickEuler = kick * CAMERA_KICK_MULTIPLIER;
}

void PlayerFpParent::ApplyWeaponSnap(float magnitude, float duration, float frequency) {
    weaponSnapAction.StartLifetime(duration);
    weaponSnapMagnitude = magnitude;
    weaponSnapFrequency = frequency;
}

void PlayerFpParent::ApplyRecoil(Vector3 impulse) {
    positionSpring.AddVelocity(impulse);
    const Vector3 kick(impulse.z, impulse.x, -impulse.x);
    const float pushed = positionSpring.position.Length() / MAX_POSITION_OFFSET + RECOIL_REST_SHARE;
    rotationSpring.AddVelocity(kick * (pushed * ROTATION_IMPULSE_GAIN));
    if (!screenshake) KickCamera(kick);
}

void PlayerFpParent::ApplyScreenshake(float magnitude, int iterations) {
    StopRoutine(screenshakeRoutine);
    screenshakeRoutine = StartRoutine(Screenshake(magnitude, iterations));
}

Routine PlayerFpParent::Screenshake(float magnitude, int iterations) {
    screenshake = true;
    for (int left = iterations; left > 0; --left) {
        const float strength = static_cast<float>(left) / static_cast<float>(iterations) * magnitude;
        positionSpring.AddVelocity(Random().InsideUnitSphere() * (strength * SCREENSHAKE_WEAPON_SHAKE));
        KickCamera(Random().InsideUnitSphere() * strength);
        co_await WaitSeconds(SCREENSHAKE_ITERATION_TIME);
    }
    screenshake = false;
}

void PlayerFpParent::OnFrame() {
    const Vector3 walkBob = UpdateWalkBob();
    positionSpring.Update();
    rotationSpring.Update();

    const Vector3 position = movementProbe->Position();
    const Vector3 movement = Object().InverseTransformDirection(position - std::exchange(lastPosition, position));

    const float snap = WeaponSnap();
    Object().SetLocalPosition(localOrigin + positionSpring.position + Vector3::DOWN * (snap * SNAP_DROP_METRES) +
                              walkBob);
    Object().SetLocalEulerAngles(rotationSpring.position + Vector3::LEFT * (snap * SNAP_TIP_DEGREES));
    FollowProbe(movement);

    fovRatio = MoveTowards(fovRatio, aiming ? 1 : 0, fovSpeed * Time::Delta());
    fpCamera->fieldOfView = Lerp(normalFov, zoomFov, fovRatio);
}

Vector3 PlayerFpParent::UpdateWalkBob() {
    const float fullSize = aiming ? WALK_OFFSET_MAGNITUDE_AIMING : WALK_OFFSET_MAGNITUDE;
    const float pace = actor->IsSeated() ? 0 : Clamp01(actor->Velocity().LengthSquared() / FULL_BOB_SPEED_SQUARED);
    walkOffsetMagnitude =
        MoveTowards(walkOffsetMagnitude, pace * fullSize, WALK_OFFSET_MAGNITUDE_CHANGE_SPEED * Time::Delta());

    // A figure of eight: one swing from side to side in two steps.
    const float steps = fpsController->StepCycle();
    return Vector3(std::cos(PI * steps), std::sin(2 * PI * steps) * BOB_VERTICAL_SHARE, 0) * walkOffsetMagnitude;
}

float PlayerFpParent::WeaponSnap() {
    if (weaponSnapAction.TrueDone()) return 0;
    const float elapsed = weaponSnapAction.Ratio();
    const float left = 1 - elapsed;
    return left * std::sin((left + 0.1f) * elapsed * weaponSnapFrequency) * weaponSnapMagnitude;
}

void PlayerFpParent::FollowProbe(Vector3 movement) {
    const Vector3 angles = movementProbe->EulerAngles();
    const float pitch = DeltaAngle(lastRotation.x, angles.x);
    const float yaw = DeltaAngle(lastRotation.y, angles.y);
    lastRotation = angles;

    rotationSpring.position += Vector3(movement.y * SWAY_DEGREES_PER_RISE, 0, 0);
    rotationSpring.position -= Vector3(pitch, yaw, 0) * SWAY_DEGREES_PER_TURN;
    positionSpring.position += Vector3(-yaw, pitch, 0) * SWAY_METRES_PER_TURN;
}

void PlayerFpParent::OnAfterFrame() {
    LeanCamera();
    LeanWeapons();
}

void PlayerFpParent::LeanCamera() {
    SceneObject& view = fpCamera->Object();
    const Vector3 eye = ClearEye();
    Vector3 offset = Vector3::RIGHT * (lean * LEAN_MAX_HEAD_OFFSET);
    if (lean != 0) {
        const Ray sideways(eye, view.TransformDirection(offset));
        if (const auto wall =
                Physics::SphereCast(sideways, LEAN_HEAD_SPHERECAST_RADIUS, offset.Length(), VIEW_SOLIDS)) {
            offset = offset.Normalized() * wall->distance;
        }
    }

    // The probe passes through a hull that the head is already within its radius of, as a crouched body gets under
    // the edge of one; the eye still stops short of it.
    const Vector3 leant =
        ClearPointToward(eye, eye + fpCameraParent->TransformDirection(offset), EyeClearance(), VIEW_SOLIDS);

    Vector3 angles = Vector3::BACK * (lean * LEAN_MAX_CAMERA_ROLL_ANGLE);
    if (!fpKickAction.Done()) angles += kickEuler * std::sin(PI * fpKickAction.Ratio());
    view.SetLocalPose(fpCameraParent->InverseTransformPoint(leant), Quaternion::Euler(angles));
}

float PlayerFpParent::EyeClearance() const {
    return NearPlaneReach(*fpCamera) + EYE_CLEARANCE_MARGIN;
}

Vector3 PlayerFpParent::ClearEye() const {
    const Vector3 eye = fpCameraParent->Position();
    if (!fpCamera->IsEnabled() || actor->IsSeated()) return eye;
    // Where the eye has room and is in sight of the body, it stays, though the way up from the capsule may brush past
    // the edge of a hull that the capsule has slipped under.
    const Vector3 centre = fpsController->Object().Position();
    Collider* touched[1];
    if (Physics::OverlapSphere(eye, EyeClearance(), VIEW_SOLIDS, touched) == 0 &&
        !Physics::Linecast(centre, eye, VIEW_SOLIDS)) {
        return eye;
    }
    // The crouched capsule ends well below the eye, so the body fits under a deck or a hull that the eye would be
    // inside of. The eye stops under it, on the way up from the capsule's centre, which the walk keeps clear.
    return ClearPointToward(centre, eye, EyeClearance(), VIEW_SOLIDS);
}

void PlayerFpParent::LeanWeapons() {
    Vector3 target = weaponParentOrigin;
    if (!aiming) {
        target += lean > 0 ? Vector3(1, -1, 0) * (lean * LEAN_MAX_WEAPON_OFFSET_RIGHT)
                           : Vector3(1, 0.3f, 0) * (lean * LEAN_MAX_WEAPON_OFFSET_LEFT);
    }
    weaponParent->SetLocalPosition(
        MoveTowards(weaponParent->LocalPosition(), target, LEAN_WEAPON_SPEED * Time::Delta()));

    extraPitch = MoveTowards(extraPitch, aiming ? 0 : WEAPON_EXTRA_PITCH, Time::Delta());
    const float viewPitch = DeltaAngle(0, fpCameraParent->LocalEulerAngles().x);
    weaponParent->SetLocalEulerAngles(Vector3::RIGHT * (viewPitch * extraPitch) +
                                      Vector3::BACK * (lean * LEAN_MAX_ROLL_ANGLE));
}

}  // namespace anvil
