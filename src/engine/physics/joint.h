#pragma once

#include <optional>

#include "engine/physics/constraint.h"

namespace anvil {

/// Newton metres for each radian off the target, and for each radian a second.
struct JointDrive {
    float positionSpring = 0;
    float positionDamper = 0;
    float maximumForce = INFINITE;
};

/// Pins the body on its object to another at one point, and limits and drives the turning about it. Destroying the
/// joint sets the body free.
///
/// Joint space has x along `axis` and y along `secondaryAxis`. Limits count from the pose in which the joint was first
/// enabled, so a template must be in its rest pose then, with the joint's fields set.
class Joint : public Constraint {
public:
    /// None pins the body to the world.
    Ref<Rigidbody> connectedBody;
    /// These three are in the object's own space.
    Vector3 anchor;
    Vector3 axis = Vector3::RIGHT;
    Vector3 secondaryAxis = Vector3::UP;
    /// The two axes are then meant in world space, as it lay when the joint was first enabled.
    bool configuredInWorldSpace = false;

    /// How far the body is turned from its rest pose, in degrees about the axes of joint space.
    Vector3 Angles() const;

    void OnEnable() override;

protected:
    /// What a kind of joint asks for, in joint space.
    struct Goal {
        Vector3 low, high;
        /// From the rest pose.
        Quaternion turn;
        JointDrive drive;
    };

    virtual Goal CurrentGoal() const = 0;

    /// The turn from the rest pose at the time when the joint was last enabled.
    Quaternion startTurn;

private:
    struct Rest {
        Quaternion space;      ///< Joint space in the object's space.
        Quaternion baseSpace;  ///< The same in the connected body's.
        Vector3 baseAnchor;
        bool connected = false;
    };

    void Sync() override;
    void Prepare() override;
    void Capture();
    Quaternion BaseFrame() const;
    Quaternion Turn() const;

    Ref<Rigidbody> body;
    std::optional<Rest> rest;
    bool settled = false;
    Quaternion lastGoal;
};

/// A ball joint with a range about each axis, and a drive towards a rotation.
class ConfigurableJoint : public Joint {
public:
    /// As a limit, lets the body turn round and round.
    static constexpr float FREE = 180;

    /// Degrees about the axes of joint space. Equal limits lock an axis.
    Vector3 lowLimit{-FREE, -FREE, -FREE};
    Vector3 highLimit{FREE, FREE, FREE};

    JointDrive slerpDrive;
    /// In joint space, the rotation that takes the wanted pose back to the one in which the joint was last enabled.
    Quaternion targetRotation;

private:
    Goal CurrentGoal() const override;
};

struct JointSpring {
    float spring = 0;
    float damper = 0;
    /// Degrees.
    float targetPosition = 0;
};

struct JointLimits {
    float min = -ConfigurableJoint::FREE;
    float max = ConfigurableJoint::FREE;
};

/// Turns about `axis` alone, pulled towards an angle by a spring.
class HingeJoint : public Joint {
public:
    JointSpring spring;
    JointLimits limits;

private:
    Goal CurrentGoal() const override;
};

}  // namespace anvil
