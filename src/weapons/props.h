#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace anvil {

class Rigidbody;

/// Turns its kinematic body slowly about its own up axis.
class Rotate : public Component {
public:
    static constexpr float DEGREES_PER_SECOND = 20;

    Ref<Rigidbody> rigidbody;

    void OnFirstFrame() override;
    void OnFixedStep() override;
};

/// Deactivates its object `m_fMaxTime` seconds after each activation, so that a pool can use it again.
class AutoDisable : public Component {
public:
    float m_fMaxTime = 0;
    float m_fTime = 0;

    void OnFirstFrame() override { m_fTime = m_fMaxTime; }
    void OnFrame() override;
};

/// Keeps the settings of a rock formation on its object; it has no behaviour.
class Rocky : public Component {
public:
    Template rockTemplate;
    float depth = 0;
    float depthOctaves = 0;
    float noiseAmplitude = 0.5f;
    float decimateDistance = 1;
    int iterations = 0;
};

}  // namespace anvil
