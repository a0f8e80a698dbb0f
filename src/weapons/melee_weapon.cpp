/*
 * Resolves a melee swing as sphere sweeps from the muzzle, and what they strike is hurt, repaired
 * or flung. `Shoot` starts the `Swing` routine, which after its delay calls the virtual
 * `ShootMeleeRay`. The subclasses make their own sweep there first and then pass on to their
 * parent's strike, except when a loose body has been flung. `HitSomething` receives the struck
 * collider so that a subclass can add an effect.
 */
#include "weapons/melee_weapon.h"

#include "actors/actor.h"
#include "actors/hitbox.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "net/room/battle_server.h"
#include "ui/battle/ingame_ui.h"
#include "vehicles/vehicle.h"

namespace anvil {
namespace {

constexpr float FLING_LIFT = 0.1f;
constexpr float FLING_RISE = 0.05f;
constexpr float FLING_SPEED_PER_FORCE = 0.02f;
constexpr float FLUNG_DRAG = 0.2f;

}  // namespace

void MeleeWeapon::Shoot(Vector3 direction, bool useMuzzleDirection) {
    Weapon::Shoot(direction, useMuzzleDirection);
    StartRoutine(Swing());
}

Routine MeleeWeapon::Swing() {
    co_await WaitSeconds(swingTime);
    // The user may have gone during the wait.
    if (user) ShootMeleeRay();
}

std::optional<RaycastHit> MeleeWeapon::Sweep(LayerMask mask) const {
    const Ray ray(configuration.muzzle->Position(), configuration.muzzle->Forward());
    return Hitbox::CastPast(user, ray, range, mask, radius);
}

void MeleeWeapon::ShootMeleeRay() {
    const auto hit = Sweep(HIT_MASK);
    if (!hit) return;
    Hurtable& victim = *hit->collider->Object().Require<Hitbox>().parent;
    HitSomething(*hit->collider);
    audio->PlayOneShot(hitSound);

    const Vector3 direction = configuration.muzzle->Forward();
    bool taken = false;
    // Offline any `Hurtable` takes the blow; online only soldiers do, and another victim gives the
    // sound but no hit marker.
    if (!BattleServer::IsNetwork()) {
        taken = victim.Damage(damage, balanceDamage, false, hit->point, direction, direction * force, nullptr, 0);
    } else if (auto* soldier = dynamic_cast<Actor*>(&victim)) {
        taken = soldier->DamageNetwork(damage, balanceDamage, false, hit->point, direction, direction * force, user, 0);
    }
    if (taken) IngameUi::Hit();
}

void Wrench::ShootMeleeRay() {
    const auto hit = Sweep(VEHICLE_HIT_MASK);
    if (Vehicle* vehicle = hit ? hit->collider->Object().GetInParents<Vehicle>() : nullptr) {
        const bool repaired = vehicle->Repair(repairHealth);
        HitSomething(*hit->collider);
        if (repaired) audio->PlayOneShot(repairSound);
        if (userIsPlayer && IngameUi::instance)
            IngameUi::instance->FlashVehicleBar(vehicle->health / vehicle->maxHealth);
    }
    // The ordinary strike follows even after a repair, so one swing can mend a vehicle and hurt a
    // soldier.
    MeleeWeapon::ShootMeleeRay();
}

void SuperWrench::ShootMeleeRay() {
    const auto hit = Sweep(Physics::DEFAULT_RAYCAST_MASK);
    Rigidbody* body = hit ? hit->collider->AttachedRigidbody() : nullptr;
    if (!body || body->IsKinematic()) {
        Wrench::ShootMeleeRay();
        return;
    }
    body->MovePosition(body->Position() + Vector3::UP * FLING_LIFT);
    // With a force of 100 this is 2 m/s ahead and 0.1 m/s up, the same for a body of any mass
    // since it is applied as a velocity change.
    const Vector3 fling = (Object().Forward() + Vector3::UP * FLING_RISE) * force * FLING_SPEED_PER_FORCE;
    body->AddForceAtPosition(fling, hit->point, ForceMode::VelocityChange);
    body->drag = FLUNG_DRAG;
    body->angularDrag = FLUNG_DRAG;
    audio->PlayOneShot(hitSound);
    HitSomething(*hit->collider);
}

void SuperWrench::HitSomething(Collider& collider) {
    if (cashParticles) cashParticles->Play();
    StartRoutine(ApplyMaterial(FindHighestParent(collider.Object())));
}

// The reference is taken by value so that it lives on in the routine across the wait, during which
// the object may be destroyed.
Routine SuperWrench::ApplyMaterial(Ref<SceneObject> root) {
    co_await WaitFixedStep();
    if (!root) co_return;
    for (Renderer* renderer : root->GetAllInChildren<Renderer>()) renderer->sharedMaterial = goldMaterial;
}

}  // namespace anvil
