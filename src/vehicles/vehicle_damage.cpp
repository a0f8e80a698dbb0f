/*
 * Carries a vehicle from lost health through fire to a removed wreck. Offline, Damage subtracts
 * from the health; online, DamageNet takes over a finished value. Both hand the loss to
 * ReactToLoss, which sets off shake, fire and smoke, while Repair can undo the last two. Die
 * empties the seats and sets two timers, one for the explosion and one for the removal of the
 * object.
 */
#include "actors/actor.h"
#include "actors/hitbox.h"
#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "net/room/battle_server.h"
#include "net/sync/syncable_vehicle.h"
#include "player/fps_actor_controller.h"
#include "player/player_fp_parent.h"
#include "vehicles/seat.h"
#include "vehicles/vehicle.h"

namespace anvil {
namespace {

/// Below this share of its health a vehicle smokes.
constexpr float SMOKE_RATIO = 0.5f;
constexpr int REPAIRS_TO_STOP_FIRE = 3;
constexpr float CLEANUP_TIME = 10;
constexpr float HEAVY_SHAKE_MAGNITUDE = 20;
constexpr int HEAVY_SHAKE_ITERATIONS = 3;
constexpr float OCCUPANT_DAMAGE = 200;
constexpr float OCCUPANT_THROW_FORCE = 10;
constexpr float EXPLOSION_IMPULSE = 2000;
constexpr float EXPLOSION_SPIN = 500;
constexpr float IMPACT_PITCH_SPREAD = 0.1f;

}  // namespace

void Vehicle::Damage(float amount) {
    if (BattleServer::IsNetwork()) return;
    health = Clamp(health - amount, 0, maxHealth);
    ReactToLoss(amount);
}

void Vehicle::DamageNet(int newHealth) {
    if (!BattleServer::IsNetwork()) return;
    // The loss is derived from the health held until now: 500 followed by a message of 380 counts
    // as 120.
    const float previous = std::exchange(health, static_cast<float>(newHealth));
    ReactToLoss(previous - health);
    if (newHealth > 0) return;
    // The wreck of a vehicle that was driven from elsewhere has to fall.
    rigidbody->useGravity = true;
    rigidbody->SetKinematic(false);
}

void Vehicle::ReactToLoss(float loss) {
    if (loss > HEAVY_DAMAGE_THRESHOLD) HeavyDamage();
    // At zero health the vehicle catches fire instead of dying here. The test of `burning` keeps
    // further hits from resetting the repair count.
    if (health <= 0 && !dead && !burning) StartBurning();
    if (health < maxHealth * SMOKE_RATIO && !damageParticles->IsPlaying()) damageParticles->Play();
}

void Vehicle::HeavyDamage() {
    // A vehicle without this sound gets no deafening or shake either. Both act on the local
    // player's controller, hence the test of `claimedByPlayer`.
    if (!heavyDamageAudio || !claimedByPlayer) return;
    heavyDamageAudio->Play();
    FpsActorController::instance->Deafen();
    FpsActorController::instance->fpParent->ApplyScreenshake(HEAVY_SHAKE_MAGNITUDE, HEAVY_SHAKE_ITERATIONS);
}

bool Vehicle::Repair(float amount) {
    if (dead) return false;
    // Counts only while burning. From 3 the count goes to 2, 1 and 0, so the third repair puts out
    // the fire, however little health each one restores.
    if (burning && --stopBurningRepairs == 0) StopBurning();
    const float previous = std::exchange(health, Min(health + amount, maxHealth));
    if (health >= maxHealth * SMOKE_RATIO) damageParticles->Stop();
    // Tells whether there was anything to mend: 950 of 1000 plus 100 stops at 1000 and answers
    // true, and the next repair answers false.
    return previous < maxHealth;
}

void Vehicle::StartBurning() {
    stopBurningRepairs = REPAIRS_TO_STOP_FIRE;
    burning = true;
    if (burnParticles) burnParticles->Play();
    if (fireAlarm && claimedByPlayer) fireAlarm->Play();
}

void Vehicle::StopBurning() {
    burning = false;
    if (burnParticles) burnParticles->Stop();
    if (fireAlarm) fireAlarm->Stop();
}

void Vehicle::Die() {
    Retire();
    if (fireAlarm) fireAlarm->Stop();
    for (const Ref<Seat>& seat : seats) {
        if (Actor* occupant = seat->occupant) {
            occupant->LeaveSeat(false);
            occupant->Damage(seat->enclosed ? OCCUPANT_DAMAGE : 0, OCCUPANT_DAMAGE, true, Object().Position(),
                             Vector3::FORWARD, Vector3::UP * OCCUPANT_THROW_FORCE, nullptr, 0);
        }
        seat->Object().SetActive(false);
    }
    rigidbody->WakeUp();
    SetEnabled(false);
    // Both delays count from death, not from each other, so EXPLODE_TIME must stay below
    // CLEANUP_TIME for the explosion to come before the object is destroyed.
    CallLater("Cleanup", CLEANUP_TIME, [this] { Cleanup(); });
    CallLater("Explode", EXPLODE_TIME, [this] { Explode(); });
}

void Vehicle::Explode() {
    rigidbody->WakeUp();
    // Adding UP to a point in the unit sphere gives a vertical part between 0 and 2, so the wreck
    // is never thrown downward.
    rigidbody->AddForce((Random().InsideUnitSphere() + Vector3::UP) * EXPLOSION_IMPULSE, ForceMode::Impulse);
    rigidbody->AddTorque(Random().InsideUnitSphere() * EXPLOSION_SPIN, ForceMode::Impulse);
    deathParticles->Play();
    audio->Stop();
    audio->pitch = 1;
    audio->volume = 1;
    explosionSound->Play();
}

void Vehicle::Cleanup() {
    Destroy(&Object());
}

void Vehicle::OnCollisionEnter(const Collision& collision) {
    // Only speed along the contact normal counts: scraping a wall at 20 while closing in at 2 is
    // an impact of 2.
    const float impact = std::abs(Dot(collision.relativeVelocity, collision.normal));
    const int layer = collision.collider->Layer();
    const bool struckSoldier = layer == Hitbox::LAYER || layer == Hitbox::RAGDOLL_LAYER;
    if (!crashDamageCooldown.TrueDone() || impact <= crashDamageSpeedThrehshold || struckSoldier) return;
    // Only the excess hurts: with a threshold of 5 and a multiplier of 10, an impact of 8 costs
    // 30.
    const float damage = (impact - crashDamageSpeedThrehshold) * crashDamageMultiplier;

    if (BattleServer::IsNetwork()) {
        if (!sync || !sync->HasLocalControl || health <= 0) return;
        sync->SendTakeDamage(TruncateToInt(damage));
        crashDamageCooldown.Start();
        return;
    }
    Damage(damage);
    crashDamageCooldown.Start();
    impactAudio->Object().SetPosition(collision.point);
    impactAudio->pitch = impactPitch * Random().Range(1 - IMPACT_PITCH_SPREAD, 1 + IMPACT_PITCH_SPREAD);
    impactAudio->Play();
    // Tested after Damage, which may have lit the fire just now, so a single crash can lead
    // straight to Die.
    if (burning && crashSkipsBurn && !dead) Die();
}

}  // namespace anvil
