#pragma once

#include "engine/scene/scene_object.h"

// Components that turn a vehicle's instruments by its motion. Each needs a parent.

namespace anvil {

class Rigidbody;

/// Points the way that the vehicle moves, or ahead while it stands.
class HeadingGuide : public Component {
public:
    static constexpr float ROTATION_SPEED = 200;
    static constexpr float VELOCITY_THRESHOLD = 0.2f;

    Ref<Rigidbody> rigidbody;

    void OnCreate() override;
    void OnAfterFrame() override;
};

/// Follows its parent without its roll.
class RollGuide : public Component {
public:
    void OnAfterFrame() override;
};

/// Follows only its parent's yaw.
class PitchRollGuide : public Component {
public:
    void OnAfterFrame() override;
};

/// A dial that shows how far `a` is turned from `b`.
class DeltaYawGui : public Component {
public:
    Ref<SceneObject> a;
    Ref<SceneObject> b;
    /// Added to the dial's local angles.
    Vector3 offset;
    /// Frames skipped between updates.
    int DelayFrame = 0;
    int frame = 0;

    void OnFrame() override;
};

}  // namespace anvil
