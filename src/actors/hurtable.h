#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace anvil {

class Actor;

/// Anything that can be hit. Bullets, blows, blasts, rams and kill volumes all end in `Damage`.
class Hurtable : public Component {
public:
    /// 0 blue, 1 red, -1 none.
    int team = 0;

    /// Answers whether the hit was taken. A `piercing` hit passes the armour of an enclosed seat; `firer` may be none;
    /// `mask` is the number of the networked shot that caused the hit, or 0.
    virtual bool Damage(float /*healthDamage*/, float /*balanceDamage*/, bool /*piercing*/, Vector3 /*point*/,
                        Vector3 /*direction*/, Vector3 /*impactForce*/, Actor* /*firer*/, int /*mask*/) {
        return false;
    }
};

}  // namespace anvil
