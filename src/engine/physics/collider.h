#pragma once

#include <memory>
#include <vector>

#include "engine/math/shapes.h"
#include "engine/physics/physics_component.h"

namespace anvil {

namespace physics {
struct Convex;
struct Proxy;
class StaticShape;
}  // namespace physics

class ColliderHolder;
class Rigidbody;

/// A body has begun to touch something: the argument of `OnCollisionEnter`, which reaches the objects of both sides.
struct Collision {
    /// The other side.
    Collider* collider = nullptr;
    /// The other side's velocity less this side's, before the impact.
    Vector3 relativeVelocity;
    Vector3 point;
    /// Leaves the other side.
    Vector3 normal;
};

/// A solid on its object's layer, scaled with the object. It belongs to the nearest `ColliderGroup` or `Rigidbody` on
/// or above its object. With neither it is static: free while it stands, and dear to move.
///
/// Sizes and `isTrigger` are authored: they are read when the collider is enabled.
class Collider : public PhysicsComponent {
public:
    ~Collider() override;

    Vector3 center;
    /// Blocks nothing, and calls `OnTriggerEnter` and `OnTriggerExit` on both objects for the colliders of bodies and
    /// groups that pass through. Not for meshes.
    bool isTrigger = false;

    int Layer() const { return Object().Layer(); }
    /// The nearest body on or above the object, or none.
    Rigidbody* AttachedRigidbody() const;
    Bounds WorldBounds() const;
    /// In world space; a mesh answers with its box.
    virtual physics::Convex Solid() const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnParentChanged() override;
    void OnLayerChanged() override;

protected:
    Collider();
    /// The triangles that stand in for `Solid`, if any.
    virtual const TriangleMesh* Triangles() const { return nullptr; }

private:
    friend class ColliderHolder;

    void Sync() override;
    ColliderHolder* FindHolder() const;
    void Withdraw();

    ColliderHolder* holder = nullptr;
    std::unique_ptr<physics::StaticShape> staticShape;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vector3 size = Vector3::ONE, Vector3 center = {});
    physics::Convex Solid() const override;

    Vector3 size;
};

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vector3 center = {});
    physics::Convex Solid() const override;

    float radius;
};

class CapsuleCollider : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vector3 center = {}, int axis = 1);
    physics::Convex Solid() const override;

    float radius;
    /// From tip to tip.
    float height;
    /// The local axis that it lies along: 0 x, 1 y, 2 z.
    int axis;
};

/// Terrain and other irregular scenery; always static. A mesh is a skin: nothing counts as being inside it.
class MeshCollider : public Collider {
public:
    explicit MeshCollider(std::shared_ptr<const TriangleMesh> mesh);
    explicit MeshCollider(TriangleMesh mesh);
    physics::Convex Solid() const override;

private:
    const TriangleMesh* Triangles() const override { return mesh.get(); }

    std::shared_ptr<const TriangleMesh> mesh;
};

/// What colliders move with. Queries find them through one bounding volume for all.
class ColliderHolder : public PhysicsComponent {
public:
    ~ColliderHolder() override;

    /// Those that are enabled, in the order in which they joined.
    const std::vector<Collider*>& Colliders() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    ColliderHolder();
    /// A collider has joined, left, or changed its layer.
    virtual void OnCollidersChanged();

    std::unique_ptr<physics::Proxy> proxy;

private:
    friend class Collider;
};

/// Holds the colliders below it, such as a soldier's hitboxes, outside the simulation: they are found by queries and
/// trigger volumes, but push and block nothing. Their poses are read only when a query of their layer touches this
/// upright capsule, so they may sit on lazily posed bones. The group's own object should not.
class ColliderGroup : public ColliderHolder {
public:
    /// The capsule has to hold the colliders in every pose.
    explicit ColliderGroup(float radius = 0.8f, float height = 2.8f, Vector3 center = {0, 0.9f, 0});

    void OnMoved() override { MarkChanged(); }

    float radius;
    float height;
    Vector3 center;

private:
    void Sync() override;
};

}  // namespace anvil
