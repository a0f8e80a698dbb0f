#pragma once

#include "weapons/projectile.h"

namespace anvil {

class AudioSource;
class Light;
class ParticleSystem;
class Renderer;

/// A shell that explodes where it strikes, and then stays, hidden, until its smoke and its sound are over.
class ExplodingProjectile : public Projectile {
public:
    static constexpr float CLEANUP_TIME = 10;

    /// Each curve runs from the blast's centre, at 0, to its range in metres, at 1.
    struct ExplosionConfiguration {
        float damage = 300;
        float balanceDamage = 300;
        float force = 500;
        float damageRange = 6;
        Curve damageFalloff{{0, 1}, {1, 0}};
        /// Also the reach of the whole blast.
        float balanceRange = 9;
        Curve balanceFalloff{{0, 1}, {1, 0}};
    };

    ExplosionConfiguration explosionConfiguration;
    float smokeTime = 8;
    std::vector<Ref<Renderer>> renderers;
    /// Optional.
    Ref<ParticleSystem> trailParticles;
    Ref<ParticleSystem> impactParticles;
    Ref<AudioSource> audioSource;

    void OnCreate() override;
    bool Hit(const Ray& ray, const RaycastHit& hitInfo) override;
    /// Only with `control` does it hurt the living. Answers whether a living soldier was within reach.
    virtual bool Explode(Vector3 position, Vector3 up, bool control);

private:
    void SendExplode(Vector3 point) const;
    void StopSmoke();
};

/// A shell whose light goes out at the impact.
class Rocket : public ExplodingProjectile {
public:
    Ref<Light> light;

    void OnCreate() override;
    bool Hit(const Ray& ray, const RaycastHit& hitInfo) override;
};

}  // namespace anvil
