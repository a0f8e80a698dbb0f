#pragma once

#include <array>
#include <vector>

#include "engine/navigation/nav_graph.h"

namespace anvil {

/// What one traveller pays on top of the way's length and the nodes' own penalties.
struct PathCosts {
    std::array<int, NavNode::TAG_COUNT> tagPenalties{};
    /// Openings that leave less room than this to the graph's border are dear, but not shut.
    float clearance = 0;

    float Of(const NavNode& node) const;
};

/// The cheapest chain of links between two nodes, by A*. Keeps its working memory from one search to the next.
class PathSearch {
public:
    struct End {
        const NavNode* node;
        Vector3 point;
    };

    /// Answers false when there is no way. The corridor is empty when both ends lie in one node.
    bool Find(const NavGraph& graph, End start, End goal, const PathCosts& costs,
              std::vector<const NavLink*>& corridor);
    /// How many nodes the last search took up: a measure of its work that is the same on every machine.
    int Effort() const { return effort; }

private:
    struct Visit {
        unsigned search = 0;
        bool closed = false;
        float cost = 0;
        Vector3 entry;
        const NavLink* via = nullptr;
    };

    std::vector<Visit> visits;
    std::vector<std::pair<float, int>> open;
    unsigned search = 0;
    int effort = 0;
};

/// The fewest corners that lead from `start` through the corridor to `goal`, both included. A short cut may leave the
/// corridor, over nodes that cost next to nothing.
std::vector<Vector3> StraightenPath(const NavGraph& graph, Vector3 start, Vector3 goal,
                                    const std::vector<const NavLink*>& corridor, const PathCosts& costs);

}  // namespace anvil
