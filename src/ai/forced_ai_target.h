#pragma once

#include "actors/actor.h"

namespace anvil {

/// A practice target: bots take it for a loud enemy who stands still, and it counts their hits instead of dying. It
/// has no body, controller or weapons.
class ForcedAiTarget : public Actor {
public:
    TargetType type = TargetType::Infantry;
    int hits = 0;

    void OnCreate() override {}
    void OnFirstFrame() override;
    void OnFixedStep() override {}
    void OnFrame() override { Highlight(); }

    bool Damage(float healthDamage, float balanceDamage, bool piercing, Vector3 point, Vector3 direction,
                Vector3 impactForce, Actor* firer, int mask) override;
    Vector3 Position() const override;
    Vector3 CenterPosition() const override { return Position(); }
    Vector3 Velocity() const override { return {}; }
    TargetType GetTargetType() const override { return type; }
};

}  // namespace anvil
