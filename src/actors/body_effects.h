#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "foundation/action.h"

namespace anvil {

/// A pooled drop of blood. It falls through everything, and goes back to `GlobalCache`'s pool when its time is up.
class BloodParticle : public Component {
public:
    static constexpr float LIFETIME = 5;
    static constexpr int LAYER_MASK = 1;

    float expires = 0;
    Vector3 velocity;
    int team = 0;

    /// The drops in flight, in every scene.
    static int Live() { return live; }
    static void ResetStatics() { live = 0; }

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    static inline int live = 0;
};

/// Destroys its object after a time, counted from its first frame.
class Lifetime : public Component {
public:
    float lifetime = 1;
    Action lifetimeAction{1};

    void OnFirstFrame() override;
    void OnFrame() override;
};

/// Activates objects, in order, when it is created.
class ActiveOnCreate : public Component {
public:
    std::vector<Ref<SceneObject>> list;

    void OnCreate() override;
};

/// Records how a level's flight of stairs was built. Nothing reads it in play.
class Stairways : public Component {
public:
    Vector3 target;
    bool singleAxis = true;
    float targetStepHeight = 0.2f;
    float width = 2;
    float depth = 1;
    bool leftEdge = true;
    bool rightEdge = true;
    float edgeWidth = 0.2f;
};

/// A holder of a weapon on whom recoil has no effect.
class WeaponUser : public Component {
public:
    void ApplyRecoil(Vector3 /*impulse*/) {}
};

}  // namespace anvil
