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

}  // namespace

bool Hitbox::ProjectileHit(Projectile* p, Vector3 position, Actor* firer) {
    const Vector3 direction = p->Object().Forward();
    return parent->Damage(p->Damage() * multiplier, p->BalanceDamage(), p->configuration.piercing, position, direction,
                          direction * p->configuration.impactForce, firer, p->damageServerMask);
}

bool Hitbox::RigidbodyHit(Rigidbody* r, Vector3 position, Actor* firer) {
    return parent->Damage(RAM_DAMAGE, RAM_BALANCE_DAMAGE, false, position, r->Velocity().Normalized(),
                          r->Velocity() * (r->mass * RIGIDBODY_HIT_FORCE), firer, 0);
}

void Hitbox::OnTriggerEnter(Collider& other) {
    if (!parent || !other.Object().Get<Death>()) return;
    parent->Damage(KILL_VOLUME_DAMAGE, 0, true, other.Object().Position(), Vector3::ONE, Vector3::ONE,
                   dynamic_cast<Actor*>(parent.Get()), 0);
}

void Death::OnCreate() {
    if (Renderer* marker = Object().Get<Renderer>()) marker->SetEnabled(false);
}

}  // namespace anvil
