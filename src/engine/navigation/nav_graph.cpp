/*
 * Turns a raw scan into the graph that is kept: links are grouped by node, connected islands are
 * found and measured, and the small ones are dropped. Nodes refer to links, and links to nodes, by
 * index, so removing nodes means renumbering and grouping again. The lookup and clearances come
 * last, once the indices are final.
 */
#include "engine/navigation/nav_graph.h"

#include <algorithm>

#include "engine/navigation/plan_view.h"

namespace anvil {
namespace {

/// Of the largest island's area.
constexpr float MIN_ISLAND_SHARE = 0.1f;
// Marks a node not reached yet; real islands count from 0.
constexpr int NO_ISLAND = -1;

}  // namespace

NavNode::NavNode(std::span<const Vector3> corners) : vertexCount(static_cast<std::uint8_t>(corners.size())) {
    std::ranges::copy(corners, vertices.begin());
    // A negative area means the corners run the other way round. Reversing them gives every node
    // the same winding, on which `ClosestPoint` and `Link` depend.
    if (GroundArea() < 0) std::ranges::reverse_copy(corners, vertices.begin());
    for (const Vector3 corner : corners) centre += corner / vertexCount;
}

float NavNode::GroundArea() const {
    float doubled = 0;
    // Fans out triangles from the first vertex, so the vertices must form a convex outline in
    // order.
    for (int i = 2; i < vertexCount; ++i) doubled += plan::Side(vertices[0], vertices[i - 1], vertices[i]);
    return doubled / 2;
}

Vector3 NavNode::ClosestPoint(Vector3 point) const {
    for (int i = 2; i < vertexCount; ++i) {
        const Vector3 a = vertices[0], b = vertices[i - 1], c = vertices[i];
        // Each weight measures the triangle opposite one corner, so dividing by the total blends
        // the three heights: equal weights give their mean.
        const Vector3 weights(plan::Side(b, c, point), plan::Side(c, a, point), plan::Side(a, b, point));
        const float total = weights.x + weights.y + weights.z;
        if (weights.x >= 0 && weights.y >= 0 && weights.z >= 0 && total > 0)
            return point.WithY(Dot(weights, {a.y, b.y, c.y}) / total);
    }
    Vector3 closest = vertices[0];
    // The point is outside, so the nearest spot lies on an edge. The last edge needs `Vertex` to
    // wrap round to the first.
    for (int edge = 0; edge < vertexCount; ++edge) {
        const Vector3 onEdge = plan::ClosestOnSegment(Vertex(edge), Vertex(edge + 1), point);
        if (plan::DistanceSquared(onEdge, point) < plan::DistanceSquared(closest, point)) closest = onEdge;
    }
    return closest;
}

void NavScan::Link(int from, int to, Vector3 a, Vector3 b) {
    const NavNode& node = nodes[from];
    const auto misfit = [&](int edge) {
        const Vector3 start = node.Vertex(edge), end = node.Vertex(edge + 1);
        return plan::DistanceSquared(plan::ClosestOnSegment(start, end, a), a) +
               plan::DistanceSquared(plan::ClosestOnSegment(start, end, b), b);
    };
    // Picks the edge on which a and b lie best together; on a tie the lower number stays.
    int edge = 0;
    for (int other = 1; other < node.VertexCount(); ++other)
        if (misfit(other) < misfit(edge)) edge = other;

    // The vertices run clockwise, so an edge starts on the left of somebody who leaves through it.
    if (Dot((b - a).WithY(0), node.Vertex(edge + 1) - node.Vertex(edge)) < 0) std::swap(a, b);
    links.push_back({from, to, a, b, edge});
}

void NavGraph::Install(const NavScan& scan) {
    Assign(scan);
    const std::vector<float> areas = FindIslands();
    // An empty graph has no maximum to take. If the largest island covers 500, those below 50 go.
    const float minArea = areas.empty() ? 0 : std::ranges::max(areas) * MIN_ISLAND_SHARE;

    NavScan kept;
    std::vector<int> newIndex(nodes.size(), -1);
    for (const NavNode& node : nodes) {
        if (areas[node.island] < minArea) continue;
        newIndex[IndexOf(node)] = static_cast<int>(kept.nodes.size());
        // The copy keeps its island number, so numbers may have gaps after the removal.
        kept.nodes.push_back(node);
    }
    for (NavLink link : links) {
        link.from = newIndex[link.from];
        link.to = newIndex[link.to];
        // A link goes when either of its ends was dropped.
        if (link.from >= 0 && link.to >= 0) kept.links.push_back(link);
    }
    Assign(std::move(kept));
    BuildLookup();
    MeasureClearances();
}

void NavGraph::Assign(NavScan scan) {
    nodes = std::move(scan.nodes);
    links = std::move(scan.links);
    // Old values belonged to the previous links, so every entry starts again at -1.
    clearances.assign(links.size(), -1);
    // Puts the links of a node side by side, so that a first index and a count describe them; a
    // stable sort keeps their order within the node.
    std::ranges::stable_sort(links, {}, &NavLink::from);

    for (NavNode& node : nodes) node.firstLink = node.linkCount = node.openEdges = 0;
    for (int index = 0; const NavLink& link : links) {
        NavNode& node = nodes[link.from];
        if (node.linkCount++ == 0) node.firstLink = index;
        // One bit for each edge that has a link: edge 2 sets the value 4.
        node.openEdges |= 1 << link.edge;
        ++index;
    }
}

// Flood fill along the links in their own direction. Islands do not depend on the order of the
// nodes as long as links run both ways, as `GridGraph` makes them.
std::vector<float> NavGraph::FindIslands() {
    for (NavNode& node : nodes) node.island = NO_ISLAND;
    std::vector<float> areas;
    std::vector<NavNode*> frontier;
    for (NavNode& seed : nodes) {
        if (seed.island != NO_ISLAND) continue;
        seed.island = static_cast<int>(areas.size());
        // The reference holds because `areas` does not grow again until the next seed.
        float& area = areas.emplace_back();
        frontier.push_back(&seed);
        while (!frontier.empty()) {
            const NavNode& node = *frontier.back();
            frontier.pop_back();
            area += node.GroundArea();
            for (const NavLink& link : Links(node)) {
                if (nodes[link.to].island != NO_ISLAND) continue;
                // Marking a node when it is pushed, not when it is popped, keeps it from being
                // queued and measured twice.
                nodes[link.to].island = seed.island;
                frontier.push_back(&nodes[link.to]);
            }
        }
    }
    return areas;
}

void NavGraph::VisitNodes(const std::function<bool(NavNode&)>& visit) {
    for (NavNode& node : nodes)
        if (!visit(node)) return;
}

}  // namespace anvil
