#pragma once

#include "engine/audio/audio_clip.h"
#include "foundation/action.h"
#include "weapons/exploding_projectile.h"

namespace anvil {

/// A top-attack missile: it is ejected, lights its motor, climbs toward its target and dives onto it.
class JavelinMissile : public Rocket {
public:
    static constexpr float TARGET_ALTITUDE = 200;
    static constexpr float DIVE_DISTANCE = 50;
    static constexpr float ACCELERATION = 110;
    static constexpr float ACCURATE_ACCELERATION = 160;
    static constexpr float TURN_SPEED = 300;
    static constexpr float VELOCITY_COMPENSATION = 0.3f;
    /// From a vehicle's origin into its hull.
    static constexpr Vector3 TARGET_OFFSET{0, 0.8f, 0};

    float ejectSpeed = 10;
    /// The speed it steers for. At a bullet's speed it could never turn out of its climb in time.
    float cruiseSpeed = 80;
    /// Where it flies without a `target`; with one, where that was last seen.
    Vector3 targetPoint;
    Ref<SceneObject> target;
    bool diving = false;
    bool thrustEnabled = false;
    /// The dive has passed its target, and the missile falls.
    bool missing = false;
    Action thrustStartAction{0.5f};
    Action cannotMissDiveAction{1};
    Action inaccurateDiveAction{3};
    float damage = 800;
    float divingDamage = 1500;
    AudioClipPtr flightSound;

    void OnFirstFrame() override;
    void OnFrame() override;
    void StartDiving();
    void ForceDirectMode() { StartDiving(); }

private:
    void Ignite();
    void Steer();
    Vector3 WantedHeading();
};

}  // namespace anvil
