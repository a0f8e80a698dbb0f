/*
 * Turns hits into lost health and balance, flinches, falls and death. Offline, `Damage` absorbs a
 * hit, takes the health and lets the soldier react or die; online it leaves health alone, reports
 * the local player's hits and only spills blood for the rest. A fall runs from `FallOver` through
 * `UpdateRagdollStates`, which waits until the ragdoll rests, to `GetUp`, `UpdateGetup` and
 * `FinishGetup`. `fallenOver` stays true all that way, and he does not walk until it is cleared.
 */
#include "actors/active_raggy.h"
#include "actors/actor.h"
#include "actors/actor_controller.h"
#include "actors/actor_ik.h"
#include "actors/actor_manager.h"
#include "ai/pathfinding_manager.h"
#include "devtools/super_key.h"
#include "engine/animation/animator.h"
#include "engine/core.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "foundation/color_scheme.h"
#include "net/room/battle_server.h"
#include "net/sync/syncable_player.h"
#include "player/environment/decal_manager.h"
#include "ui/battle/ingame_ui.h"
#include "ui/battle/overlay_ui.h"
#include "ui/battle/score_ui.h"
#include "vehicles/seat.h"
#include "vehicles/vehicle.h"
#include "vehicles/water_level.h"
#include "weapons/weapon.h"

namespace anvil {
namespace {

/// The damage types of the report to the room server.
constexpr int SHOT_DAMAGE = 1;
constexpr int MELEE_DAMAGE = 2;

constexpr float BLOOD_SPEED_PER_FORCE = 0.1f;
constexpr float MAX_BLOOD_SPEED = 5;
constexpr float KNOCK_OVER_LIFT = 100;
constexpr float MAX_FLINCH = 2;
constexpr float VIGNETTE_AT_NO_HEALTH = 1.3f;
constexpr float VIGNETTE_SECONDS = 6;
constexpr float DEFEAT_TEXT_SECONDS = 1;
/// A fallen soldier who moves faster than this is still falling.
constexpr float FALLING_SPEED = 0.6f;

/// A swimmer bobs, and is often too high to count as in water; that must not let him stand up on its surface.
bool IsAfloat(Vector3 spine) {
    constexpr float BOB_HEIGHT = 0.3f;
    constexpr float WADING_DEPTH = 0.7f;
    // The water test is 0.8 below the one behind `inWater`, so a bobbing swimmer still passes it.
    // Ground or a vehicle within 0.7 under the spine means that he can stand there.
    return WaterLevel::InWater(spine + Vector3::DOWN * BOB_HEIGHT) &&
           !Physics::Raycast({spine, Vector3::DOWN}, WADING_DEPTH, MaskOf(0) | MaskOf(Vehicle::LAYER));
}

}  // namespace

struct Actor::Hit {
    float damage;
    float balanceDamage;
    Vector3 point;
    Vector3 direction;
    Vector3 force;
};

bool Actor::Damage(float healthDamage, float balanceDamage, bool piercing, Vector3 point, Vector3 direction,
                   Vector3 impactForce, Actor* firer, int mask) {
    if (!aiControlled && HasControl && SuperKey::IsTakeDamage()) return false;
    // An enclosed seat stops all but piercing hits. Turning the dead away also keeps `Die` from
    // running twice in one life.
    if ((!piercing && IsEnclosed()) || dead) return false;

    const Hit hit{healthDamage, balanceDamage, point, direction, impactForce};
    const bool byLocalPlayer = firer && firer->HasControl;
    if (BattleServer::IsNetwork()) {
        byLocalPlayer ? ReportHit(hit, mask, SHOT_DAMAGE) : SpillBlood(hit);
        return true;
    }

    Absorb(hit);
    health -= healthDamage;
    if (health <= 0) {
        Die(impactForce);
        if (byLocalPlayer)
            OverlayUi::ShowOverlayText("defeat", team == TEAM_BLUE ? Color::BLUE : Color::RED, DEFEAT_TEXT_SECONDS);
    } else {
        ReactTo(hit);
    }
    if (!aiControlled && IngameUi::instance) {
        UpdateHealthUi();
        // Full strength from a health of 30 down; at 80 it is 1.3 - 0.8 = 0.5.
        IngameUi::instance->ShowVignette(Clamp01(VIGNETTE_AT_NO_HEALTH - health / MAX_HEALTH), VIGNETTE_SECONDS);
    }
    return true;
}

bool Actor::DamageNetwork(float healthDamage, float balanceDamage, bool piercing, Vector3 point, Vector3 direction,
                          Vector3 impactForce, Actor* firer, int mask) {
    if ((!piercing && IsEnclosed()) || dead) return false;
    if (BattleServer::IsNetwork() && firer && firer->HasControl)
        ReportHit({healthDamage, balanceDamage, point, direction, impactForce}, mask, MELEE_DAMAGE);
    return true;
}

bool Actor::IsEnclosed() const {
    return seat && seat->enclosed;
}

void Actor::Absorb(const Hit& hit) {
    controller->ReceivedDamage(hit.damage, hit.balanceDamage, hit.point, hit.direction, hit.force);
    // A piercing hit on a soldier in an enclosed seat costs health but no balance. The floor
    // bounds the recovery: a balance of 20 less 150 stops at -100, which is back at zero after 10
    // seconds.
    if (!IsEnclosed()) balance = Max(balance - hit.balanceDamage, -MAX_BALANCE);
    SpillBlood(hit);
}

void Actor::SpillBlood(const Hit& hit) const {
    const Vector3 velocity = ClampLength(hit.force * BLOOD_SPEED_PER_FORCE, MAX_BLOOD_SPEED);
    DecalManager::Bleed(hit.point, velocity, team, hit.damage);
}

void Actor::ReportHit(const Hit& hit, int mask, int damageType) {
    Absorb(hit);
    if (controller->sync) controller->sync->SendTakeDamage(hit.damage, hit.direction, mask, damageType);
    // The local player sees his hit at once, without waiting for the server, but `health` is only
    // read here. A hit that would kill, such as 40 damage at a health of 40, gets no reaction, as
    // the death is the server's to declare.
    if (health - hit.damage > 0) ReactTo(hit);
}

// `KnockOver` does nothing, so a standing soldier whose balance is below zero neither falls nor
// flinches; at exactly zero he still flinches.
void Actor::ReactTo(const Hit& hit) {
    if (ragdoll->IsRagdoll())
        ApplyRigidbodyForce(hit.force);
    else if (balance < 0)
        KnockOver(Vector3::UP * KNOCK_OVER_LIFT + hit.force);
    else
        Hurt(Random().Range(-MAX_FLINCH, MAX_FLINCH));
}

void Actor::Hurt(float x) {
    // A soldier who is getting up is no longer a ragdoll, so `ReactTo` can send him here;
    // `fallenOver` keeps him from flinching.
    if (fallenOver || dead) return;
    animator->SetFloat("hurt x", x);
    animator->SetTrigger("hurt");
    hurtAction.Start();
}

void Actor::ApplyRigidbodyForce(Vector3 force) {
    ragdoll->MainRigidbody()->AddForce(force, ForceMode::Impulse);
}

void Actor::FallOver() {
    if (IsSeated()) LeaveSeat(false);
    animator->SetBool("ragdolled", true);
    fallenOver = true;
    ragdoll->Ragdoll(controller->Velocity());
    controller->DisableInput();
    controller->StartRagdoll();
    ik->weight = 0;
    animator->SetLayerWeight(RAGDOLL_ANIMATION_LAYER, 1);
    fallAction.Start();
    // A get-up under way would otherwise go on and raise the look-at weight again.
    getupAction.Stop();
    if (activeWeapon) {
        activeWeapon->SetAiming(false);
        activeWeapon->Object().SetActive(false);
    }
}

void Actor::UpdateRagdollStates() {
    const bool falling = ragdoll->Velocity().Length() > FALLING_SPEED;
    const bool swimming = inWater || IsAfloat(CenterPosition());
    animator->SetBool("falling", falling);
    animator->SetBool("onBack", ragdoll->OnBack());
    animator->SetBool("swim", swimming);
    animator->SetBool("swim forward", swimming && controller->SwimInput() != Vector3::ZERO);

    // The ragdoll must rest for 0.5 seconds without a break, counted only once the 3 seconds of
    // `fallAction` are over, so he lies for at least 3.5. Once the blend back has begun
    // `IsRagdoll` is false, which keeps `GetUp` from being called again.
    const bool resting = !falling && fallAction.TrueDone() && ragdoll->IsRagdoll() && !swimming;
    if (!resting)
        stopFallAction.Start();
    else if (stopFallAction.TrueDone())
        GetUp();
}

void Actor::GetUp() {
    ragdoll->Animate();
    controller->GettingUp();
    getupAction.Start();
    animator->SetBool("ragdolled", false);
}

void Actor::UpdateGetup() {
    const float ratio = getupAction.Ratio();
    // The ragdoll layer keeps its full weight for the first half and then fades: at a ratio of
    // 0.75 it is at 0.5.
    animator->SetLayerWeight(RAGDOLL_ANIMATION_LAYER, Clamp01((1 - ratio) * 2));
    ik->weight = ratio;
    if (ratio > 0.5f) controller->EnableInput();
    // Reached only in a frame where `Done` still answered false in `OnFrame` while `TrueDone` is
    // already true; testing `TrueDone` there would leave him fallen.
    if (getupAction.TrueDone()) FinishGetup();
}

// Sets at once the weights that `UpdateGetup` reaches at a ratio of 1, and sends the controller
// the same notices in the same order.
void Actor::InstantGetUp() {
    // A get-up that is under way must not go on in the seat.
    getupAction.Stop();
    ragdoll->StopRagdoll();
    controller->GettingUp();
    controller->EnableInput();
    animator->SetLayerWeight(RAGDOLL_ANIMATION_LAYER, 0);
    ik->weight = 1;
    FinishGetup();
}

void Actor::FinishGetup() {
    fallenOver = false;
    controller->EndRagdoll();
    if (activeWeapon) activeWeapon->Object().SetActive(true);
}

float Actor::GetupProgress() const {
    return ragdoll->IsRagdoll() ? 0 : getupAction.Ratio();
}

void Actor::Die(Vector3 impactForce) {
    // Taken first, because leaving the seat and becoming a ragdoll can move him.
    const Vector3 deathSpot = Position();
    animator->SetBool("dead", true);
    for (Weapon* weapon : weapons)
        if (weapon) DropWeapon(weapon);
    if (IsSeated()) LeaveSeat(false);
    deathTimestamp = Time::Now();
    // The same soldier spawns again, and timers of this life must not run on into the next.
    fallAction.Stop();
    getupAction.Stop();
    controller->Die();
    controller->DisableInput();

    animator->SetEnabled(false);
    ragdoll->SetDrive(RAGDOLL_DEAD_DRIVE_SPRING, RAGDOLL_DEAD_DRIVE_DAMPING);
    ragdoll->Ragdoll(controller->Velocity());
    // The ragdoll has the pose he died in; the one that the animator is left in is what its joints slacken toward.
    animator->Settle();
    ragdoll->DriveJoints();
    ApplyRigidbodyForce(impactForce);
    dead = true;

    if (!aiControlled && !isRemote && IngameUi::instance) IngameUi::instance->Hide();
    ActorManager::SetDead(this);
    // Bots shun where soldiers fell; online none walks, and a room could have the mark made without end.
    if (!BattleServer::IsNetwork()) PathfindingManager::RegisterDeath(deathSpot);
    // One of the two counts is 1 and the other 0, the first for a fallen red soldier; a soldier of
    // neither team changes no score.
    if (team == TEAM_BLUE || team == TEAM_RED) ScoreUi::AddScore(team == TEAM_RED, team == TEAM_BLUE);
}

}  // namespace anvil
