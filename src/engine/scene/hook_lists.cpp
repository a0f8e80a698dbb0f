/*
 * Keeps the lists that the per-frame passes walk. A component that begins to run enters them
 * directly, or first waits for its first-frame hook if that is still due. Each component stores
 * its place in each list, so stopping it needs no search: its entry is nulled, and the next pass
 * over that list closes the gap.
 */
#include "engine/scene/hook_lists.h"

namespace anvil {
namespace {

// Indexed by the value of Hook, so the order must match its first LISTED_HOOKS entries.
constexpr void (Component::*CALLS[])() = {&Component::OnFixedStep, &Component::OnFrame, &Component::OnAfterFrame,
                                          &Component::OnGui, &Component::OnDrawDebug};

/// A component that stops leaves a hole, so that a pass under way keeps its place. The next pass closes it.
struct HookList {
    std::vector<Component*> components;
    std::size_t holes = 0;
};

HookList lists[std::size(CALLS)];
std::vector<Ref<Component>> awaitingFirstFrame;

}  // namespace

void HookLists::Add(Component& component) {
    if (component.started || !component.HasHook(Hook::FirstFrame))
        Enlist(component);
    else
        awaitingFirstFrame.emplace_back(&component);
}

void HookLists::Enlist(Component& component) {
    for (int hook = 0; hook < Component::LISTED_HOOKS; ++hook) {
        // A component has room for one place per list, so one that is already listed is not added
        // again.
        if (!component.HasHook(static_cast<Hook>(hook)) || component.listIndex[hook] >= 0) continue;
        component.listIndex[hook] = static_cast<int>(lists[hook].components.size());
        lists[hook].components.push_back(&component);
    }
}

void HookLists::Remove(Component& component) {
    for (int hook = 0; hook < Component::LISTED_HOOKS; ++hook) {
        // A component still waiting for its first frame has -1 here. It stays in the waiting list,
        // where RunFirstFrame passes over it.
        const int index = std::exchange(component.listIndex[hook], -1);
        if (index < 0) continue;
        lists[hook].components[index] = nullptr;
        ++lists[hook].holes;
    }
}

void HookLists::RunFirstFrame() {
    // Each round takes the whole waiting list and leaves an empty one, so hooks can add components
    // without disturbing the loop; those get the next round.
    while (!awaitingFirstFrame.empty()) {
        for (Component* component : std::exchange(awaitingFirstFrame, {})) {
            // The link reads as none if the component was destroyed meanwhile. One that was
            // disabled and enabled again while waiting is queued twice, and the started flag skips
            // the second entry.
            if (!component || !component->running || component->started) continue;
            // Started and listed before the hook runs, so that a hook which disables its own
            // component takes it out of the lists again, and enabling it later goes straight to
            // Enlist.
            component->started = true;
            Enlist(*component);
            component->Guarded([&] { component->OnFirstFrame(); });
        }
    }
}

void HookLists::Run(Hook hook) {
    RunFirstFrame();
    const int slot = static_cast<int>(hook);
    HookList& list = lists[slot];
    if (std::exchange(list.holes, 0) > 0) {
        // Closing holes shifts the later entries, so their stored places are renumbered: in [A,
        // null, C], C goes from 2 to 1. A stale index would make Remove null another component's
        // entry.
        std::erase(list.components, nullptr);
        int index = 0;
        for (Component* component : list.components) component->listIndex[slot] = index++;
    }
    // Components that begin to run during the pass wait for the next one.
    const std::size_t count = list.components.size();
    // Reads the list by index each time, since a hook may add components and move the storage, or
    // stop a later one and leave null there.
    for (std::size_t i = 0; i < count; ++i)
        if (Component* component = list.components[i]) component->Guarded([&] { (component->*CALLS[slot])(); });
}

}  // namespace anvil
