#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace anvil {

class Actor;
class Rigidbody;

/// Lets the water carry and brake a ragdoll's trunk and limbs. `Actor` itself floats only the hips and the head, and
/// brakes them only when they are well under: without this a dead body would sink, and a swimmer gather speed forever.
class LimbBuoyancy : public Component {
public:
    Ref<Actor> actor;
    std::vector<Ref<Rigidbody>> trunkAndArms;
    std::vector<Ref<Rigidbody>> legs;

    void OnFixedStep() override;
};

}  // namespace anvil
