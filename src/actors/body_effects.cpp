/*
 * Small components driven by engine callbacks: a blood drop counts itself while enabled and
 * recycles itself on expiry, and the others act on a timer or on creation.
 */
#include "actors/body_effects.h"

#include "engine/core.h"
#include "engine/physics/physics.h"
#include "foundation/global_cache.h"

namespace anvil {

void BloodParticle::OnEnable() {
    // Set on enabling rather than on creation, so a drop reused from the pool gets a full life
    // again.
    expires = Time::Now() + LIFETIME;
    ++live;
}

void BloodParticle::OnDisable() {
    --live;
}

void BloodParticle::OnFrame() {
    if (Time::Now() > expires) return GlobalCache::bloodParticle.Recycle(&Object());
    velocity += Physics::GRAVITY * Time::Delta();
    Object().Move(velocity * Time::Delta());
}

void Lifetime::OnFirstFrame() {
    lifetimeAction.StartLifetime(lifetime);
}

void Lifetime::OnFrame() {
    if (lifetimeAction.TrueDone()) Destroy(&Object());
}

void ActiveOnCreate::OnCreate() {
    for (SceneObject* listed : list)
        if (listed) listed->SetActive(true);
}

}  // namespace anvil
