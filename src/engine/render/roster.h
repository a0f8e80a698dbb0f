#pragma once

#include <cstddef>
#include <vector>

namespace anvil {

/// As a member of T, keeps its owner in the list of all living Ts, in order of creation. This is how drawing finds
/// cameras, lights and renderers without walking the scene. Game thread only.
///
/// The list is an array rather than a chain through the owners: a crowd has thousands of renderers, most of them
/// switched off, and every view walks all of them, so the walk must not wait on each owner to find the next.
template <class T>
class RosterEntry {
public:
    explicit RosterEntry(T* owner) : index(Members().size()) { Members().push_back({owner, this}); }
    ~RosterEntry() {
        Members()[index] = {};
        ++gaps;
        if (visiting == 0 && gaps > Members().size() / 2) Close();
    }
    RosterEntry(const RosterEntry&) = delete;
    RosterEntry& operator=(const RosterEntry&) = delete;

    /// Visits those that are enabled and on an active object. A visit may make or end members.
    template <class Visit>
    static void ForEachShown(Visit&& visit) {
        const Visiting guard;
        const std::vector<Member>& members = Members();
        for (std::size_t at = 0; at < members.size(); ++at) {
            T* owner = members[at].owner;
            if (owner && owner->IsRunning()) visit(*owner);
        }
    }

private:
    struct Member {
        T* owner = nullptr;
        RosterEntry* entry = nullptr;
    };

    struct Visiting {
        Visiting() { ++visiting; }
        ~Visiting() {
            if (--visiting == 0 && gaps > Members().size() / 2) Close();
        }
        Visiting(const Visiting&) = delete;
        Visiting& operator=(const Visiting&) = delete;
    };

    /// Never destroyed, so that members that outlive the program's statics can still leave it.
    static std::vector<Member>& Members() {
        static auto* members = new std::vector<Member>();
        return *members;
    }

    /// Closes the gaps that ended members left, keeping the order.
    static void Close() {
        std::vector<Member>& members = Members();
        std::size_t kept = 0;
        for (const Member& member : members) {
            if (!member.owner) continue;
            member.entry->index = kept;
            members[kept++] = member;
        }
        members.resize(kept);
        gaps = 0;
    }

    static inline std::size_t gaps = 0;
    static inline int visiting = 0;

    std::size_t index;
};

}  // namespace anvil
