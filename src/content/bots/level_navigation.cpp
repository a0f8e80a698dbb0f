#include "content/bots/level_navigation.h"

#include <map>

#include "ai/cover_manager.h"
#include "ai/cover_placer.h"
#include "ai/level_tools.h"
#include "ai/pathfinding_manager.h"
#include "engine/navigation/grid_graph.h"
#include "engine/navigation/nav_mesh_graph.h"
#include "engine/navigation/navigation_host.h"
#include "engine/scene/scene_object.h"

namespace anvil {
namespace {

/// Far more than a soldier's width: bots cut and overshoot their corners, and nothing stops their bodies.
constexpr float INFANTRY_RADIUS = 1.2f;
/// The dry triangles end this far above the water, so that none of their corners dips under it.
constexpr float SHORE_MARGIN = 0.5f;
constexpr float BOAT_NODE_SIZE = 10;
/// Just dense enough to find the spot behind a corner from which a bot can lean out.
constexpr int COVER_SAMPLE_STRIDE = 4;

NavMeshGraph& AddMesh(NavigationHost& host, const Bounds& bounds, float waterHeight) {
    auto& mesh = host.AddGraph<NavMeshGraph>();
    mesh.forcedBounds = bounds;
    mesh.splitNormalY = CoverPlacer::MIN_CAR_NORMAL_Y;
    mesh.splitHeight = waterHeight + SHORE_MARGIN;
    return mesh;
}

void AddGraphs(NavigationHost& host, const Bounds& bounds, float waterHeight) {
    AddMesh(host, bounds, waterHeight).characterRadius = INFANTRY_RADIUS;

    auto& boats = host.AddGraph<GridGraph>();
    boats.forcedBounds = bounds;
    boats.nodeSize = BOAT_NODE_SIZE;
    boats.surfaceHeight = waterHeight;

    NavMeshGraph& cars = AddMesh(host, bounds, waterHeight);
    cars.characterRadius = 3;
    cars.cellSize = 1.5f;
    cars.maxClimb = 1.6f;
    cars.characterHeight = 3;
}

}  // namespace

SceneObject& AddLevelNavigation(const std::string& level, const Bounds& bounds, float waterHeight) {
    SceneObject& object = SceneObject::Create("Navigation");
    auto& host = object.Add<NavigationHost>();
    AddGraphs(host, bounds, waterHeight);
    static std::map<std::string, decltype(host.cachedScan)> scans;
    if (!level.empty()) host.cachedScan = scans.try_emplace(level, host.cachedScan).first->second;

    object.Add<PathfindingManager>();
    object.Add<CoverManager>();
    object.Add<DistanceField>();
    auto& placer = object.Add<CoverPlacer>();
    placer.waterHeight = waterHeight;
    placer.generateOnLoad = true;
    placer.sampleStride = COVER_SAMPLE_STRIDE;
    return object;
}

}  // namespace anvil
