/*
 * Carries a soldier through creation, spawn and the update of each frame, and answers where he is
 * and how fast he moves. He is created dead, and `SpawnAt` resets what the last death left behind.
 * `OnFrame` looks for water first, then sets the look-at weight, then moves the body or, once he
 * has fallen, watches the ragdoll, and last serves the weapon. Its `inWater` is what `OnFixedStep`
 * goes by when it floats the ragdoll.
 */
#include "actors/actor.h"

#include "actors/active_raggy.h"
#include "actors/actor_controller.h"
#include "actors/actor_ik.h"
#include "actors/actor_manager.h"
#include "engine/animation/animator.h"
#include "engine/core.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "foundation/color_scheme.h"
#include "foundation/global_cache.h"
#include "net/room/battle_server.h"
#include "net/sync/syncable_player.h"
#include "ui/battle/ingame_ui.h"
#include "vehicles/seat.h"
#include "vehicles/vehicle.h"
#include "vehicles/water_level.h"
#include "weapons/weapon.h"

namespace anvil {
namespace {

/// A soldier counts as in water when the point this far above his spine is.
constexpr float WATER_PROBE_HEIGHT = 0.5f;
/// No animated pose takes the spine farther than this from the soldier's own position.
constexpr float MAX_SPINE_DISTANCE = 1.2f;
constexpr float STANDING_STILL_SPEED_SQUARED = 0.1f;

/// The look-at weight over the course of a flinch: a quick dip to a half, and a slow return.
float FlinchWeight(float ratio) {
    // Both pieces give 0.5 at a ratio of 0.2, so the weight does not jump there, and the second is
    // back at 1 when the flinch ends. Of the 0.6 seconds of `hurtAction`, the dip takes 0.12.
    return ratio < 0.2f ? 1 - 2.5f * ratio : 0.5f + 0.625f * (ratio - 0.2f);
}

void SetDrag(Rigidbody& body, float drag, float angularDrag) {
    body.drag = drag;
    body.angularDrag = angularDrag;
}

}  // namespace

void Actor::OnCreate() {
    constexpr auto EVERYWHERE = SceneObject::Search::IncludeInactive;
    animator->SetEnabled(false);
    skinnedRenderer = ragdoll->animatedObject->GetInChildren<SkinnedMeshRenderer>(EVERYWHERE);
    skinnedRendererRagdoll = ragdoll->ragdollObject->GetInChildren<SkinnedMeshRenderer>(EVERYWHERE);
    ragdoll->ragdollObject->SetActive(false);
    ik = animator->Object().Get<ActorIk>();
    aiControlled = !controller->IsLocalPlayer();
    parentOffset = Object().LocalPosition();
    originalParent = Object().Parent();
    dead = true;
    rigidbody = Object().Get<Rigidbody>();
    for (Collider* collider : ragdoll->animatedObject->GetAllInChildren<Collider>())
        hitboxColliders.push_back(collider);
    SetTeam(team);
}

void Actor::OnFirstFrame() {
    ActorManager::Register(this);
    lastUpdate = Time::Now();
}

void Actor::OnDestroy() {
    if (!ActorManager::instance) return;
    ActorManager::SetDead(this);
    ActorManager::Drop(this);
}

void Actor::SpawnAt(Vector3 position) {
    // A late seat list from the server can seat a dead soldier, who must not come back attached to that vehicle.
    if (IsSeated()) LeaveSeat(true);
    if (isRemote || (autoMoveActor && !BattleServer::SelectedNetworkMode)) Object().SetPosition(position);
    // Or the copy would glide back to where it died.
    if (isRemote && controller->sync) controller->sync->mPositionEnd = position;
    SpawnLoadoutWeapons();

    ik->turnBody = true;
    ik->weight = 1;
    fallenOver = false;
    animator->SetEnabled(true);
    animator->SetLayerWeight(RAGDOLL_ANIMATION_LAYER, 0);
    animator->SetTrigger("reset");
    // `Die` slackened the joints to a spring of 50 and a damping of 1; without this the next fall
    // would be as limp as a corpse.
    ragdoll->SetDrive(RAGDOLL_DRIVE_SPRING, RAGDOLL_DRIVE_DAMPING);
    health = MAX_HEALTH;
    balance = MAX_BALANCE;
    dead = false;
    ragdoll->StopRagdoll();
    // The first step must not make up for all the time he lay dead.
    lastUpdate = Time::Now();

    controller->EnableInput();
    controller->SpawnAt(position);
    needsResupply = false;
    animator->SetBool("dead", false);
    animator->SetBool("seated", false);
    if (!aiControlled && HasControl && !isRemote && IngameUi::instance) {
        IngameUi::instance->Show();
        UpdateHealthUi();
    }
    ActorManager::SetAlive(this);
}

// Works before `OnCreate` too: the renderers are still empty then and are passed over, and
// `OnCreate` calls this again once it has found them.
void Actor::SetTeam(int newTeam) {
    team = newTeam;
    for (Renderer* body : {skinnedRenderer.Get(), skinnedRendererRagdoll.Get()})
        if (body) body->OwnMaterial().color = ColorScheme::TeamColor(team);
}

void Actor::OnFrame() {
    // Asked for the dead as well, because `OnFixedStep` also floats a corpse by this flag.
    inWater = IsInWater();
    if (dead) return;
    if (inWater && !fallenOver) FallOver();
    if (!hurtAction.Done() && !fallenOver) ik->weight = FlinchWeight(hurtAction.Ratio());
    if (!getupAction.Done()) UpdateGetup();

    const bool wasLowQuality = std::exchange(lqUpdate, IsLowQuality());
    if (!lqUpdate || Time::Now() >= nextLqUpdateTime) UpdateBody();
    if (activeWeapon && lqUpdate != wasLowQuality) lqUpdate ? activeWeapon->Hide() : activeWeapon->Show();
    if (activeWeapon) UpdateWeapon();

    animator->SetBool("seated", IsSeated());
    // From the floor of -100 that `Absorb` keeps, a full recovery to 100 takes 20 seconds.
    balance = Min(balance + Time::Delta() * BALANCE_GAIN_PER_SECOND, MAX_BALANCE);
}

void Actor::UpdateBody() {
    const float now = Time::Now();
    if (fallenOver) {
        UpdateRagdollStates();
    } else {
        UpdateFacing();
        // The step covers the time since the last update, not the last frame, so a bot that is
        // updated every 0.2 seconds does not fall behind.
        if (!IsSeated()) UpdateMovement(now - lastUpdate);
    }
    // Rounding up to a fixed grid keeps a late frame from shifting the later turns. With a phase
    // of 0.03, a time of 10.05 gives 10.2 + 0.03 = 10.23, and an update as late as 10.3 still
    // gives 10.43.
    nextLqUpdateTime = lqUpdatePhase + std::ceil(now / LQ_UPDATE_RATE) * LQ_UPDATE_RATE;
    lastUpdate = now;
}

bool Actor::IsInWater() const {
    // Finding the spine poses the whole skeleton, which a soldier well above the water can do without.
    const Vector3 lowestProbe = Object().Position() + Vector3::UP * (WATER_PROBE_HEIGHT - MAX_SPINE_DISTANCE);
    // This probe lies 0.7 below his own position, the lowest that the real one can be, so if it is
    // dry the real one is too. A ragdoll may have drifted away from that position, so its spine is
    // looked up every time.
    if (!ragdoll->IsRagdoll() && !WaterLevel::InWater(lowestProbe)) return false;
    return WaterLevel::InWater(CenterPosition() + Vector3::UP * WATER_PROBE_HEIGHT);
}

// The hips and the head float; the swimmer is mostly pulled along by his head.
void Actor::OnFixedStep() {
    if (ragdoll->state == ActiveRaggy::State::Animate) return;
    Rigidbody& hips = *hipRigidbody;
    Rigidbody& head = *headRigidbody;
    if (inWater) {
        hips.AddForce(Physics::GRAVITY * -3, ForceMode::Acceleration);
        SetDrag(hips, 8, 8);
        if (dead) return;
        head.AddForce(Physics::GRAVITY * -3.5f, ForceMode::Acceleration);
        SetDrag(head, 10, 3);
    } else {
        SetDrag(hips, 0, 0.05f);
        SetDrag(head, 0, 0.05f);
    }

    // This asks at the spine itself, not 0.5 above it, so a swimmer at the surface whom `inWater`
    // no longer covers still gets lift and can swim.
    if (dead || !WaterLevel::InWater(CenterPosition())) return;
    const Vector3 stroke = controller->SwimInput() * SWIM_SPEED;
    // At a full input of 1 the stroke is 30: the hips get 6 of it and the head 24.
    hips.AddForce(Physics::GRAVITY * -2 + stroke * 0.2f, ForceMode::Acceleration);
    head.AddForce(Physics::GRAVITY * -2 + stroke * 0.8f, ForceMode::Acceleration);
}

Vector3 Actor::Position() const {
    // During the blend back `IsRagdoll` is already false, so he is found at his own position
    // although `fallenOver` still holds.
    return ragdoll->IsRagdoll() ? ragdoll->Position() : Object().Position();
}

Vector3 Actor::CenterPosition() const {
    const SceneObject* spine = ragdoll->IsRagdoll() ? ragdoll->HumanBoneTransform(HumanBone::Spine)
                                                    : ragdoll->HumanBoneTransformAnimated(HumanBone::Spine);
    return spine->Position();
}

Vector3 Actor::Velocity() const {
    if (IsSeated()) return seat->vehicle->Velocity();
    return ragdoll->IsRagdoll() ? ragdoll->Velocity() : controller->Velocity();
}

bool Actor::StandingStill() const {
    return Velocity().LengthSquared() < STANDING_STILL_SPEED_SQUARED;
}

void Actor::ApplyRecoil(Vector3 impulse) {
    controller->ApplyRecoil(impulse);
}

TargetType Actor::GetTargetType() const {
    if (IsSeated()) return seat->vehicle->targetType;
    return controller->IsGroupedUp() ? TargetType::InfantryGroup : TargetType::Infantry;
}

bool Actor::IsLowQuality() const {
    // Only bots and remote copies are thinned; without a main camera they too get full updates.
    const Camera* camera = aiControlled ? GlobalCache::mainCameraCache() : nullptr;
    if (!camera) return false;
    if (!(fallenOver ? skinnedRendererRagdoll : skinnedRenderer)->IsVisible()) return true;
    // The limit grows as the view narrows: 200 at a field of view of 60, but 600 at 20.
    return Distance(Position(), camera->Object().Position()) > LQ_CAMERA_DISTANCE / camera->fieldOfView;
}

void Actor::Emote(const AnimatorName& gesture) {
    if (!dead && !ragdoll->IsRagdoll() && animator->IsEnabled()) animator->SetTrigger(gesture);
}

void Actor::EmoteHail() {
    Emote("hail");
}

void Actor::EmoteRegroup() {
    Emote("regroup");
}

void Actor::EmoteMove() {
    Emote("move");
}

void Actor::EmoteHalt() {
    Emote("halt");
}

}  // namespace anvil
