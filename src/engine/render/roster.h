#pragma once

namespace anvil {

/// As a member of T, keeps its owner in the list of all living Ts, in order of creation. This is how drawing finds
/// cameras, lights and renderers without walking the scene. Game thread only.
template <class T>
class RosterEntry {
public:
    explicit RosterEntry(T* owner) : owner(owner), previous(last) {
        (previous ? previous->next : first) = this;
        last = this;
    }
    ~RosterEntry() {
        (previous ? previous->next : first) = next;
        (next ? next->previous : last) = previous;
    }
    RosterEntry(const RosterEntry&) = delete;
    RosterEntry& operator=(const RosterEntry&) = delete;

    /// Visits those that are enabled and on an active object.
    template <class Visit>
    static void ForEachShown(Visit&& visit) {
        for (RosterEntry* entry = first; entry; entry = entry->next) {
            if (entry->owner->IsRunning()) visit(*entry->owner);
        }
    }

private:
    static inline RosterEntry* first = nullptr;
    static inline RosterEntry* last = nullptr;

    T* owner;
    RosterEntry* previous;
    RosterEntry* next = nullptr;
};

}  // namespace anvil
