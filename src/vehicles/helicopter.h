#pragma once

#include "vehicles/vehicle.h"

namespace anvil {

class Renderer;

/// Flies on a rotor that runs up while somebody is at the controls. With the collective at rest it sinks gently.
class Helicopter : public Vehicle {
public:
    /// Degrees a second at full speed.
    static constexpr float ROTOR_SPEED = 1000;
    static constexpr float ROTOR_SPEED_GAIN = 0.3f;
    static constexpr float MAX_VOLUME = 0.5f;
    static constexpr float BASE_ANGULAR_DRAG = 0.2f;
    static constexpr float BASE_DRAG = 0.05f;
    static constexpr float ANGULAR_DRAG_ALONG_WIND_GAIN = 0.01f;
    static constexpr float DRAG_BROADSIDE_WIND_GAIN = 0.01f;
    static constexpr float ALONG_WIND_LIFT = 0.03f;
    static constexpr float MANOUVERABILITY_SCALE = 0.007f;

    /// Turns about its own z axis. Its renderer shows the blades, its first child's their blur.
    Ref<SceneObject> rotor;
    float rotorForce = 5;
    float manouverability = 1;
    /// Extra lift while the rotor works against the motion.
    float counterForceMultiplier = 0.3f;

    Ref<Renderer> solidRotor, blurredRotor;
    /// 0 to 1.
    float rotorSpeed = 0;
    bool isAirborne = false;
    Vector3 randomBurningTorque;

    void OnCreate() override;
    void OnFixedStep() override;
    void OnFrame() override;
    void StartBurning() override;
    void Die() override;
    bool ShouldBeAvoided() const override { return !isAirborne && Vehicle::ShouldBeAvoided(); }

private:
    void ApplyAirflow();
    void ApplyRotor(Vector4 controls);
};

}  // namespace anvil
