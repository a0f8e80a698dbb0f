#pragma once

#include "vehicles/vehicle.h"

namespace anvil {

/// Floats on a few points of its hull, and can be driven while more than two of them are in the water.
class Boat : public Vehicle {
public:
    /// The lift with every point at least `floatDepth` under the surface.
    float floatAcceleration = 10;
    float floatDepth = 0.5f;
    /// Accelerations, at full throttle and at full rudder.
    float speed = 5;
    float turnSpeed = 5;
    /// How far below the origin the centre of mass lies.
    float stability = 1;
    std::vector<Ref<SceneObject>> floatingSamplers;

    bool inWater = false;
    float audioPitch = 1;

    void OnCreate() override;
    void OnFixedStep() override;

protected:
    void DriverEntered() override;

private:
    void Float();
    /// Answers the pitch that the engine should have.
    float Drive(Vector2 input);
};

}  // namespace anvil
