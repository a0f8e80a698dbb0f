#pragma once

#include "engine/physics/collider.h"

namespace anvil {

namespace physics {
class Body;
}

/// `Force` and `Acceleration` act for the length of one fixed step; `Acceleration` and `VelocityChange` whatever the
/// mass.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// Moves its object by the laws of physics, with the colliders on and below it as its shape. Setting the object's pose
/// puts the body there. Bodies may be nested, as a ragdoll's are; those under one topmost body do not collide.
///
/// Forces show in the velocity after the next step. Values that are not finite are ignored. A kinematic body without
/// colliders of its own, and any body on an inactive object, costs nothing.
class Rigidbody : public ColliderHolder {
public:
    explicit Rigidbody(float mass = 1, bool kinematic = false);
    ~Rigidbody() override;

    // Authored: read when the body is enabled.

    /// Kilograms.
    float mass;
    /// Thin limbs jitter at this step length with their true inertia; about 8 calms them.
    float inertiaScale = 1;
    float friction = 0.7f;
    float bounciness = 0;
    /// After a moment below this speed, in metres and in radians a second, the body goes to sleep.
    float sleepSpeed = 0.1f;

    // These may change at any time.

    /// The share of the velocity lost in a second.
    float drag = 0;
    float angularDrag = 0.05f;
    /// Further drag along and about each of the body's own axes, as from a keel or a fin.
    Vector3 axisDrag;
    Vector3 axisAngularDrag;
    /// Radians a second.
    float maxAngularVelocity = 14;
    bool useGravity = true;

    /// A kinematic body follows its object instead of moving it, ignores forces, and has no velocity.
    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool value);

    Vector3 Velocity() const { return velocity; }
    void SetVelocity(Vector3 value);
    /// Radians a second, about world axes.
    Vector3 AngularVelocity() const { return angularVelocity; }
    void SetAngularVelocity(Vector3 value);
    Vector3 PointVelocity(Vector3 point);

    /// In the object's axes, unscaled. Until it is set, the middle of the colliders.
    Vector3 CenterOfMass();
    void SetCenterOfMass(Vector3 value);
    Vector3 WorldCenterOfMass();

    Vector3 Position() const { return Object().Position(); }
    Quaternion Rotation() const { return Object().Rotation(); }
    /// Both take effect at once.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    /// About the body's own axes.
    void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnParentChanged() override;

private:
    friend class physics::Body;
    friend class Constraint;

    /// What the forces since the last step add up to.
    struct Pushes {
        Vector3 velocity;
        Vector3 angularVelocity;
        Vector3 angularImpulse;
    };

    void Sync() override;
    void OnCollidersChanged() override;
    void Reshape();
    bool Accepts(Vector3 push);

    Vector3 velocity;
    Vector3 angularVelocity;
    Pushes pushes;
    Vector3 centerOfMass;
    bool centerOfMassIsSet = false;
    bool kinematic;
    bool reshaped = true;
    std::unique_ptr<physics::Body> body;
};

}  // namespace anvil
