#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/navigation/path.h"
#include "engine/scene/component.h"
#include "foundation/on_foot.h"

namespace anvil {

class GridGraph;
class NavigationHost;
class NavMeshGraph;
class NavNode;

/// Makes bots shun the spots where soldiers have just died. It stands beside the `NavigationHost`.
class PathfindingManager : public Component {
public:
    static constexpr std::uint32_t DEATH_PENALTY_AMOUNT = 200000;
    static constexpr float DEATH_PENALTY_DURATION = 60;
    static inline Ref<PathfindingManager> instance;

    /// The infantry graph, whichever kind it is. The host owns it.
    GridGraph* infantryGridGraph = nullptr;
    NavMeshGraph* infantryRecastGraph = nullptr;

    /// Does nothing in a level without a manager.
    static void RegisterDeath(Vector3 point);
    /// The point nearest to `point` that a boat afloat at `from` can reach; none when the water there leads nowhere
    /// near it, or the level has no water to steer on.
    static std::optional<Vector3> WaterEdgeNear(Vector3 point, Vector3 from);
    /// The same, and also for a point inland or beyond other water: the nearest point of all the water that a boat at
    /// `from` can reach. Where the shallows beyond that point are no landing, the nearest edge along the shore whose
    /// shallows are. Looks at every node of that water when the quick answer fails.
    static std::optional<Vector3> WaterEdgeToward(Vector3 point, Vector3 from);
    /// Where a boat at `from` that sails for `point` puts its crew ashore: at the end of the shallows beyond
    /// `WaterEdgeToward`.
    static std::optional<Vector3> LandingFor(Vector3 point, Vector3 from);
    /// A boat here floats where soldiers wade ashore, and out to it again.
    static bool IsLanding(Vector3 point);
    /// From a point of that edge on toward `point`, as far as the water stays deep enough to wade in from a boat.
    static Vector3 ShallowsToward(Vector3 edge, Vector3 point);
    Routine PenalizeNode(NavNode* node);

    void OnCreate() override { instance = this; }
    void OnFirstFrame() override;

private:
    static bool IsShore(const NavNode& node);

    Ref<NavigationHost> host;
};

/// A level author's probe: asks for a path to `target` every second, through the `Seeker` beside it.
class PathFindingAI : public Component {
public:
    Ref<SceneObject> target;
    /// The last path that was found, and its points.
    PathPtr ppp;
    std::vector<Vector3> ll;

    void Test();
    void OnPathComplete(const PathPtr& path);

    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace anvil
