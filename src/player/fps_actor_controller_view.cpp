#include "actors/active_raggy.h"
#include "actors/actor.h"
#include "actors/take_damage_effect.h"
#include "engine/animation/humanoid.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "player/environment/sound_bank.h"
#include "player/fps_actor_controller.h"
#include "player/player_fp_parent.h"
#include "player/view_clearance.h"
#include "ui/battle/ingame_ui.h"
#include "weapons/weapon.h"

namespace anvil {
namespace {

constexpr float THIRD_PERSON_DISTANCE = 3;
constexpr float THIRD_PERSON_LIFT = 0.5f;
constexpr float THIRD_PERSON_PROBE_RADIUS = 0.3f;
constexpr float THIRD_PERSON_WALL_GAP = 0.15f;
/// Nearer than this to any of its joints, the own body would fill the view, so it is left out of the picture.
constexpr float THIRD_PERSON_BODY_CLEARANCE = 0.8f;
constexpr float THIRD_PERSON_CLEARANCE_MARGIN = 0.02f;

/// A hit is felt above these amounts.
constexpr float SHAKING_BALANCE_DAMAGE = 5;
constexpr float KICKING_DAMAGE = 5;
constexpr float DEAFENING_BALANCE_DAMAGE = 50;
constexpr float BALANCE_DAMAGE_PER_SHAKE_DEGREE = 6;
constexpr float BALANCE_DAMAGE_PER_SHAKE = 20;
/// Below this a hit has only shoved the player.
constexpr float WOUNDING_DAMAGE = 2;
constexpr float DEAF_SECONDS = 5;

}  // namespace

void FpsActorController::FirstPersonCamera() {
    fpCamera->SetEnabled(true);
    tpCamera->SetEnabled(false);
    ShowOwnBody(false);
}

void FpsActorController::ThirdPersonCamera() {
    fpCamera->SetEnabled(false);
    tpCamera->SetEnabled(true);
    ShowOwnBody(true);
}

void FpsActorController::ShowOwnBody(bool shown) {
    for (const OwnBodyPart& part : ownBody)
        part.renderer->shadowCasting = shown ? part.drawnAs : ShadowCasting::ShadowsOnly;
}

float FpsActorController::DistanceToOwnBody(Vector3 point) const {
    const ActiveRaggy& body = *actor->ragdoll;
    float nearest = INFINITE;
    for (int index = 0; index < HUMAN_BONE_COUNT; ++index) {
        const SceneObject* animated = body.HumanBoneTransformAnimated(static_cast<HumanBone>(index));
        const SceneObject* joint = body.IsRagdoll() ? body.AnimatedToRagdoll(animated) : animated;
        if (joint) nearest = Min(nearest, Distance(joint->Position(), point));
    }
    return nearest;
}

void FpsActorController::DisableCameras() {
    fpCamera->SetEnabled(false);
    tpCamera->SetEnabled(false);
}

void FpsActorController::DisableAudioListener() {
    fpCamera->Object().Require<AudioListener>().SetEnabled(false);
}

Camera* FpsActorController::ActiveCamera() const {
    return actor->fallenOver ? tpCamera : fpCamera;
}

void FpsActorController::SetNoise(bool on) {
    fpNoise->SetEnabled(on);
    tpNoise->SetEnabled(on);
}

void FpsActorController::OnAfterFrame() {
    if (!tpCamera->IsEnabled()) return;
    UpdateThirdPersonCamera(false);
    // Also while he lies dead under a camera that stays put: the body may roll up to it.
    ShowOwnBody(DistanceToOwnBody(tpCamera->Object().Position()) >= THIRD_PERSON_BODY_CLEARANCE);
}

void FpsActorController::UpdateThirdPersonCamera(bool forceUseActorPosition) {
    SceneObject& view = tpCamera->Object();
    view.SetRotation(fpCamera->Object().Rotation());
    if (actor->dead && !forceUseActorPosition) return;

    // The probe passes through whatever it begins in, such as a deck just above a swimmer's head: so the lift above
    // the body stops short of it, and the camera stays on the near side of anything between there and the probe's
    // answer.
    const float clearance = NearPlaneReach(*tpCamera) + THIRD_PERSON_CLEARANCE_MARGIN;
    const Vector3 centre = actor->CenterPosition();
    const Vector3 pivot =
        ClearPointToward(centre, centre + Vector3::UP * THIRD_PERSON_LIFT, clearance, CAMERA_LAYER_MASK);
    const Ray back(pivot, -view.Forward());
    const auto wall = Physics::SphereCast(back, THIRD_PERSON_PROBE_RADIUS, THIRD_PERSON_DISTANCE, CAMERA_LAYER_MASK);
    const Vector3 wanted =
        wall ? wall->point + wall->normal * THIRD_PERSON_WALL_GAP : back.PointAt(THIRD_PERSON_DISTANCE);
    view.SetPosition(ClearPointToward(pivot, wanted, clearance, CAMERA_LAYER_MASK));
}

void FpsActorController::SetupWeaponFov(const Weapon* weapon) {
    fpParent->SetAimFov(weapon ? weapon->configuration.aimFov : DEFAULT_ZOOM_FOV);
}

void FpsActorController::HideFpModel() {
    if (actor->HasUnholsteredWeapon()) actor->activeWeapon->Hide();
}

void FpsActorController::ShowFpModel() {
    if (actor->HasUnholsteredWeapon()) actor->activeWeapon->Show();
}

void FpsActorController::ApplyRecoil(Vector3 impulse) {
    fpParent->ApplyRecoil(impulse);
    if (const Weapon* weapon = actor->activeWeapon) {
        const Weapon::Configuration& tuning = weapon->configuration;
        fpParent->ApplyWeaponSnap(tuning.snapMagnitude, tuning.snapDuration, tuning.snapFrequency);
    }
}

void FpsActorController::ReceivedDamage(float damage, float balanceDamage, Vector3 /*point*/, Vector3 direction,
                                        Vector3 /*force*/) {
    TakeDamageEffect::Play(playerTeam);
    if (balanceDamage > SHAKING_BALANCE_DAMAGE) {
        fpParent->ApplyScreenshake(balanceDamage / BALANCE_DAMAGE_PER_SHAKE_DEGREE,
                                   CeilToInt(balanceDamage / BALANCE_DAMAGE_PER_SHAKE));
    }
    if (damage > KICKING_DAMAGE) {
        // Braces draw the three numbers in order.
        fpParent->KickCamera(Vector3{Random().Range(5, 10), Random().Range(-10, 10), Random().Range(-5, 5)});
    }
    if (balanceDamage > DEAFENING_BALANCE_DAMAGE) Deafen();

    const Vector3 source = ActiveCamera()->Object().InverseTransformDirection(-direction);
    IngameUi::instance->ShowDamageIndicator(std::atan2(source.z, source.x) * RAD_TO_DEG - 90,
                                            damage < WOUNDING_DAMAGE && balanceDamage > damage);
}

void FpsActorController::Deafen() {
    CancelCall("Undeafen");
    CallLater("Undeafen", DEAF_SECONDS, [this] { Undeafen(); });
}

void FpsActorController::BulletFlyby(Vector3 position, float pitch) {
    bulletFlybySoundbank->Object().SetPosition(position);
    bulletFlybySoundbank->Object().Require<AudioSource>().pitch = pitch;
    bulletFlybySoundbank->PlayRandom();
}

}  // namespace anvil
