/*
 * Places a soldier on the infantry graph at the spot nearest a point; with no active host, graph
 * or node there is no middle, so nothing is within reach.
 */
#include "foundation/on_foot.h"

#include "engine/navigation/nav_graph.h"
#include "engine/navigation/navigation_host.h"

namespace anvil {

std::optional<Vector3> OnFoot::StandingMiddle(Vector3 point) {
    const NavGraph* land = NavigationHost::active ? NavigationHost::active->Graph(INFANTRY_GRAPH) : nullptr;
    const NavNode* node = land ? land->NearestNode(point) : nullptr;
    if (!node) return std::nullopt;
    return node->ClosestPoint(point) + Vector3::UP * MIDDLE_HEIGHT;
}

bool OnFoot::WithinReach(Vector3 point, float reach) {
    const std::optional<Vector3> middle = StandingMiddle(point);
    // For a point on the graph itself the distance is MIDDLE_HEIGHT alone, so a reach of 1 fails
    // and 1.5 passes.
    return middle && Distance(*middle, point) < reach;
}

}  // namespace anvil
