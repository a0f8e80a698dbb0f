#pragma once

#include <btBulletDynamicsCommon.h>

#include <vector>

#include "engine/physics/detail/collider_index.h"
#include "engine/physics/detail/contact_reporter.h"

namespace anvil {
class Constraint;
}

namespace anvil::physics {

class Body;

/// Everything that physics knows of the scene. It is made on first use, and goes when the engine stops.
class World {
public:
    static World& Get();
    /// Up to date with the scene.
    static World& Synced();
    static void Destroy();

    World();

    void NoteChange(PhysicsComponent& component) { changed.emplace_back(component); }
    void Add(Body& body, int layer);
    void Remove(Body& body);
    void Step();

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
    /// The far end of constraints that hold on to the world.
    btRigidBody ground{0, nullptr, nullptr};

    ColliderIndex index;
    ContactReporter reporter;
    /// Those that are running, in the order in which they were enabled.
    std::vector<Constraint*> constraints;

private:
    struct PairFilter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;
    };

    void Sync();

    PairFilter pairFilter;
    /// Outer bodies before the ones nested in them.
    std::vector<Body*> bodies;
    std::vector<Ref<PhysicsComponent>> changed;
    bool syncing = false;
};

/// None for scenery.
inline Body* BodyOf(const btCollisionObject& object) {
    return btRigidBody::upcast(&object) ? static_cast<Body*>(object.getUserPointer()) : nullptr;
}

}  // namespace anvil::physics
