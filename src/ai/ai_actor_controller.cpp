/*
 * Runs a bot's life from spawn to death and turns its body and aim in every frame. SpawnAt clears
 * what the last life left behind and starts the thinking routines; Die stops them again. In
 * between, OnFrame only works on shared state: it moves lean and facingDirection toward the wanted
 * values, while LookAt and LookDirection merely set targetFacingDirection. The remaining methods
 * answer questions about crouching, reloading, spawning and loadout from the current cover, weapon
 * and squad.
 */
#include "ai/ai_actor_controller.h"

#include <span>

#include "actors/active_raggy.h"
#include "actors/actor.h"
#include "actors/actor_manager.h"
#include "ai/cover_manager.h"
#include "ai/squad.h"
#include "engine/core.h"
#include "engine/navigation/path_modifiers.h"
#include "engine/navigation/seeker.h"
#include "ui/options_ui.h"
#include "vehicles/seat.h"
#include "weapons/weapon.h"

namespace anvil {
namespace {

constexpr float MAX_SWAY_PHASE = 10;
/// A shorter pause between shots is not worth ducking for.
constexpr float LONG_COOLDOWN = 0.3f;
/// Recoil moves a point this far ahead of the bot.
constexpr float RECOIL_LEVER = 20;
/// How far back along a hit's direction the bot looks for the shooter.
constexpr float SHOOTER_GUESS_DISTANCE = 10;

// The list must not be empty, because one of its names is always read. SIGNAL DMR fills three of
// the eight primary places and so has three chances in eight.
WeaponManager::EntryPtr DrawEntry(std::span<const std::string_view> names) {
    return WeaponManager::EntryNamed(names[Random().RangeInt(0, static_cast<int>(names.size()))]);
}

}  // namespace

void AiActorController::OnCreate() {
    seeker = Object().Require<Seeker>();
    seeker->pathCompleted.Subscribe(this, [this](const PathPtr& result) { OnPathComplete(result); });
    // Each bot gets its own offset, so that bots do not sway in step.
    randomTimeOffset = Random().Range(0, MAX_SWAY_PHASE);
    radiusModifier = Object().Require<RadiusModifier>();
    alternatePathModifier = Object().Require<AlternativePathModifier>();
    smoothNoisePhase = Random().Range(0, 2 * PI);
    helicopterTargetFlightHeight =
        Random().Range(HELICOPTER_TARGET_FLIGHT_HEIGHT_MIN, HELICOPTER_TARGET_FLIGHT_HEIGHT_MAX);
}

const AiParameters& AiActorController::PARAMETERS() const {
    // Every difficulty other than easy uses the normal set.
    return OptionsUi::GetOptions().difficulty == DIFFICULTY_EASY ? PARAMETERS_EASY : PARAMETERS_NORMAL;
}

void AiActorController::OnFrame() {
    if (actor->dead) return;
    // The timer is restarted in each frame that the bot is not fallen, so it runs out only after
    // one unbroken fall of its full length. Damage of MAX_HEALTH then ends a ragdoll that never
    // got up.
    if (!actor->fallenOver)
        ragdollAutokillAction.Start();
    else if (ragdollAutokillAction.TrueDone())
        actor->Damage(Actor::MAX_HEALTH, 0, true, actor->Position(), {}, {}, nullptr, 0);
    UpdateLean();
    UpdateFacing();
    fatigue = Clamp01(fatigue - FATIGUE_DRAIN * Time::Delta());
}

void AiActorController::UpdateLean() {
    float wanted = 0;
    // The bot leans out only while it could shoot. During a reload or a long cooldown the wanted
    // lean is 0, which brings it back behind its cover.
    if (inCover && cover && cover->type != CoverPoint::Type::Crouch && !IsReloading() && !CoolingDown())
        wanted = cover->type == CoverPoint::Type::LeanLeft ? -1 : 1;
    lean = MoveTowards(lean, wanted, LEAN_SPEED * Time::Delta());
}

void AiActorController::UpdateFacing() {
    // With neither branch taken, the bot keeps turning toward the last direction that LookAt or
    // LookDirection was given.
    if (target && actor->activeWeapon) {
        const Vector3 centre = AimTargetCentre();
        const Vector3 muzzle = AimMuzzle();
        LookDirection(centre + GetTargetAcquireOffset() - muzzle + WeaponLead());
    } else if (target) {
        LookDirection(target->CenterPosition() - actor->CenterPosition());
    }

    if (facingDirection == targetFacingDirection) return;
    // The first turn covers a share of the remaining angle, so it is quick at first but slows near
    // the end. The second adds a constant rate that closes the last bit, which lets the equality
    // test above end the work.
    facingDirection = Slerp(facingDirection, targetFacingDirection, AIM_SLERP_SPEED * Time::Delta());
    facingDirection = RotateTowards(facingDirection, targetFacingDirection, AIM_CONSTANT_SPEED * Time::Delta());
}

Vector3 AiActorController::AimMuzzle() {
    Weapon& weapon = *actor->activeWeapon;
    AimAnchors& anchors = aimAnchors;
    // Another weapon makes the stored muzzle worthless. Setting its time to minus infinity forces
    // a new measurement below, whatever the period.
    if (anchors.weapon != &weapon) {
        anchors.weapon = &weapon;
        anchors.weaponOnBody = weapon.Object().IsUnder(Object());
        anchors.muzzleSince = -INFINITE;
    }
    if (!anchors.weaponOnBody) return weapon.MuzzlePosition();
    if (Time::Now() - anchors.muzzleSince >= AIM_ANCHOR_PERIOD) {
        anchors.muzzleSince = Time::Now();
        // Kept in the bot's own space, so that between measurements the point still follows the
        // bot as it moves and turns.
        anchors.muzzle = Object().InverseTransformPoint(weapon.MuzzlePosition());
    }
    return Object().TransformPoint(anchors.muzzle);
}

Vector3 AiActorController::AimTargetCentre() {
    AimAnchors& anchors = aimAnchors;
    // A ragdoll's limbs are bodies of their own, which cost nothing to read; so is a target without a skeleton. The
    // next pose is found afresh.
    if (!target->ragdoll || target->ragdoll->IsRagdoll()) {
        anchors.target = nullptr;
        return target->CenterPosition();
    }
    // A new target is measured at once, since the stored centre is relative to the previous
    // target's object.
    if (anchors.target != target || Time::Now() - anchors.targetSince >= AIM_ANCHOR_PERIOD) {
        anchors.target = target;
        anchors.targetSince = Time::Now();
        anchors.targetCentre = target->Object().InverseTransformPoint(target->CenterPosition());
    }
    return target->Object().TransformPoint(anchors.targetCentre);
}

Vector3 AiActorController::FacingDirection() {
    const float phase = Time::Now() + randomTimeOffset;
    // The three axes swing at different rates, so the aim wanders rather than tracing a simple
    // loop. The swing grows with fatigue, from AIM_BASE_SWAY at 0 to AIM_BASE_SWAY plus
    // AIM_MAX_SWAY at 1, and the returned vector is not normalized.
    const Vector3 sway(std::sin(3.1f * phase), std::cos(5.3f * phase), std::cos(3.7f * phase));
    const AiParameters& tuning = PARAMETERS();
    return facingDirection * Vector3::FORWARD + sway * (tuning.AIM_BASE_SWAY + tuning.AIM_MAX_SWAY * fatigue);
}

void AiActorController::LookAt(Vector3 position) {
    LookDirection(position - actor->Position());
}

void AiActorController::LookDirection(Vector3 direction) {
    // A zero direction, as when looking at one's own position, has no rotation to offer; the
    // previous wish stays.
    if (direction.Normalized() != Vector3::ZERO) targetFacingDirection = Quaternion::Look(direction);
}

void AiActorController::ApplyRecoil(Vector3 impulse) {
    // An impulse z of -1 lifts a level aim by 1 at a distance of 20, about 3 degrees. Only
    // facingDirection is kicked; the target direction stays, so UpdateFacing pulls the aim back
    // over the next frames.
    facingDirection =
        Quaternion::Look(FacingDirection() * RECOIL_LEVER + Vector3::DOWN * impulse.z + Vector3::RIGHT * impulse.x);
}

void AiActorController::ReceivedDamage(float, float, Vector3 point, Vector3 direction, Vector3) {
    // A bot that already has a target is not distracted by hits from elsewhere.
    if (!target) LookAt(point - direction * SHOOTER_GUESS_DISTANCE);
}

bool AiActorController::IsReloading() const {
    return actor->activeWeapon && actor->activeWeapon->reloading;
}

bool AiActorController::CoolingDown() const {
    const Weapon* weapon = actor->activeWeapon;
    return weapon && weapon->configuration.cooldown > LONG_COOLDOWN && weapon->CoolingDown();
}

bool AiActorController::Crouch() {
    // Behind crouch cover the bot stands up to shoot and ducks only while its weapon cannot fire.
    return inCover && cover && cover->type == CoverPoint::Type::Crouch && (IsReloading() || CoolingDown());
}

bool AiActorController::Reload() {
    return actor->activeWeapon && actor->activeWeapon->IsEmpty();
}

bool AiActorController::IsGroupedUp() {
    return squad && squad->IsGroupedUp();
}

Vehicle* AiActorController::RiddenVehicle() const {
    return actor->seat ? actor->seat->vehicle.Get() : nullptr;
}

SpawnPoint* AiActorController::SelectedSpawnPoint() {
    if (Random().Value() < SELECT_NON_FRONTLINE_SPAWN_CHANCE) return ActorManager::RandomSpawnPointForTeam(actor->team);
    return ActorManager::RandomFrontlineSpawnPointForTeam(actor->team);
}

WeaponManager::LoadoutSet AiActorController::GetLoadout() {
    WeaponManager::LoadoutSet loadout;
    loadout.primary = DrawEntry(primaryWeaponNames);
    loadout.secondary = DrawEntry(secondaryWeaponNames);
    loadout.gear1 = DrawEntry(gearNames);
    return loadout;
}

void AiActorController::SpawnAt(Vector3) {
    targetVehicle = nullptr;
    target = nullptr;
    hasFlightTarget = false;
    takingFireAction.Stop();
    radiusModifier->SetEnabled(false);
    recentAntiStuckEvents = 0;
    ragdollAutokillAction.Start();
    moveTimeoutAction.Start();
    // Comes last, so that the routines find the state and timers above already reset.
    StartAiRoutines();
}

void AiActorController::StartAiRoutines() {
    StartRoutine(AiBlocked());
    StartRoutine(AiVehicle());
    StartRoutine(AiOrders());
    StartRoutine(AiTarget());
    StartRoutine(AiWeapon());
    StartRoutine(AiTrack());
    StartRoutine(AiScan());
    StartRoutine(AiTrackClosestActors());
}

void AiActorController::EndRagdoll() {
    // The fall may have carried the body away from its cover or off its path, so it walks back to
    // the one or has the other worked out anew.
    if (inCover && cover)
        Goto(cover->Object().Position());
    else
        RecalculatePath();
}

void AiActorController::Die() {
    LeaveCover();
    CancelPath();
    // The squad must drop the bot while the pointer still holds it; clearing the pointer gives up
    // only this bot's share.
    if (squad) squad->DropMember(this);
    squad = nullptr;
    // Or the next life would begin with a burst into its own squad, until the weapon routine first wakes.
    fire = false;
    // Without this, the next SpawnAt would start a second set of routines beside the old ones.
    StopAllRoutines();
    CancelAllCalls();
}

}  // namespace anvil
