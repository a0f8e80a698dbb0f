/*
 * Picks the enemy a bot fights and the direction it looks in, in coroutines that run side by side.
 * AiTarget goes through the enemies from near to far and takes the first that the bot has a weapon
 * for and can see; AiTrack gives the target up once it is dead or out of sight, and AiScan turns
 * the head while there is none. They meet in `target` and `skipNextScan`. Answers about weapons
 * and sight come from caches, so a decision may rest on what was true some seconds ago.
 */
#include <algorithm>
#include <utility>

#include "actors/actor.h"
#include "actors/actor_manager.h"
#include "ai/ai_actor_controller.h"
#include "ai/cover_manager.h"
#include "ai/squad.h"
#include "engine/core.h"
#include "engine/physics/physics.h"
#include "engine/render/render_settings.h"
#include "foundation/color_scheme.h"
#include "vehicles/seat.h"
#include "vehicles/vehicle.h"
#include "weapons/weapon.h"

namespace anvil {
namespace {

// Seconds for which an answer is reused. AiTrack asks every 0.2 s but gets the same sight answer
// for 3 s, so a target that slips behind a wall is not dropped at once.
constexpr float WEAPON_ANSWER_LIFETIME = 2;
constexpr float SIGHT_ANSWER_LIFETIME = 3;
/// An enemy on the ground counts as this much farther away.
constexpr float FALLEN_OVER_DISTANCE = 30;

constexpr float MIN_SIGHT_RAY = 1;
constexpr float MAX_SIGHT_RAY = 500;
constexpr float EYE_SIDE_OFFSET = 0.2f;
/// Sight rays go to a cloud of points round the chest, which is this far from the other's eyes.
constexpr Vector3 SIGHT_TARGET_OFFSET{0, -0.5f, 0};
constexpr Vector3 SIGHT_TARGET_SPREAD{0.7f, 0.8f, 0.7f};

// What an idle glance is made of, beside a random direction.
constexpr float GLANCE_FACING_WEIGHT = 0.5f;
constexpr float GLANCE_PATH_WEIGHT = 1.5f;
// Multiplies metres, not a unit vector, so it grows with the distance to the squad: see
// SquadFacingBias.
constexpr float GLANCE_SQUAD_WEIGHT = 0.4f;
constexpr float FORWARD_GLANCE_SQUAD_WEIGHT = 0.1f;
constexpr float MIN_GLANCE_PITCH_SHARE = 0.1f;
constexpr float DOWNWARD_GLANCE_SHARE = 0.2f;
constexpr float COVER_GLANCE_SPREAD = 0.1f;

// Asks the question only if there is no answer about this actor yet or the last one is older than
// `lifetime`. "No" is remembered as well as "yes". The key is the actor's id alone, so questions
// that differ in anything else need caches of their own.
template <class Question>
bool Remembered(AiActorController::AnswerCache& answers, const Actor& about, float lifetime, Question ask) {
    const auto [entry, isNew] = answers.try_emplace(about.Id());
    if (isNew || Time::Now() - entry->second.time > lifetime) entry->second = {ask(), Time::Now()};
    return entry->second.val;
}

bool SitsInBurningVehicle(const Actor& soldier) {
    return soldier.seat && soldier.seat->vehicle->burning;
}

}  // namespace

// In a burning vehicle the list is empty, so the bot looks for no new enemy of its own there; a
// target it already has is left alone.
AiActorController::ActorList AiActorController::FindPotentialTargets() {
    if (SitsInBurningVehicle(*actor)) return {};
    return EnemiesByDistance([](const Actor&) { return true; });
}

AiActorController::ActorList AiActorController::FindPotentialTargets2222() {
    return EnemiesByDistance([](const Actor& enemy) { return !SitsInBurningVehicle(enemy); });
}

// `keep` is a plain function pointer, so a lambda passed here cannot capture anything.
AiActorController::ActorList AiActorController::EnemiesByDistance(bool (*keep)(const Actor& enemy)) {
    const Vector3 position = actor->Position();
    std::vector<std::pair<float, Actor*>> ranked;
    for (Actor* enemy : ActorManager::AliveActorsOnTeam(actor->team == TEAM_BLUE ? TEAM_RED : TEAM_BLUE)) {
        if (!enemy || !HasEffectiveWeaponAgainst(*enemy) || !keep(*enemy)) continue;
        // An enemy lying 10 m away ranks as 40 and comes after one standing at 35 m.
        ranked.emplace_back(Distance(enemy->Position(), position) + (enemy->fallenOver ? FALLEN_OVER_DISTANCE : 0),
                            enemy);
    }
    std::ranges::sort(ranked, {}, &std::pair<float, Actor*>::first);
    ActorList enemies;
    enemies.reserve(ranked.size());
    for (const auto& [distance, enemy] : ranked) enemies.emplace_back(enemy);
    return enemies;
}

bool AiActorController::HasEffectiveWeaponAgainst(const Actor& targetActor) {
    return Remembered(HasEffectiveWeaponAgainstCache, targetActor, WEAPON_ANSWER_LIFETIME,
                      [&] { return HasEffectiveWeaponAgainstInternal(targetActor); });
}

// One and the same weapon must pass all the tests: range, ammunition and effect on this kind of
// target. Empty slots are passed over.
bool AiActorController::HasEffectiveWeaponAgainstInternal(const Actor& targetActor) const {
    const float range = Distance(targetActor.Position(), actor->Position());
    return std::ranges::any_of(actor->weapons, [&](const Weapon* weapon) {
        return weapon && weapon->EffectiveAtRange(range) && weapon->HasAnyAmmo() &&
               weapon->EffectivenessAgainst(targetActor.GetTargetType()) != Weapon::Effectiveness::No;
    });
}

// With and without the field of view are two questions: an enemy behind the bot may be a "no" to
// the first and a "yes" to the second, hence the two caches.
bool AiActorController::CanSeeActor(const Actor& other, bool considerFov) {
    return Remembered(considerFov ? cache_true : cache_false, other, SIGHT_ANSWER_LIFETIME,
                      [&] { return CanSeeActorInternal(other, considerFov); });
}

// Notices comes first because it casts no rays; a "no" from it spares the raycasts.
bool AiActorController::CanSeeActorInternal(const Actor& other, bool considerFov) {
    return Notices(other, considerFov) && HasLineOfSight(other, MIN_SIGHT_RAY, MAX_SIGHT_RAY);
}

bool AiActorController::CanSeeActorInternalFalse(const Actor& other) {
    return Notices(other, false) && HasLineOfSight(other, 0, INFINITE);
}

bool AiActorController::CanSeeActorInternalTrue(const Actor& other) {
    return Notices(other, true) && HasLineOfSight(other, 0, INFINITE);
}

// Rolls whether the bot becomes aware of the other, leaving walls to HasLineOfSight. Fog lowers
// the chance, but not for the current target, which would otherwise be lost to an unlucky roll.
bool AiActorController::Notices(const Actor& other, bool considerFov) {
    const Vector3 delta = other.Position() - actor->Position();
    const float ahead = Dot(delta.Normalized(), FacingDirection());
    float chance = 1;
    const RenderSettings& view = RenderSettings::Current();
    if (&other != target && view.fog) {
        // With a density of 0.01 and an enemy 100 m straight ahead, clearness is exp(-1) = 0.37
        // and the chance 0.135. Highlighted he has 0.27, standing still 0.018, before the
        // multipliers below.
        const float clearness = std::exp(-Square(delta.Length() * view.fogDensity));
        chance = ahead * Square(clearness);
        if (other.IsHighlighted())
            chance *= 2;
        else if (other.StandingStill())
            // Squared, but keeping its sign: an enemy behind the bot stays unseen in fog, however still he stands.
            chance *= std::abs(chance);
        chance *= PARAMETERS().VISIBILITY_MULTIPLIER;
    }
    if (other.seat) chance *= other.seat->vehicle->spotChanceMultiplier;
    if (chance <= Random().Value()) return false;
    // A dot of 0.1 is a cone of about 84 degrees to either side. A highlighted enemy is noticed
    // outside it too.
    return !considerFov || ahead > FOV_MIN_DOT || other.IsHighlighted();
}

// One clear ray out of the samples is enough, so an enemy who is partly hidden may be seen on one
// call and missed on the next. The mask holds only the ground layer: soldiers and vehicles on
// other layers do not block the view.
bool AiActorController::HasLineOfSight(const Actor& other, float minRayLength, float maxRayLength) const {
    const Vector3 delta = other.Position() - actor->Position();
    const Vector3 eye = eyeTransform->Position() - eyeTransform->Right() * EYE_SIDE_OFFSET;
    const float length = Clamp(delta.Length(), minRayLength, maxRayLength);
    for (int sample = 0; sample < CAN_SEE_RAYCAST_SAMPLES; ++sample) {
        const Vector3 direction = delta + SIGHT_TARGET_OFFSET + Scale(Random().InsideUnitSphere(), SIGHT_TARGET_SPREAD);
        if (!Physics::Raycast({eye, direction}, length, GROUND_LAYER_MASK)) return true;
    }
    return false;
}

// Must not be given null while there is a target; DropTarget clears it. Setting the same target
// again changes nothing, or the aim error would be drawn anew and never fade.
void AiActorController::SetTarget(Actor* newTarget) {
    if (newTarget == target) return;
    target = newTarget;
    SwitchToEffectiveWeapon(*target);

    const AiParameters& tuning = PARAMETERS();
    const Vector3 delta = target->Position() - actor->Position();
    const float distance = delta.Length();
    // The error grows with distance: at 0.02 per metre, a target 100 m away is first aimed at 2 m
    // off. The next line adds an error along the line of sight, short or long.
    // GetTargetAcquireOffset fades both out over the action's lifetime.
    acquireTargetOffset = Random().OnUnitSphere() * (tuning.ACQUIRE_TARGET_OFFSET_PER_METER * distance);
    acquireTargetOffset += delta * (Random().Range(-1, 1) * tuning.ACQUIRE_TARGET_DEPTH_EXTRA_OFFSET_PER_METER);
    acquireTargetAction.StartLifetime(tuning.ACQUIRE_TARGET_DURATION_BASE +
                                      distance * tuning.ACQUIRE_TARGET_DURATION_PER_METER);
    StopSprint();
}

void AiActorController::DropTarget() {
    target = nullptr;
    if (!actor->fallenOver) SwitchToPrimaryWeapon();
}

// The direction is kept after the action has run out. GiveOrders digs the squad in towards the one
// its leader holds.
void AiActorController::MarkTakingFireFrom(Vector3 direction) {
    takingFireDirection = direction;
    takingFireAction.Start();
}

// Pauses one tick after each candidate it does not take, which spreads the raycasts out: ten
// enemies out of sight take 2 s to go through. The random first wait keeps bots from all thinking
// in the same frame.
Routine AiActorController::AiTarget() {
    co_await WaitSeconds(Random().Range(0, AI_MAX_FIRST_THOUGHT_TIME));
    // Lives in the coroutine, so the time since the last investigation carries over from round to
    // round.
    Action investigation(AI_INVESTIGATE_MIN_TIME);
    while (true) {
        const ActorList candidates = FindPotentialTargets();
        Ref<Actor> closestHighlighted;
        for (const Ref<Actor>& candidate : candidates) {
            // The list was made before the pauses, so a candidate may have died or gone since.
            if (candidate && !candidate->dead) {
                if (HasEffectiveWeaponAgainst(*candidate) && CanSeeActor(*candidate, true)) {
                    SetTarget(candidate);
                    break;
                }
                if (candidate->IsHighlighted() &&
                    Distance(candidate->Position(), actor->Position()) < AI_FACE_HIGHLIGHTED_DISTANCE &&
                    Random().Value() < AI_FACE_HIGHLIGHTED_CHANCE) {
                    LookAt(candidate->Position());
                    // Keeps AiScan from turning the head away again with its next idle glance.
                    skipNextScan = true;
                    if (!closestHighlighted) closestHighlighted = candidate;
                }
            }
            co_await WaitSeconds(AI_TICK_PERIOD);
        }

        // `target` may also be one kept from an earlier round. Having one, or lying on the ground,
        // renews the stay in cover.
        if (!target && !actor->fallenOver)
            ActWithoutTarget(closestHighlighted, investigation);
        else if (inCover)
            stayInCoverAction.Start();
        co_await WaitSeconds(AI_KEEP_TARGET_TIME);
    }
}

// Takes over the squad's target if a weapon serves against it, without asking whether this bot
// sees it. Failing that, a leader on foot, out of cover and without a vehicle to reach leads the
// whole squad to the highlighted enemy.
void AiActorController::ActWithoutTarget(const Actor* heard, Action& investigation) {
    Actor* squadTarget = squad ? squad->GetTarget() : nullptr;
    if (squadTarget && HasEffectiveWeaponAgainst(*squadTarget)) {
        SetTarget(squadTarget);
    } else if (IsSquadLeader() && heard && !heard->IsSeated() && !HasTargetVehicle() && !actor->IsSeated() &&
               investigation.TrueDone() && !HasCover() && stayInCoverAction.TrueDone()) {
        squad->MoveTo(heard->Position());
        investigation.Start();
    }
    // Tested again because the squad's target may just have been taken, and SetTarget stops the
    // sprint.
    if (!target && hasPath && sprintCooldownAction.TrueDone()) StartSprint();
}

Routine AiActorController::AiTrack() {
    co_await WaitSeconds(Random().Range(0, AI_MAX_FIRST_THOUGHT_TIME));
    while (true) {
        // Asks without the field of view, so a target is not dropped merely because the bot has
        // turned away.
        if (target && (target->dead || !CanSeeActor(*target, false))) {
            DropTarget();
        } else if (target) {
            lastSeenTargetPosition = target->Position();
            lastSeenTargetVelocity = target->Velocity();
        }
        co_await WaitSeconds(AI_TICK_PERIOD);
    }
}

Routine AiActorController::AiScan() {
    co_await WaitSeconds(Random().Range(0, AI_MAX_FIRST_THOUGHT_TIME));
    while (true) {
        co_await WaitSeconds(Random().Range(AI_MIN_SCAN_TIME, AI_MAX_SCAN_TIME));
        if (!skipNextScan && !target) LookDirection(IdleLookDirection());
        // Cleared whether or not a glance was left out, so a request holds for one round only.
        skipNextScan = false;
    }
}

// In cover, looks out along the cover's forward direction. Elsewhere it sums weighted directions,
// normalizes them and then flattens the pitch, so the result may be shorter than a unit vector.
Vector3 AiActorController::IdleLookDirection() {
    if (inCover && cover) return cover->Object().Forward() + Random().InsideUnitSphere() * COVER_GLANCE_SPREAD;

    const bool sprinting = IsSprinting();
    const bool lookForward = sprinting || Random().Value() < LOOK_FORWARD_CHANCE;
    Vector3 glance = sprinting ? Vector3::ZERO : FacingDirection() * GLANCE_FACING_WEIGHT + Random().InsideUnitSphere();
    // At 1.5 the way ahead weighs as much as the facing (0.5) and the longest random part (1)
    // together.
    if (hasPath && lookForward) glance += Velocity().Normalized() * GLANCE_PATH_WEIGHT;
    glance += SquadFacingBias() * (lookForward ? FORWARD_GLANCE_SQUAD_WEIGHT : GLANCE_SQUAD_WEIGHT);
    glance = glance.Normalized();
    glance.y *= sprinting ? 0 : Random().Range(MIN_GLANCE_PITCH_SHARE, 1);
    // Looking at the ground is of little use: a pitch of -0.3 becomes -0.06.
    if (glance.y < 0) glance.y *= DOWNWARD_GLANCE_SHARE;
    return glance;
}

// The mean offset from the squad mates to this bot, which makes the members look outwards. Its own
// term in the sum is zero, hence the division by one less. Mates 4 m and 8 m to the left give 6 m
// to the right, which at a weight of 0.4 adds 2.4 and outweighs the rest of the glance.
Vector3 AiActorController::SquadFacingBias() const {
    if (!squad || squad->members.size() < 2) return {};
    Vector3 sum;
    for (const auto& member : squad->members) sum += Object().Position() - member->Object().Position();
    return sum / static_cast<float>(squad->members.size() - 1);
}

Routine AiActorController::AiTrackClosestActors() {
    // Emptied before the first wait, so that no old entries are used for up to 3 s.
    closeActors.clear();
    co_await WaitSeconds(Random().Range(0, AI_MAX_FIRST_THOUGHT_TIME));
    while (true) {
        const std::vector<Actor*> nearby = ActorManager::AliveActorsInRange(Object().Position(), CLOSE_ACTORS_RANGE);
        closeActors.assign(nearby.begin(), nearby.end());
        co_await WaitSeconds(AI_UPDATE_CLOSE_ACTORS_TIME);
    }
}

}  // namespace anvil
