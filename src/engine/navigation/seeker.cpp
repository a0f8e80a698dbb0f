/*
 * Requests from all seekers share one first-in, first-out queue and one `PathSearch`, whose
 * working memory is reused from search to search. `StartPath` only queues; `ServeRequests` later
 * picks a graph, finds a corridor, straightens it, lets the enabled modifiers at it and raises
 * `pathCompleted`. A seeker's `pending` pointer decides which of its queued requests still counts.
 */
#include "engine/navigation/seeker.h"

#include <deque>

#include "engine/navigation/navigation_host.h"
#include "engine/navigation/path_modifiers.h"
#include "engine/navigation/path_search.h"
#include "engine/scene/scene_object.h"

namespace anvil {
namespace {

/// No further search starts in a frame that has looked at this many nodes. Counting nodes instead of time keeps a
/// battle repeatable.
constexpr int EFFORT_PER_FRAME = 1200;
/// What a request costs apart from its search, in the same measure.
constexpr int EFFORT_PER_REQUEST = 100;

void Fail(Path& path, const char* reason) {
    path.error = true;
    path.errorText = reason;
}

// Bit i of the mask admits the i-th graph of the host, so a mask of 5 admits graphs 0 and 2. On
// equal distances the earlier graph wins. Null means no host, or no admitted graph with a node for
// the point.
NavGraph* NearestGraph(Vector3 point, int graphMask) {
    if (!NavigationHost::active) return nullptr;
    NavGraph* nearest = nullptr;
    float best = INFINITE;
    unsigned bit = 1;
    for (const auto& graph : NavigationHost::active->graphs) {
        const NavNode* node = graphMask & bit ? graph->NearestNode(point) : nullptr;
        bit <<= 1;
        if (!node || Distance(node->ClosestPoint(point), point) >= best) continue;
        best = Distance(node->ClosestPoint(point), point);
        nearest = graph.get();
    }
    return nearest;
}

template <class Modifier>
Modifier* EnabledModifier(const SceneObject& object) {
    Modifier* modifier = object.Get<Modifier>();
    return modifier && modifier->IsEnabled() ? modifier : nullptr;
}

}  // namespace

struct Seeker::Request {
    Ref<Seeker> seeker;
    PathPtr path;
    Vector3 start;
    Vector3 end;
    int graphMask;
};

struct Seeker::Queue {
    std::deque<Request> waiting;
    PathSearch search;
};

Seeker::Queue& Seeker::Requests() {
    static Queue queue;
    return queue;
}

PathPtr Seeker::StartPath(Vector3 start, Vector3 end, int graphMask) {
    pending = std::make_shared<Path>();
    // A failed path is queued all the same, so its error arrives through `pathCompleted` like any
    // other answer.
    if (!IsFinite(start) || !IsFinite(end)) Fail(*pending, "The path's start or end is not a finite point");
    Requests().waiting.push_back({this, pending, start, end, graphMask});
    return pending;
}

void Seeker::ServeRequests() {
    Queue& queue = Requests();
    int effort = 0;
    // What a handler asks for waits for the next frame.
    for (std::size_t left = queue.waiting.size(); left > 0 && effort < EFFORT_PER_FRAME; --left) {
        const Request request = std::move(queue.waiting.front());
        queue.waiting.pop_front();
        Seeker* seeker = request.seeker;
        // Replaced and cancelled requests stay in the queue until they are skipped here, at no
        // cost to the budget.
        if (!seeker || seeker->pending != request.path) continue;

        // Must come before the event: a handler may call `StartPath` on this seeker, and clearing
        // afterwards would cancel that new request.
        seeker->pending = nullptr;
        // The budget is checked only between requests, so the last search may overshoot it. At 100
        // or more each, at most twelve requests without an early error are served per frame.
        if (!request.path->error) effort += EFFORT_PER_REQUEST + seeker->Serve(request, queue.search);
        request.path->done = true;
        seeker->pathCompleted.Raise(request.path);
    }
}

void Seeker::DropRequests() {
    Requests() = {};
}

int Seeker::Serve(const Request& request, PathSearch& search) {
    Path& path = *request.path;
    NavGraph* graph = NearestGraph(request.start, request.graphMask);
    const NavNode* goalNode = graph ? graph->NearestNode(request.end) : nullptr;
    if (!goalNode) {
        Fail(path, graph ? "No node lies near the path's end" : "No node lies near the path's start");
        return 0;
    }
    const NavNode* startNode = graph->NearestNode(request.start);
    const PathSearch::End start{startNode, startNode->ClosestPoint(request.start)};
    const PathSearch::End goal{goalNode, goalNode->ClosestPoint(request.end)};
    const auto* radius = EnabledModifier<RadiusModifier>(Object());
    // A clearance of 0 switches off both the search's charge for narrow openings and the width
    // check on short cuts.
    const PathCosts costs{tagPenalties, radius ? radius->radius : 0};

    std::vector<const NavLink*> corridor;
    if (!search.Find(*graph, start, goal, costs, corridor)) {
        Fail(path, "No way leads from the path's start to its end");
        return search.Effort();
    }
    path.vectorPath = StraightenPath(*graph, start.point, goal.point, corridor, costs);
    if (radius) radius->Apply(*graph, path.vectorPath);
    if (auto* alternative = EnabledModifier<AlternativePathModifier>(Object())) alternative->Apply(*graph, corridor);
    if (endPoint == EndPoint::Exact) path.vectorPath.back() = request.end;
    return search.Effort();
}

}  // namespace anvil
