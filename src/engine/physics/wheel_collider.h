#pragma once

#include "engine/physics/constraint.h"

namespace anvil {

/// The most that a tyre can push along the ground is its load times both of these.
struct WheelFriction {
    float grip = 1;
    float stiffness = 1;
};

/// A sprung wheel of the body above it: a ray along the body's down axis that carries, drives, brakes and steers. It
/// rolls on static colliders, and nothing can hit it.
///
/// The object stands where the hub is under `restLoad`. Torques are newton metres; all fields may change at any time.
class WheelCollider : public Constraint {
public:
    float radius = 0.4f;
    /// How far the hub can rise before the bump stop.
    float suspensionTravel = 0.2f;
    /// Newtons, newtons a metre, and newtons for each metre a second. Unloaded, the hub drops `restLoad / spring`.
    float restLoad = 3000;
    float spring = 25000;
    float damper = 2500;
    WheelFriction forwardFriction;
    WheelFriction sidewaysFriction;
    /// Torque lost for each radian a second, which sets the top speed.
    float dampingRate = 2;
    /// Torque that always resists, which brings a coasting vehicle to a halt.
    float rollingResistance = 20;
    /// Further torque that resists at walking pace with the motor off, so that a halted vehicle stays on a slope.
    float holdingTorque = 0;
    /// Multiplies `brakeTorque`, so that one pedal suits light and heavy vehicles.
    float brakeLeverage = 1;

    float motorTorque = 0;
    float brakeTorque = 0;
    /// Degrees; positive turns right.
    float steerAngle = 0;

    /// Positive when rolling forwards.
    float Rpm() const;
    bool IsGrounded() const { return grounded; }
    /// The pose for the wheel's model: sprung, steered and spun about its x axis.
    Vector3 WorldPosition() const;
    Quaternion WorldRotation() const;

private:
    void Prepare() override;

    Ref<Rigidbody> body;
    bool grounded = false;
    Vector3 lastHub;
    float lastBrakeTorque = 0;
    float rise = 0;
    float spinSpeed = 0;  ///< Radians a second.
    float spinAngle = 0;  ///< Degrees.
};

}  // namespace anvil
