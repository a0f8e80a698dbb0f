#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace anvil {

class Animator;

/// Turns the head and upper body of the animated body on its object toward the soldier's aim point.
class ActorIk : public Component {
public:
    Ref<Animator> animator;
    Vector3 aimPoint;
    bool turnBody = true;
    float weight = 0;

    void OnCreate() override;
    /// Hands the look-at to the animator, for the animation step that follows.
    void OnFrame() override;
};

}  // namespace anvil
