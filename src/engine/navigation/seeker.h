#pragma once

#include <array>

#include "engine/navigation/nav_graph.h"
#include "engine/navigation/path.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace anvil {

class PathSearch;

/// Asks for paths on behalf of one traveller. Requests wait in one queue, of which each frame serves a bounded share.
/// The enabled path modifiers on the same object shape the result.
class Seeker : public Component {
public:
    enum class EndPoint { ClosestOnNode, Exact };

    /// Raised at the start of a later frame, also for a path that reports an error.
    Event<const PathPtr&> pathCompleted;
    /// Added to the cost of each node with that tag.
    std::array<int, NavNode::TAG_COUNT> tagPenalties{};
    EndPoint endPoint = EndPoint::ClosestOnNode;

    /// Searches that graph of the mask which lies nearest to `start`. Replaces a request that still waits.
    PathPtr StartPath(Vector3 start, Vector3 end, int graphMask);
    /// A request that still waits is never answered.
    void CancelRequest() { pending = nullptr; }

    /// The engine's: serves this frame's share of the queue, and empties it.
    static void ServeRequests();
    static void DropRequests();

private:
    struct Request;
    struct Queue;
    static Queue& Requests();

    /// Answers the work it took.
    int Serve(const Request& request, PathSearch& search);

    PathPtr pending;
};

}  // namespace anvil
