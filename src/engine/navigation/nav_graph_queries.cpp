/*
 * Finds the nearest node or border to a point, tells whether a straight way stays on the graph,
 * and measures the room at each opening. `BuildLookup` sorts nodes and border edges into coarse
 * squares; the searches then walk only the squares that `CellsOf` picks for a box, so the lookup
 * must match the current nodes before they run. Distances are taken in plan, and height serves to
 * tell floors apart. Clearances rest on the border search and are measured in parallel.
 */
#include <algorithm>
#include <utility>

#include "engine/navigation/nav_graph.h"
#include "engine/navigation/parallel.h"
#include "engine/navigation/plan_view.h"

namespace anvil {
namespace {

constexpr float LOOKUP_CELL_SIZE = 6;
/// A node's plane only approximates the ground. Within this height of it a point is on the same floor.
constexpr float FLOOR_TOLERANCE = 2.5f;
/// How far off the graph, or off an opening, a point may lie for rounding.
constexpr float TOUCH_DISTANCE = 0.02f;
constexpr int CLEARANCE_SAMPLES = 5;
/// Links measured by one thread at a time.
constexpr std::size_t CLEARANCE_CHUNK = 512;

/// Squared, and blind to small differences in height.
float Separation(const NavNode& node, Vector3 point) {
    const Vector3 closest = node.ClosestPoint(point);
    // Height within the tolerance costs nothing, and the rest counts like distance: a point 3 m
    // beside the node and 4.5 m above it gets 9 + 2 * 2 = 13.
    return plan::DistanceSquared(closest, point) + Square(Max(std::abs(closest.y - point.y) - FLOOR_TOLERANCE, 0));
}

struct Exit {
    int edge = -1;
    float share = 1;  ///< Of the whole way.
};

/// Where the way leaves the node; no edge when it ends inside.
Exit FindExit(const NavNode& node, Vector3 from, Vector3 to) {
    Exit exit;
    for (int edge = 0; edge < node.VertexCount(); ++edge) {
        const float before = plan::Side(node.Vertex(edge), node.Vertex(edge + 1), from);
        const float after = plan::Side(node.Vertex(edge), node.Vertex(edge + 1), to);
        // Only an edge with the destination on its outer, negative side can be the exit. Passing
        // over ways that run along the edge or turn inwards also keeps the divisor below above
        // zero.
        if (after >= 0 || before <= after) continue;
        // The side value changes linearly along the way, so 3 before and -1 after put the crossing
        // at 3 / 4 of it. A convex node is left at the first such crossing, hence the smallest
        // share.
        const float share = before / (before - after);
        if (share < exit.share) exit = {edge, share};
    }
    return exit;
}

}  // namespace

void NavGraph::BuildLookup() {
    lookup.clear();
    borders.clear();
    firstBorder = {0};
    lookupWidth = lookupDepth = 0;
    // Without squares, `CellsOf` ends at -1 and the loops of every search run zero times.
    if (nodes.empty()) return;

    std::vector<Bounds> boxes(nodes.size());
    Bounds whole;
    for (const NavNode& node : nodes) {
        Bounds& box = boxes[IndexOf(node)];
        for (int i = 0; i < node.VertexCount(); ++i) box.Include(node.Vertex(i));
        whole.Include(box);
    }
    lookupOrigin = whole.min;
    // The extra square holds the far side: ground 12 m wide reaches 12 / 6 = 2, which needs
    // columns 0, 1 and 2.
    lookupWidth = FloorToInt(whole.Size().x / LOOKUP_CELL_SIZE) + 1;
    lookupDepth = FloorToInt(whole.Size().z / LOOKUP_CELL_SIZE) + 1;
    lookup.resize(static_cast<std::size_t>(lookupWidth) * lookupDepth);
    for (int index = 0; index < CountNodes(); ++index) {
        const CellRange cells = CellsOf(boxes[index]);
        for (int z = cells.firstZ; z <= cells.lastZ; ++z)
            for (int x = cells.firstX; x <= cells.lastX; ++x) lookup[x + z * lookupWidth].push_back(index);
    }

    // An edge is repeated in each square that lists its node, which costs a search time but cannot
    // change its answer. One end per square after the leading 0 lets `firstBorder[cell + 1]` work
    // for the last square too.
    for (const std::vector<int>& cell : lookup) {
        for (const int index : cell) {
            const NavNode& node = nodes[index];
            for (int edge = 0; edge < node.VertexCount(); ++edge)
                if (node.IsBorder(edge)) borders.push_back({node.Vertex(edge), node.Vertex(edge + 1)});
        }
        firstBorder.push_back(static_cast<int>(borders.size()));
    }
}

NavGraph::CellRange NavGraph::CellsOf(const Bounds& box) const {
    const Vector3 low = (box.min - lookupOrigin) / LOOKUP_CELL_SIZE;
    const Vector3 high = (box.max - lookupOrigin) / LOOKUP_CELL_SIZE;
    // Clamping keeps the indices on the grid. A box wholly off it gets a first index above its
    // last, which the callers' loops take as nothing to visit.
    return {std::max(FloorToInt(low.x), 0), std::max(FloorToInt(low.z), 0),
            std::min(FloorToInt(high.x), lookupWidth - 1), std::min(FloorToInt(high.z), lookupDepth - 1)};
}

template <class Visit>
void NavGraph::VisitNear(Vector3 point, float range, Visit visit) const {
    const CellRange cells = CellsOf(Bounds{point, point}.Grown(range));
    for (int z = cells.firstZ; z <= cells.lastZ; ++z)
        for (int x = cells.firstX; x <= cells.lastX; ++x)
            for (const int index : lookup[x + z * lookupWidth]) visit(nodes[index]);
}

const NavNode* NavGraph::NearestNode(Vector3 point) const {
    if (!IsFinite(point)) return nullptr;
    const NavNode* nearest = nullptr;
    float best = INFINITE;
    // Small boxes come first, because most of the cost lies in the number of squares visited. The
    // best node so far carries over into the next round.
    for (const float range : {TOUCH_DISTANCE, 4.0f, 20.0f, MAX_NEAREST_DISTANCE}) {
        VisitNear(point, range, [&](const NavNode& node) {
            if (best == 0) return;
            const float separation = Separation(node, point);
            if (separation >= best) return;
            best = separation;
            nearest = &node;
        });
        // Squares reach beyond the box, so a node found at 5 m in the 4 m round (25 > 16) may
        // still be beaten by one in a square not yet visited. Within the range, the answer is
        // final.
        if (best <= Square(range)) return nearest;
    }
    return nullptr;
}

NavNode* NavGraph::NearestNode(Vector3 point) {
    // Without `as_const` this overload would call itself. Going through the index gives a mutable
    // node without casting constness away.
    const NavNode* node = std::as_const(*this).NearestNode(point);
    return node ? &nodes[IndexOf(*node)] : nullptr;
}

std::optional<Vector3> NavGraph::NearestBorder(Vector3 point, float range) const {
    std::optional<Vector3> nearest;
    if (borders.empty()) return nearest;
    // An edge has to be strictly nearer than this, so one at exactly `range` does not count.
    float best = Square(range);
    const CellRange cells = CellsOf(Bounds{point, point}.Grown(range));
    for (int z = cells.firstZ; z <= cells.lastZ; ++z) {
        for (int x = cells.firstX; x <= cells.lastX; ++x) {
            const int cell = x + z * lookupWidth;
            for (int i = firstBorder[cell]; i < firstBorder[cell + 1]; ++i) {
                const Vector3 onEdge = plan::ClosestOnSegment(borders[i].start, borders[i].end, point);
                const float distance = plan::DistanceSquared(onEdge, point);
                // The allowance for height grows with the range, since ground that slopes by up to
                // 45 degrees can rise as far as it runs. Borders farther above or below belong to
                // another floor.
                if (distance >= best || std::abs(onEdge.y - point.y) > FLOOR_TOLERANCE + range) continue;
                best = distance;
                nearest = onEdge;
            }
        }
    }
    return nearest;
}

bool NavGraph::IsStraightWay(Vector3 from, Vector3 to, const std::function<bool(const NavNode&)>& accept) const {
    const NavNode* node = NearestNode(from);
    // The start has to lie on the graph, not merely near it. Its node is not put to `accept`; only
    // nodes entered later are.
    if (!node || Separation(*node, from) > Square(TOUCH_DISTANCE)) return false;

    // The bound only guards against circling a vertex that the way runs through exactly.
    for (int steps = 0; steps < CountNodes(); ++steps) {
        const Exit exit = FindExit(*node, from, to);
        const Vector3 crossing = LerpUnclamped(from, to, exit.share);
        // Without an exit edge the share stays 1 and the crossing is the destination itself. The
        // last check includes height, so a destination on a floor above or below this node is
        // refused.
        if (plan::Distance(crossing, to) <= TOUCH_DISTANCE) return Separation(*node, to) <= Square(2 * TOUCH_DISTANCE);

        const std::span<const NavLink> openings = Links(*node);
        // One edge can have several openings, or be open for only part of its length, so the
        // crossing must lie on the opening as well as on the right edge.
        const auto opening = std::ranges::find_if(openings, [&](const NavLink& link) {
            return link.edge == exit.edge &&
                   plan::Distance(plan::ClosestOnSegment(link.left, link.right, crossing), crossing) <= TOUCH_DISTANCE;
        });
        if (opening == openings.end()) return false;
        node = &nodes[opening->to];
        if (accept && !accept(*node)) return false;
    }
    return false;
}

float NavGraph::MeasureClearance(const NavLink& link) const {
    float clearance = -1;
    for (int sample = 0; sample < CLEARANCE_SAMPLES && clearance < MAX_CLEARANCE; ++sample) {
        // The samples lie at 0.1, 0.3, 0.5, 0.7 and 0.9 of the opening, and the roomiest counts.
        // If only the ends of a 10 m opening touch the border, the first two give 1 m and 3 m, and
        // the middle one finds no border within 4 m and ends the loop.
        const Vector3 point = Lerp(link.left, link.right, (sample + 0.5f) / CLEARANCE_SAMPLES);
        const std::optional<Vector3> border = NearestBorder(point, MAX_CLEARANCE);
        clearance = Max(clearance, border ? plan::Distance(*border, point) : MAX_CLEARANCE);
    }
    return clearance;
}

void NavGraph::MeasureClearances() {
    // Rounded up, so 1300 links make 3 chunks, the last one cut short at 1300. `clearances` must
    // already be as long as `links`, since each thread writes straight into its own entries.
    const std::size_t chunks = (links.size() + CLEARANCE_CHUNK - 1) / CLEARANCE_CHUNK;
    ParallelFor(chunks, [this](std::size_t chunk) {
        const std::size_t end = std::min(links.size(), (chunk + 1) * CLEARANCE_CHUNK);
        for (std::size_t index = chunk * CLEARANCE_CHUNK; index < end; ++index)
            clearances[index] = MeasureClearance(links[index]);
    });
}

}  // namespace anvil
