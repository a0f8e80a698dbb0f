#pragma once

#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"
#include "weapons/weapon.h"

namespace anvil {

struct RaycastHit;

/// Strikes with a short sphere sweep from the muzzle, a moment after the swing begins.
class MeleeWeapon : public Weapon {
public:
    /// The hitboxes of soldiers on foot, fallen and seated.
    static constexpr LayerMask HIT_MASK = MaskOf(8) | MaskOf(10) | MaskOf(16);

    float radius = 0.4f;
    float range = 2;
    float swingTime = 0.15f;
    float damage = 55;
    float balanceDamage = 150;
    float force = 100;
    AudioClipPtr hitSound;

    void Shoot(Vector3 direction, bool useMuzzleDirection) override;
    Projectile* SpawnProjectile(Vector3 /*direction*/) override { return nullptr; }
    virtual void ShootMeleeRay();
    virtual void HitSomething(Collider& /*collider*/) {}

protected:
    std::optional<RaycastHit> Sweep(LayerMask mask) const;

private:
    Routine Swing();
};

/// Also repairs the vehicle it strikes.
class Wrench : public MeleeWeapon {
public:
    static constexpr LayerMask VEHICLE_HIT_MASK = MaskOf(12);

    float repairHealth = 50;
    AudioClipPtr repairSound;

    void ShootMeleeRay() override;
};

/// Also flings loose bodies, and turns whatever it strikes to gold.
class SuperWrench : public Wrench {
public:
    MaterialPtr goldMaterial;
    Ref<ParticleSystem> cashParticles;

    void ShootMeleeRay() override;
    void HitSomething(Collider& collider) override;
    static SceneObject& FindHighestParent(SceneObject& object) { return object.Root(); }

private:
    Routine ApplyMaterial(Ref<SceneObject> root);
};

}  // namespace anvil
