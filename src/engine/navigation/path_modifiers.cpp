#include "engine/navigation/path_modifiers.h"

#include <algorithm>

#include "engine/math/random.h"
#include "engine/navigation/navigation_host.h"
#include "engine/navigation/plan_view.h"

namespace anvil {
namespace {

constexpr int PUSH_STEPS = 5;
constexpr int MAX_BEND_DEPTH = 4;
constexpr float LEG_SAMPLE_SPACING = 1.5f;
/// A long leg is sampled more sparsely, so that one path across the map costs its frame no more than about 1 ms: each
/// sample looks for its node and for the border round it, and a leg's bends are sampled again.
constexpr float MAX_LEG_SAMPLES = 48;
/// Bends closer together than this are more than a vehicle can steer.
constexpr float MIN_LEG_LENGTH = 4;
/// A bend has to win this much room.
constexpr float MIN_ROOM_GAIN = 0.4f;

}  // namespace

void RadiusModifier::Apply(const NavGraph& graph, std::vector<Vector3>& points) const {
    if (radius <= 0 || points.size() < 2) return;
    std::vector<Vector3> widened = {points.front()};
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vector3 corner = i + 1 < points.size() ? PushClear(graph, points[i]) : points[i];
        BendLeg(graph, widened.back(), corner, 0, widened);
        widened.push_back(corner);
    }
    points = std::move(widened);
}

float RadiusModifier::Room(const NavGraph& graph, Vector3 point) const {
    const std::optional<Vector3> border = graph.NearestBorder(point, radius);
    return border ? plan::Distance(*border, point) : radius;
}

Vector3 RadiusModifier::PushClear(const NavGraph& graph, Vector3 point) const {
    // Steps that halve when they gain nothing settle in the middle of a gap that is too narrow.
    float share = 1;
    for (int step = 0; step < PUSH_STEPS; ++step) {
        const std::optional<Vector3> border = graph.NearestBorder(point, radius);
        if (!border) break;
        const float room = plan::Distance(*border, point);
        const Vector3 pushed = point + plan::Direction(*border, point) * ((radius - room) * share);
        if (Room(graph, pushed) > room && graph.IsStraightWay(point, pushed))
            point = pushed;
        else
            share /= 2;
    }
    return point;
}

void RadiusModifier::BendLeg(const NavGraph& graph, Vector3 from, Vector3 to, int depth,
                             std::vector<Vector3>& points) const {
    if (depth == MAX_BEND_DEPTH) return;
    const float length = plan::Distance(from, to);
    std::optional<Vector3> tightest;
    float leastRoom = radius - MIN_ROOM_GAIN;
    const float spacing = Max(LEG_SAMPLE_SPACING, length / MAX_LEG_SAMPLES);
    for (float along = MIN_LEG_LENGTH; along <= length - MIN_LEG_LENGTH; along += spacing) {
        const Vector3 sample = Lerp(from, to, along / length);
        const NavNode* node = graph.NearestNode(sample);
        if (!node) continue;
        const Vector3 onGraph = node->ClosestPoint(sample);
        const float room = Room(graph, onGraph);
        if (room >= leastRoom) continue;
        leastRoom = room;
        // A point on the border itself has no direction away from it.
        tightest = MoveTowards(onGraph, node->Position(), MIN_ROOM_GAIN / 4);
    }
    if (!tightest) return;
    const Vector3 bend = PushClear(graph, *tightest);
    if (Room(graph, bend) < leastRoom + MIN_ROOM_GAIN) return;
    BendLeg(graph, from, bend, depth + 1, points);
    points.push_back(bend);
    BendLeg(graph, bend, to, depth + 1, points);
}

void AlternativePathModifier::Apply(NavGraph& graph, const std::vector<const NavLink*>& corridor) {
    Release();
    host = NavigationHost::active;
    hostGeneration = host->Generation();
    const auto step = [this] { return static_cast<std::size_t>(Random().RangeInt(1, maxStep + 1)); };
    for (std::size_t i = step() - 1; i < corridor.size(); i += step()) {
        penalised.push_back(&graph.Node(corridor[i]->to));
        penalised.back()->penalty += penalty;
    }
}

void AlternativePathModifier::Release() {
    if (host && host->Generation() == hostGeneration)
        for (NavNode* node : penalised) node->penalty -= std::min(penalty, node->penalty);
    penalised.clear();
}

}  // namespace anvil
