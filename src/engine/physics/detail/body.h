#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/physics/detail/row_constraint.h"
#include "engine/physics/rigidbody.h"

namespace anvil::physics {

class Link;

/// Bullet's copy of a `Rigidbody`, which owns it. It is in the simulation for as long as it lives, and is made anew
/// when the shape changes: whatever must last is kept by the owner.
class Body {
public:
    explicit Body(Rigidbody& owner);
    ~Body();

    /// Follows the object, if something other than the simulation has moved it.
    void FollowObject();
    /// Hands the owner's velocities and forces to Bullet.
    void BeforeStep();
    /// Hands the new pose and velocities back. Outer bodies must go first.
    void AfterStep();

    bool IsAwake() const { return rigid.isActive(); }
    /// The solid collider that lies nearest to a point.
    Collider* ColliderNear(const btVector3& point) const;

    Rigidbody& owner;
    btRigidBody rigid;
    /// How many bodies there are above this one, and the id of the topmost.
    int depth = 0;
    int family = 0;
    /// Holds every collider, about the object's origin.
    float boundingRadius = 0;
    /// As the last step began.
    Vector3 velocityBefore;

private:
    friend class Link;

    void BuildShape();
    void Place();
    btVector3 Middle() const { return rigid.getWorldTransform() * middle; }
    void KeepOutOfScenery();

    std::vector<std::unique_ptr<btCollisionShape>> parts;
    btCompoundShape shape{false};
    int layer = 0;
    /// The middle of the shape, from the centre of mass, and where it was as the last step began.
    btVector3 middle{0, 0, 0};
    btVector3 middleBefore{0, 0, 0};
    /// The object's pose when the two last agreed.
    Vector3 position;
    Quaternion rotation;
    bool wasAwake = false;
    int stepsAwake = 0;
    std::vector<Link*> links;
};

/// Keeps a `RowConstraint` in the simulation for no longer than its two bodies are. A `Constraint` owns it.
class Link {
public:
    ~Link() { Disconnect(); }

    /// `newBase` may be none, for the world.
    RowConstraint& Connect(Body& newBody, Body* newBase);
    void Disconnect();

private:
    Body* body = nullptr;
    Body* base = nullptr;
    std::unique_ptr<RowConstraint> rows;
};

}  // namespace anvil::physics
