#pragma once

#include "weapons/exploding_projectile.h"

namespace anvil {

/// A thrown physics body whose fuse is its configuration's lifetime. Its object also carries the explosion's particle
/// system and audio source.
class GrenadeProjectile : public Projectile {
public:
    static constexpr float THROW_SPEED = 18;
    static constexpr float CLEANUP_TIME = 10;
    static constexpr float ROTATION_SPEED_MAGNITUDE = 400;
    static constexpr LayerMask LAYER_MASK = MaskOf(0) | MaskOf(12);

    ExplodingProjectile::ExplosionConfiguration explosionConfiguration;
    std::vector<Ref<Renderer>> renderers;
    float radius = 0.1f;
    float bounciness = 0.5f;
    float bounceDrag = 0.2f;
    Vector3 rotationAxis;
    float angularSpeed = 0;

    void OnFirstFrame() override;
    void OnFrame() override {}
    virtual void Explode();
    void SendExplode() const;

private:
    void Blast();
};

}  // namespace anvil
