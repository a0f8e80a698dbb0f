#pragma once

#include "engine/scene/component.h"

namespace anvil {

/// For each per-frame hook, the running components that have it, in the order they began to run. Internal to the
/// engine.
class HookLists {
public:
    static void Add(Component& component);
    static void Remove(Component& component);

    /// Runs the first-frame hooks that are due, also of the components that those hooks make.
    static void RunFirstFrame();
    /// One pass over a per-frame hook, after the first-frame hooks that are due.
    static void Run(Hook hook);

private:
    static void Enlist(Component& component);
};

}  // namespace anvil
