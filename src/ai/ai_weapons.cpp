/*
 * Chooses a bot's weapon, works out where to aim and decides when to pull the trigger. AiWeapon
 * calls UseWeapons over and over and waits as long as that returns; UseWeapons sorts out
 * ammunition, the horn and the offering of bags, and hands over to Engage once there is a target
 * and a loaded weapon. The aim is the target's centre plus a fading first error plus the lead for
 * flight time and drop. The outcome is the `fire` flag, which holds until the next call.
 */
#include "actors/actor.h"
#include "actors/actor_manager.h"
#include "actors/hitbox.h"
#include "ai/ai_actor_controller.h"
#include "ai/squad.h"
#include "engine/core.h"
#include "engine/physics/physics.h"
#include "vehicles/car.h"
#include "vehicles/seat.h"
#include "weapons/weapon.h"

namespace anvil {
namespace {

// The sines in SmoothNoise multiply this by about 8, so the lead wanders with a period of about 4
// s. The sway has another frequency, so that the two do not move in step.
constexpr float LEAD_NOISE_FREQUENCY = 0.2f;
constexpr float SWAY_NOISE_FREQUENCY = 0.2333f;
/// How much of the target's speed across the line of sight the bot misjudges.
constexpr float LATERAL_SPEED_ERROR = 0.3f;
/// The local player is offered a bag within this distance.
constexpr float PLAYER_AID_RANGE = 10;

/// The line of fire is checked from just past the muzzle to this far short of the target.
constexpr float LINE_OF_FIRE_START = 0.3f;
constexpr float LINE_OF_FIRE_MARGIN = 5;
constexpr float MAX_LINE_OF_FIRE = 500;

/// The local player, while he is a living team mate close by.
const Actor* PlayerBeside(const Actor& bot) {
    const Actor* player = ActorManager::instance->player;
    const bool beside = player && !player->dead && player->team == bot.team &&
                        Distance(player->Object().Position(), bot.Object().Position()) < PLAYER_AID_RANGE;
    return beside ? player : nullptr;
}

}  // namespace

// Takes the first preferred weapon with a loaded magazine; without one, the last slot that has any
// effect. If slot 1 is preferred but its magazine is empty and slot 2 is merely effective, slot 2
// wins. If nothing serves, the bot keeps what it holds.
void AiActorController::SwitchToEffectiveWeapon(const Actor& enemy) {
    const TargetType type = enemy.GetTargetType();
    const float range = Distance(Object().Position(), enemy.Object().Position());
    int best = -1;
    for (int slot = 0; slot < Actor::WEAPON_SLOTS; ++slot) {
        const Weapon* weapon = actor->weapons[slot];
        if (!weapon || !weapon->HasAnyAmmo() || !weapon->EffectiveAtRange(range)) continue;
        const Weapon::Effectiveness effectiveness = weapon->EffectivenessAgainst(type);
        if (effectiveness == Weapon::Effectiveness::No) continue;
        best = slot;
        if (effectiveness == Weapon::Effectiveness::Preferred && !weapon->IsEmpty()) break;
    }
    if (best >= 0) actor->SwitchWeapon(best);
}

// The first slot with any ammunition left, which need not be slot 0.
void AiActorController::SwitchToPrimaryWeapon() {
    for (int slot = 0; slot < Actor::WEAPON_SLOTS; ++slot) {
        if (!actor->weapons[slot] || !actor->weapons[slot]->HasAnyAmmo()) continue;
        actor->SwitchWeapon(slot);
        return;
    }
}

// Fades slowly at first and fast at the end: halfway through the time, 75% of the error is still
// there.
Vector3 AiActorController::GetTargetAcquireOffset() const {
    return acquireTargetOffset * (1 - Square(acquireTargetAction.Ratio()));
}

Vector3 AiActorController::GetTargetAcquiredPosition() const {
    return target->CenterPosition() + GetTargetAcquireOffset();
}

// Each component stays within -1 and 1. It depends on time alone, so calls in the same frame with
// the same frequency agree.
Vector3 AiActorController::SmoothNoise(float frequency) const {
    const float time = Time::Now() * frequency;
    return {std::sin(7.9f * time + smoothNoisePhase), std::sin(8.3f * time + smoothNoisePhase),
            std::sin(8.9f * time + smoothNoisePhase)};
}

// The offset from the target to the point to aim at, with the bot's errors in it. Needs a target.
Vector3 AiActorController::WeaponLead() {
    const Weapon* weapon = actor->activeWeapon;
    // Also guards the division by the speed below.
    if (!weapon || weapon->projectileSpeed <= 0) return {};
    const auto drop = [](float seconds) { return Physics::GRAVITY * (Square(seconds) / 2); };

    const Vector3 delta = target->Position() - actor->Position();
    const float flatFlightTime = delta.Length() / weapon->projectileSpeed;
    // The barrel must point above the target to make up for the drop, so only this share of the
    // speed goes towards it. On the level at 300 m and 100 m/s, the drop in 3 s is about 44 m, the
    // cosine 0.99 and the flight time 3.03 s.
    const float elevationCosine = Dot((delta - drop(flatFlightTime)).Normalized(), delta.Normalized());
    // With a cosine of zero or less the division would give an infinite or negative time, so the
    // flat time stands.
    const float flightTime = elevationCosine > 0 ? flatFlightTime / elevationCosine : flatFlightTime;

    const Vector3 noise = SmoothNoise(LEAD_NOISE_FREQUENCY);
    const Vector3 velocity = target->Velocity();
    const Vector3 facing = FacingDirection();
    // Speed along the facing is taken out: a target running straight at the bot is judged without
    // this error.
    const float lateralSpeed = (velocity - facing * Dot(velocity, facing)).Length();
    const Vector3 judgedVelocity = velocity + noise * (lateralSpeed * LATERAL_SPEED_ERROR);

    const AiParameters& tuning = PARAMETERS();
    // The two noise terms add up to 2 at most, so a sway magnitude of 0.1 puts the lead time up to
    // 20% off.
    const float misjudgement = 1 + (noise.x + noise.z) * tuning.LEAD_SWAY_MAGNITUDE +
                               Random().Range(-tuning.LEAD_NOISE_MAGNITUDE, tuning.LEAD_NOISE_MAGNITUDE);
    const float leadTime = flightTime * misjudgement;
    // The drop uses the misjudged time too, so a wrong lead also shoots too high or too low.
    return judgedVelocity * leadTime - drop(leadTime) + SmoothNoise(SWAY_NOISE_FREQUENCY) * tuning.SWAY_MAGNITUDE;
}

Routine AiActorController::AiWeapon() {
    co_await WaitSeconds(Random().Range(0, AI_MAX_FIRST_THOUGHT_TIME));
    while (true) co_await WaitSeconds(UseWeapons());
}

// Returns the seconds until the next call. `fire` is cleared first, so a path that does not set it
// releases the trigger.
float AiActorController::UseWeapons() {
    fire = false;
    if (actor->activeWeapon && !actor->activeWeapon->HasAnyAmmo()) {
        if (target && HasEffectiveWeaponAgainst(*target)) {
            SwitchToEffectiveWeapon(*target);
        } else {
            // No weapon serves against this target any more, so it is given up.
            target = nullptr;
            SwitchToPrimaryWeapon();
        }
    }

    // The weapon of a car's driver is the horn.
    if (actor->IsDriver() && dynamic_cast<Car*>(RiddenVehicle())) {
        fire = blockerAhead;
        return AI_TICK_PERIOD;
    }

    if (!target) {
        const Actor* player = PlayerBeside(*actor);
        // Ammunition goes first; the medipack gets its turn only if no ammunition was offered.
        const bool offersAmmo = actor->hasAmmoBox && OfferBag(actor->ammoBoxSlot, squad && squad->MemberNeedsResupply(),
                                                              player && player->needsResupply);
        if (!offersAmmo && actor->hasMedipack) {
            OfferBag(actor->medipackSlot, squad && squad->MemberNeedsHealth(),
                     player && player->health < Squad::LOW_HEALTH);
        }
        return AI_TICK_PERIOD;
    }
    if (!actor->activeWeapon) return AI_TICK_PERIOD;
    if (actor->activeWeapon->IsEmpty()) {
        SwitchToEffectiveWeapon(*target);
        return AI_TICK_PERIOD;
    }
    return Engage();
}

// Works over several calls: the first takes the bag in hand, later ones use it. True means that
// the bot is busy with this bag, even if it did not fire this time.
bool AiActorController::OfferBag(int slot, bool squadInNeed, bool playerInNeed) {
    const Weapon* bag = actor->weapons[slot];
    if (!bag || !bag->AmmoFull() || !(squadInNeed || playerInNeed)) return false;
    if (bag != actor->activeWeapon) {
        actor->SwitchWeapon(slot);
        return true;
    }
    // `playerInNeed` is true only if PlayerBeside found the player, so there is one to look at.
    if (playerInNeed) LookAt(ActorManager::instance->player->Object().Position());
    fire = Random().RangeInt(0, 2) == 0 && !IsMovingToCover();
    return true;
}

// Needs a target and an active weapon, which UseWeapons has checked.
float AiActorController::Engage() {
    const Weapon& weapon = *actor->activeWeapon;
    const Vector3 muzzle = actor->WeaponMuzzlePosition();
    const Vector3 aim = GetTargetAcquiredPosition() - muzzle + WeaponLead();
    // A mounted gun points where its muzzle does, which may lag behind the bot's facing.
    const bool mounted = actor->seat && actor->seat->HasMountedWeapon() && weapon.configuration.muzzle;
    const Vector3 axis = mounted ? weapon.configuration.muzzle->Forward() : FacingDirection();
    const Vector3 across = Cross(axis, Vector3::UP).Normalized();
    // Metres at the target, not an angle: a window of 2 allows the same 2 m sideways and up or
    // down at 10 m as at 100 m, so far shots need a finer aim.
    const float window = weapon.configuration.aiAllowedAimSpread * PARAMETERS().AI_FIRE_RECTANGLE_BOUND;
    const bool onTarget =
        Dot(aim, axis) > 0 && std::abs(Dot(aim, across)) < window && std::abs(Dot(aim, Cross(axis, across))) < window;

    // The raycasts come last, so they are made only when the aim and the weapon are ready.
    fire = onTarget && weapon.CanFire() && CanSeeActor(*target, false) && IsLineOfFireClear(muzzle, axis, aim.Length());
    // Near targets are checked more often: at 20 m the next look comes after 0.275 s.
    return Lerp(AI_WEAPON_FAST_TICK_PERIOD, AI_WEAPON_SLOW_TICK_PERIOD, aim.Length() / AI_WEAPON_SLOW_TICK_DISTANCE);
}

bool AiActorController::IsLineOfFireClear(Vector3 muzzle, Vector3 axis, float distance) const {
    // Nothing is left to check once the margin is taken off, and the ray's length would be zero or
    // negative.
    if (distance <= LINE_OF_FIRE_MARGIN) return true;
    const auto hit = Physics::Raycast({muzzle + axis * LINE_OF_FIRE_START, axis},
                                      Min(distance - LINE_OF_FIRE_MARGIN, MAX_LINE_OF_FIRE), FRIENDLY_LAYER_MASK);
    // Only the first thing hit counts, and only a team mate's hitbox holds the fire; a hit on
    // another layer of the mask does not.
    if (!hit || hit->collider->Object().Layer() != Hitbox::LAYER) return true;
    const Hitbox* hitbox = hit->collider->Object().Get<Hitbox>();
    return !hitbox || hitbox->parent->team != actor->team;
}

}  // namespace anvil
