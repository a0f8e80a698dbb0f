#include "engine/navigation/path_search.h"

#include <algorithm>
#include <functional>

#include "engine/navigation/plan_view.h"

namespace anvil {
namespace {

/// Overrating the way still to go gives up a little length for far fewer nodes looked at.
constexpr float HEURISTIC_WEIGHT = 1.15f;
/// Metres of detour worth taking for each metre that an opening is too narrow.
constexpr float NARROWNESS_COST = 25;

/// Where to pass an opening: as near to the straight line to the goal as it allows.
Vector3 CrossingPoint(const NavLink& link, Vector3 from, Vector3 goal) {
    const float left = plan::Side(from, goal, link.left);
    const float right = plan::Side(from, goal, link.right);
    if (left < 0 && right > 0) return Lerp(link.left, link.right, left / (left - right));
    const auto detour = [&](Vector3 point) { return plan::Distance(from, point) + plan::Distance(point, goal); };
    return detour(link.left) < detour(link.right) ? link.left : link.right;
}

}  // namespace

float PathCosts::Of(const NavNode& node) const {
    return Max(static_cast<float>(node.penalty) + tagPenalties[node.tag % NavNode::TAG_COUNT], 0) / NAV_UNITS_PER_METRE;
}

bool PathSearch::Find(const NavGraph& graph, End start, End goal, const PathCosts& costs,
                      std::vector<const NavLink*>& corridor) {
    corridor.clear();
    effort = 0;
    if (!NavGraph::AreConnected(*start.node, *goal.node)) return false;

    visits.resize(std::max<std::size_t>(visits.size(), graph.CountNodes()));
    const int goalIndex = graph.IndexOf(*goal.node);
    const float clearance = Min(costs.clearance, NavGraph::MAX_CLEARANCE);
    visits[graph.IndexOf(*start.node)] = {++search, false, 0, start.point, nullptr};
    open = {{0.0f, graph.IndexOf(*start.node)}};

    while (!open.empty()) {
        std::ranges::pop_heap(open, std::greater());
        const int index = open.back().second;
        open.pop_back();
        Visit& here = visits[index];
        if (here.closed) continue;
        here.closed = true;
        ++effort;

        if (index == goalIndex) {
            for (const NavLink* link = here.via; link; link = visits[link->from].via) corridor.push_back(link);
            std::ranges::reverse(corridor);
            return true;
        }
        for (const NavLink& link : graph.Links(graph.Node(index))) {
            Visit& next = visits[link.to];
            if (next.search == search && next.closed) continue;
            const Vector3 entry = CrossingPoint(link, here.entry, goal.point);
            float cost = here.cost + plan::Distance(here.entry, entry);
            // Every way pays for the goal's node. Counting it would only make the search try all the others first.
            if (link.to != goalIndex) {
                cost += costs.Of(graph.Node(link.to));
                if (clearance > 0) cost += Max(clearance - graph.Clearance(link), 0) * NARROWNESS_COST;
            }
            const float remaining = plan::Distance(entry, goal.point);
            if (next.search == search && cost + remaining >= next.cost + plan::Distance(next.entry, goal.point))
                continue;
            next = {search, false, cost, entry, &link};
            open.emplace_back(cost + remaining * HEURISTIC_WEIGHT, link.to);
            std::ranges::push_heap(open, std::greater());
        }
    }
    return false;
}

}  // namespace anvil
