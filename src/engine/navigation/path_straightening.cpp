#include <algorithm>

#include "engine/navigation/path_search.h"
#include "engine/navigation/plan_view.h"

namespace anvil {
namespace {

/// Corners are vertices of the graph. Moved off them by this much, each lies inside one node.
constexpr float CORNER_OFFSET = 0.1f;
/// In metres of way: what a node may cost for a short cut to cross it.
constexpr float NEGLIGIBLE_COST = 2;
/// Two corners this close are replaced by one, if that lies no farther than this from them.
constexpr float CORNER_MERGE_DISTANCE = 3;
constexpr float SAME_POINT_DISTANCE = 1e-3f;
constexpr float CLEARANCE_SAMPLE_SPACING = 2;

bool IsSamePoint(Vector3 a, Vector3 b) {
    return plan::DistanceSquared(a, b) < Square(SAME_POINT_DISTANCE);
}

/// Pulls a string taut through the corridor's openings.
std::vector<Vector3> PullString(Vector3 start, Vector3 goal, const std::vector<const NavLink*>& corridor) {
    struct Limit {
        Vector3 point;
        std::size_t opening;
    };
    std::vector<Vector3> points = {start};
    Limit left{start, 0}, right{start, 0};
    for (std::size_t i = 0; i <= corridor.size(); ++i) {
        const Vector3 apex = points.back();
        // Narrows one side of the funnel. Should that cross the other side, the string turns there.
        const auto narrow = [&](Limit& side, Limit other, Vector3 point, float inwards) {
            if (plan::Side(apex, side.point, point) * inwards < 0) return false;
            if (IsSamePoint(apex, other.point) || IsSamePoint(apex, point) ||
                plan::Side(apex, other.point, point) * inwards <= 0) {
                side = {point, i};
                return false;
            }
            points.push_back(other.point);
            left = right = other;
            i = other.opening;
            return true;
        };
        const bool last = i == corridor.size();
        if (!narrow(right, left, last ? goal : corridor[i]->right, -1))
            narrow(left, right, last ? goal : corridor[i]->left, 1);
    }
    if (points.size() > 1 && IsSamePoint(points.back(), goal)) points.pop_back();
    points.push_back(goal);
    return points;
}

void MoveCornersOffVertices(std::vector<Vector3>& points) {
    const std::vector<Vector3> taut = points;
    for (std::size_t i = 1; i + 1 < taut.size(); ++i) {
        const Vector3 outwards = plan::Direction(taut[i - 1], taut[i]) + plan::Direction(taut[i + 1], taut[i]);
        points[i] += outwards.Normalized() * CORNER_OFFSET;
    }
}

/// Judges the straight ways that could replace a part of the path.
class ShortCuts {
public:
    ShortCuts(const NavGraph& graph, const std::vector<const NavLink*>& corridor, const PathCosts& costs)
        : graph(graph), costs(costs) {
        for (const NavLink* link : corridor) corridorNodes.push_back(link->to);
        std::ranges::sort(corridorNodes);
    }

    bool Allows(Vector3 from, Vector3 to) const {
        const auto isCheap = [this](const NavNode& node) {
            return costs.Of(node) < NEGLIGIBLE_COST || std::ranges::binary_search(corridorNodes, graph.IndexOf(node));
        };
        return graph.IsStraightWay(from, to, isCheap) && IsWideEnough(from, to);
    }

private:
    /// The ends are corners, which touch the border anyway.
    bool IsWideEnough(Vector3 from, Vector3 to) const {
        if (costs.clearance <= 0) return true;
        const float length = plan::Distance(from, to);
        const float margin = 3 * costs.clearance;
        for (float along = margin; along < length - margin; along += CLEARANCE_SAMPLE_SPACING)
            if (graph.NearestBorder(Lerp(from, to, along / length), costs.clearance)) return false;
        return true;
    }

    const NavGraph& graph;
    const PathCosts& costs;
    std::vector<int> corridorNodes;
};

/// The corridor is only one of many through open ground, and bends at vertices where nothing is in the way.
void DropNeedlessCorners(std::vector<Vector3>& points, const ShortCuts& shortCuts) {
    for (std::size_t i = 1; i + 1 < points.size();) {
        if (shortCuts.Allows(points[i - 1], points[i + 1]))
            points.erase(points.begin() + i);
        else
            ++i;
    }
}

/// The graph's border is rounded at an obstacle's corner. One turn a little farther out serves as well as several.
void MergeCloseCorners(std::vector<Vector3>& points, const ShortCuts& shortCuts) {
    for (std::size_t i = 1; i + 2 < points.size();) {
        const Vector3 before = points[i - 1], first = points[i], second = points[i + 1], after = points[i + 2];
        const float approach = plan::Side(second, after, before) - plan::Side(second, after, first);
        const float share = approach != 0 ? plan::Side(second, after, before) / approach : 0;
        const Vector3 meeting = LerpUnclamped(before, first, share).WithY((first.y + second.y) / 2);
        const float spread =
            std::max({plan::Distance(first, second), plan::Distance(first, meeting), plan::Distance(second, meeting)});
        if (share >= 1 && spread < CORNER_MERGE_DISTANCE && shortCuts.Allows(first, meeting) &&
            shortCuts.Allows(meeting, second)) {
            points[i] = meeting;
            points.erase(points.begin() + i + 1);
        } else {
            ++i;
        }
    }
}

}  // namespace

std::vector<Vector3> StraightenPath(const NavGraph& graph, Vector3 start, Vector3 goal,
                                    const std::vector<const NavLink*>& corridor, const PathCosts& costs) {
    std::vector<Vector3> points = PullString(start, goal, corridor);
    MoveCornersOffVertices(points);
    const ShortCuts shortCuts(graph, corridor, costs);
    DropNeedlessCorners(points, shortCuts);
    MergeCloseCorners(points, shortCuts);
    return points;
}

}  // namespace anvil
