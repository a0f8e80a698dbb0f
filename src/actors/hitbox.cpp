/*
 * Passes what strikes a body part on to the `Damage` of its `parent`, with amounts that come from
 * the projectile or, for rams and kill volumes, from fixed values. A `Death` component hides its
 * own renderer and is what `OnTriggerEnter` looks for. `CastPast` stands apart: it repeats a cast
 * until it meets something that is not a limb of the given body.
 */
#include "actors/hitbox.h"

#include "actors/actor.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "weapons/projectile.h"

namespace anvil {
namespace {

constexpr float RAM_DAMAGE = 20;
constexpr float RAM_BALANCE_DAMAGE = 200;
constexpr float KILL_VOLUME_DAMAGE = 300;
constexpr int MAX_LIMBS_PASSED = 6;
constexpr float LIMB_CLEARANCE = 0.02f;

}  // namespace

bool Hitbox::IsLimbOf(const Collider& collider, const Hurtable* body) {
    // Other layers skip the component lookup. A null body has no limbs, so `CastPast` then returns
    // its first hit.
    const Hitbox* hitbox = IsHitboxLayer(collider.Layer()) ? collider.Object().Get<Hitbox>() : nullptr;
    return body && hitbox && hitbox->parent.Get() == body;
}

std::optional<RaycastHit> Hitbox::CastPast(const Hurtable* body, const Ray& ray, float range, LayerMask mask,
                                           float radius) {
    float reached = 0;
    // A cast passes through whatever it begins in, so beginning again inside a limb steps over it.
    for (int pass = 0; pass <= MAX_LIMBS_PASSED && reached < range; ++pass) {
        const Ray onward(ray.PointAt(reached), ray.direction);
        auto hit = radius > 0 ? Physics::SphereCast(onward, radius, range - reached, mask)
                              : Physics::Raycast(onward, range - reached, mask);
        if (!hit) break;
        // The onward cast measures from its own start, so the stretch already passed is added.
        // After a limb at 0.5 the next cast starts at 0.52, and a wall 2 further on is reported at
        // 2.52.
        hit->distance += reached;
        if (!IsLimbOf(*hit->collider, body)) return hit;
        reached = hit->distance + LIMB_CLEARANCE;
    }
    // Also reached when the range is used up or when seven casts in a row have met limbs.
    return std::nullopt;
}

bool Hitbox::ProjectileHit(Projectile* p, Vector3 position, Actor* firer) {
    const Vector3 direction = p->Object().Forward();
    return parent->Damage(p->Damage() * multiplier, p->BalanceDamage(), p->configuration.piercing, position, direction,
                          direction * p->configuration.impactForce, firer, p->damageServerMask);
}

bool Hitbox::RigidbodyHit(Rigidbody* r, Vector3 position, Actor* firer) {
    // Damage is the same at any speed; mass and velocity enter only the force, where a mass of
    // 1000 at speed 20 gives 200.
    return parent->Damage(RAM_DAMAGE, RAM_BALANCE_DAMAGE, false, position, r->Velocity().Normalized(),
                          r->Velocity() * (r->mass * RIGIDBODY_HIT_FORCE), firer, 0);
}

void Hitbox::OnTriggerEnter(Collider& other) {
    if (!parent || !other.Object().Get<Death>()) return;
    // The soldier counts as his own firer, and a parent that is not an `Actor` gives none.
    parent->Damage(KILL_VOLUME_DAMAGE, 0, true, other.Object().Position(), Vector3::ONE, Vector3::ONE,
                   dynamic_cast<Actor*>(parent.Get()), 0);
}

void Death::OnCreate() {
    if (Renderer* marker = Object().Get<Renderer>()) marker->SetEnabled(false);
}

}  // namespace anvil
