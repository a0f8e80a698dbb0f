#pragma once

#include <optional>

#include "actors/hurtable.h"
#include "engine/physics/physics.h"

namespace anvil {

class Projectile;
class Rigidbody;

/// Stands beside each collider of a soldier's body, and turns what strikes it into `Hurtable::Damage`.
class Hitbox : public Component {
public:
    static constexpr int LAYER = 8;
    static constexpr int RAGDOLL_LAYER = 10;
    static constexpr int SEATED_LAYER = 16;
    static constexpr float RIGIDBODY_HIT_FORCE = 0.01f;

    Ref<Hurtable> parent;
    /// On a projectile's health damage.
    float multiplier = 1;

    static constexpr bool IsHitboxLayer(int layer) {
        return layer == LAYER || layer == RAGDOLL_LAYER || layer == SEATED_LAYER;
    }

    static bool IsLimbOf(const Collider& collider, const Hurtable* body);
    /// A ray cast, or with a radius a sphere sweep, that passes through `body`. The local player's unseen arms are
    /// often in front of his muzzle.
    static std::optional<RaycastHit> CastPast(const Hurtable* body, const Ray& ray, float range, LayerMask mask,
                                              float radius = 0);

    // Both answer whether the hit was taken.
    bool ProjectileHit(Projectile* p, Vector3 position, Actor* firer);
    /// A ramming vehicle.
    bool RigidbodyHit(Rigidbody* r, Vector3 position, Actor* firer);

    void OnTriggerEnter(Collider& other) override;
};

/// Makes the trigger on its object an invisible volume that kills every soldier who enters it.
class Death : public Component {
public:
    void OnCreate() override;
};

}  // namespace anvil
