/*
 * Turns the outcome of a physics step into calls of component hooks. `Report` first compares the
 * dispatcher's manifolds with the pairs of the step before, then compares what each trigger
 * overlaps with what it held before, and queues a notice for what has changed. The queue runs
 * after both searches, when neither the manifolds nor the trigger list is being walked any more.
 * The pair lists and each trigger's `inside` list carry over from one call to the next, so a
 * lasting contact or stay is not told again.
 */
#include "engine/physics/detail/contact_reporter.h"

#include <algorithm>

#include "engine/physics/detail/body.h"
#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/world.h"
#include "engine/physics/physics.h"

namespace anvil::physics {
namespace {

/// One of the two things in a contact.
struct Side {
    explicit Side(const btCollisionObject& object)
        : body(BodyOf(object)), owner(body ? &body->owner : static_cast<Component*>(object.getUserPointer())) {}

    Collider* ColliderAt(const btVector3& point) const {
        // Without a body the owner is the collider itself, which `StaticShape` stored as a
        // `Component*`; that is what makes the downcast valid.
        return body ? body->ColliderNear(point) : static_cast<Collider*>(owner);
    }
    bool Listens() const {
        const std::vector<Component*>& components = owner->Object().Components();
        return std::any_of(components.begin(), components.end(),
                           [](Component* each) { return each->HasHook(Hook::Collision); });
    }
    Vector3 Velocity() const { return body ? body->velocityBefore : Vector3::ZERO; }

    const Body* body;
    Component* owner;
};

std::function<void()> CollisionNotice(const Side& side, const Side& other, const btVector3& point,
                                      const btVector3& normal) {
    // The velocity is the other side's as the receiver sees it: a receiver moving at 3 along x
    // that meets a static collider gets 0 - 3 = -3 along x.
    const Collision collision{other.ColliderAt(point), other.Velocity() - side.Velocity(), FromBullet(point),
                              FromBullet(normal)};
    return [receiver = Ref<Component>(side.owner), struck = Ref<Collider>(collision.collider), collision] {
        // An earlier notice in the same queue may have removed either side, so both are checked
        // when the notice runs, not when it is made.
        if (!receiver || !struck) return;
        receiver->Object().ForEachComponent([&](Component& component) { component.OnCollisionEnter(collision); });
    };
}

std::function<void()> TriggerNotice(void (Component::*hook)(Collider&), Ref<Collider> receiver, Ref<Collider> other) {
    return [=] {
        if (!receiver || !other) return;
        receiver->Object().ForEachComponent([&, collider = other.Get()](Component& each) { (each.*hook)(*collider); });
    };
}

}  // namespace

void ContactReporter::AddTrigger(Collider& volume) {
    const auto isIt = [&](const Trigger& trigger) { return trigger.volume == &volume; };
    if (std::none_of(triggers.begin(), triggers.end(), isIt)) triggers.push_back({&volume, {}});
}

// What was inside is forgotten along with the volume; no exit is queued for it.
void ContactReporter::RemoveTrigger(Collider& volume) {
    std::erase_if(triggers, [&](const Trigger& trigger) { return trigger.volume == &volume; });
}

void ContactReporter::Report(btDispatcher& dispatcher, const ColliderIndex& index) {
    FindCollisions(dispatcher);
    for (Trigger& trigger : triggers) FindCrossings(trigger, index);
    for (const auto& notice : notices) notice();
    notices.clear();
}

void ContactReporter::FindCollisions(btDispatcher& dispatcher) {
    std::swap(touching, touchedBefore);
    touching.clear();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        // A manifold can outlast its contact points while the two bounding boxes still overlap.
        // Skipping it lets a pair that parts and meets again count as new.
        if (manifold.getNumContacts() == 0) continue;
        // Ordered ids make the pair independent of which body Bullet puts first: 7 and 3 give (3,
        // 7), as do 3 and 7.
        const std::pair<int, int> pair =
            std::minmax({manifold.getBody0()->getUserIndex(), manifold.getBody1()->getUserIndex()});
        // `touchedBefore` was sorted at the end of the last call and can be searched by halves;
        // `touching` is still in order of arrival. Looking there too keeps several manifolds of
        // one pair down to one report.
        const bool known = std::binary_search(touchedBefore.begin(), touchedBefore.end(), pair) ||
                           std::find(touching.begin(), touching.end(), pair) != touching.end();
        // Known pairs are recorded as well, or the next step would take them for new ones.
        touching.push_back(pair);
        if (known) continue;
        const Side first(*manifold.getBody0());
        const Side second(*manifold.getBody1());
        const btManifoldPoint& contact = manifold.getContactPoint(0);
        if (first.Listens())
            notices.push_back(CollisionNotice(first, second, contact.getPositionWorldOnB(), contact.m_normalWorldOnB));
        // Bullet's normal leaves the second body. Here the first is the one struck, so the normal
        // is turned round.
        if (second.Listens())
            notices.push_back(CollisionNotice(second, first, contact.getPositionWorldOnA(), -contact.m_normalWorldOnB));
    }
    std::sort(touching.begin(), touching.end());
}

void ContactReporter::FindCrossings(Trigger& trigger, const ColliderIndex& index) {
    const LayerMask mask = Physics::LayersCollidingWith(trigger.volume->Layer());
    index.Overlap(trigger.volume->Solid(), {.mask = mask, .statics = false}, overlapping);
    const auto tell = [&](void (Component::*hook)(Collider&), Collider* other) {
        notices.push_back(TriggerNotice(hook, trigger.volume, other));
        notices.push_back(TriggerNotice(hook, other, trigger.volume));
    };
    const auto holds = [](const auto& list, Collider* collider) {
        return std::find(list.begin(), list.end(), collider) != list.end();
    };
    // With A and B inside before and B and C overlapping now, A gets an exit, C an entry and B
    // nothing. Colliders that are gone or no longer running drop out without an exit.
    for (Collider* other : trigger.inside)
        if (other && other->IsRunning() && !holds(overlapping, other)) tell(&Component::OnTriggerExit, other);
    for (Collider* other : overlapping)
        if (!holds(trigger.inside, other)) tell(&Component::OnTriggerEnter, other);
    trigger.inside.assign(overlapping.begin(), overlapping.end());
}

}  // namespace anvil::physics
