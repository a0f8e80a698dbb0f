#include "engine/physics/detail/world.h"

#include <algorithm>
#include <bit>

#include "engine/physics/constraint.h"
#include "engine/physics/detail/body.h"
#include "engine/physics/physics.h"
#include "engine/scene/time.h"

namespace anvil::physics {
namespace {

constexpr int SOLVER_ITERATIONS = 12;
/// Seconds of calm before a body sleeps. Ragdolls that lie still but awake are most of what a large battle simulates.
constexpr float CALM_TIME = 0.6f;

// Not an owning pointer: nothing may take the world away at exit, while colliders still stand in it.
World* world = nullptr;

}  // namespace

World& World::Get() {
    if (!world) world = new World();
    return *world;
}

World& World::Synced() {
    World& current = Get();
    if (!current.changed.empty()) current.Sync();
    return current;
}

void World::Destroy() {
    delete std::exchange(world, nullptr);
}

World::World() {
    // Bodies add gravity themselves, before their drag.
    dynamics.setGravity({0, 0, 0});
    dynamics.setForceUpdateAllAabbs(false);
    gDeactivationTime = CALM_TIME;
    dynamics.getSolverInfo().m_numIterations = SOLVER_ITERATIONS;
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&pairFilter);
}

bool World::PairFilter::needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const {
    const int layer = std::countr_zero(static_cast<unsigned>(first->m_collisionFilterGroup));
    if (!(Physics::LayersCollidingWith(layer) & second->m_collisionFilterGroup)) return false;
    const auto& a = *static_cast<const btCollisionObject*>(first->m_clientObject);
    const auto& b = *static_cast<const btCollisionObject*>(second->m_clientObject);
    if (a.isStaticOrKinematicObject() && b.isStaticOrKinematicObject()) return false;
    return !BodyOf(a) || !BodyOf(b) || BodyOf(a)->family != BodyOf(b)->family;
}

void World::Add(Body& body, int layer) {
    const auto deeper =
        std::find_if(bodies.begin(), bodies.end(), [&](Body* other) { return other->depth > body.depth; });
    bodies.insert(deeper, &body);
    dynamics.addRigidBody(&body.rigid, MaskOf(layer), 0);
}

void World::Remove(Body& body) {
    // Whatever lay on it has to notice.
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& pair = *dispatcher.getManifoldByIndexInternal(i);
        if (pair.getBody0() == &body.rigid) pair.getBody1()->activate();
        if (pair.getBody1() == &body.rigid) pair.getBody0()->activate();
    }
    std::erase(bodies, &body);
    dynamics.removeRigidBody(&body.rigid);
}

void World::Sync() {
    if (std::exchange(syncing, true)) return;
    // By index, since one change may bring on another.
    for (std::size_t i = 0; i < changed.size(); ++i) {
        PhysicsComponent* component = changed[i];
        if (!component) continue;
        component->changed = false;
        if (component->IsRunning()) component->Guarded([&] { component->Sync(); });
    }
    changed.clear();
    index.Balance();
    syncing = false;
}

void World::Step() {
    for (Constraint* constraint : constraints) constraint->Prepare();
    for (Body* body : bodies) body->BeforeStep();
    dynamics.stepSimulation(Time::FIXED_STEP, 0);
    for (Body* body : bodies) body->AfterStep();
    Sync();
    reporter.Report(dispatcher, index);
}

}  // namespace anvil::physics
