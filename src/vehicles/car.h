#pragma once

#include "vehicles/vehicle.h"

namespace anvil {

class WheelCollider;

/// A vehicle on wheels, of which some drive and some steer.
class Car : public Vehicle {
public:
    /// Full lock is reached in the inverse of this, in seconds.
    static constexpr float STEER_RATE = 5;
    static constexpr float MIN_BRAKE_RPM = 10;
    static constexpr float BRAKE_TORQUE = 300;
    static constexpr float PARKING_BRAKE_TORQUE = 120;
    static constexpr float CAN_TURN_TOWARDS_DISTANCE_BIAS = 1;

    struct WheelConfiguration {
        /// The first child of its object is the wheel's model.
        Ref<WheelCollider> collider;
        bool motor = false;
        bool steer = false;
    };

    /// Metres by which the centre of mass is lowered.
    float extraStability = 0.5f;
    float maxTorque = 300;
    float maxSteer = 40;
    float wheelSteerMultiplier = 3;
    float turningRadius = 5;
    /// Turns about its local z axis.
    Ref<SceneObject> steeringWheel;
    std::vector<WheelConfiguration> wheels;

    float steerAngle = 0;
    float enginePitch = 0;

    void OnCreate() override;
    void OnFrame() override;
    void OnAfterFrame() override;
    void Die() override;

    /// Whether a point at that offset lies outside the turning circles.
    bool CanTurnTowards(Vector3 deltaPosition) const;
    void UpdateVisuals(const WheelConfiguration& wheel);

protected:
    void DriverEntered() override;
    void DriverExited() override;

private:
    /// Answers the pitch that the engine should have.
    float Drive(Vector2 input);
    void Park();
};

}  // namespace anvil
