#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/physics/collider.h"

class btDispatcher;

namespace anvil::physics {

class ColliderIndex;

/// Tells components what has begun to touch them in a step, and what has entered or left a trigger volume.
class ContactReporter {
public:
    void AddTrigger(Collider& volume);
    void RemoveTrigger(Collider& volume);
    void Report(btDispatcher& dispatcher, const ColliderIndex& index);

private:
    struct Trigger {
        Collider* volume;
        std::vector<Ref<Collider>> inside;
    };

    void FindCollisions(btDispatcher& dispatcher);
    void FindCrossings(Trigger& trigger, const ColliderIndex& index);

    std::vector<Trigger> triggers;
    /// The ids of the pairs that touched in this step and in the one before; sorted.
    std::vector<std::pair<int, int>> touching, touchedBefore;
    std::vector<Collider*> overlapping;
    /// Hooks may change the scene, so none is called before everything has been found.
    std::vector<std::function<void()>> notices;
};

}  // namespace anvil::physics
