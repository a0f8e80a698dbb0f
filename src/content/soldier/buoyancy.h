#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace anvil {

class Actor;
class AudioSource;
class Rigidbody;

/// Lets the water carry and brake a ragdoll's trunk and limbs. `Actor` itself floats only the hips and the head, and
/// brakes them only when they are well under: without this a dead body would sink, and a swimmer gather speed forever.
class LimbBuoyancy : public Component {
public:
    Ref<Actor> actor;
    std::vector<Ref<Rigidbody>> trunkAndArms;
    std::vector<Ref<Rigidbody>> legs;
    /// Sounds when it was the water that took him off his feet.
    Ref<AudioSource> splash;

    void OnEnable() override;
    void OnFixedStep() override;
};

}  // namespace anvil
