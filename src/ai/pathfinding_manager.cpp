#include "ai/pathfinding_manager.h"

#include <algorithm>

#include "ai/ai_tuning.h"
#include "engine/core.h"
#include "engine/navigation/grid_graph.h"
#include "engine/navigation/nav_mesh_graph.h"
#include "engine/navigation/navigation_host.h"
#include "engine/navigation/seeker.h"

namespace anvil {

void PathfindingManager::OnFirstFrame() {
    host = Object().Require<NavigationHost>();
    infantryGridGraph = host->Graph<GridGraph>(INFANTRY_GRAPH);
    infantryRecastGraph = host->Graph<NavMeshGraph>(INFANTRY_GRAPH);
}

void PathfindingManager::RegisterDeath(Vector3 point) {
    if (!instance || !instance->host) return;
    NavGraph* graph = instance->infantryGridGraph;
    if (!graph) graph = instance->infantryRecastGraph;
    if (NavNode* node = graph ? graph->NearestNode(point) : nullptr)
        instance->StartRoutine(instance->PenalizeNode(node));
}

std::optional<Vector3> PathfindingManager::WaterEdgeNear(Vector3 point, Vector3 from) {
    const NavGraph* water = NavigationHost::active ? NavigationHost::active->Graph(BOAT_GRAPH) : nullptr;
    const NavNode* start = water ? water->NearestNode(from) : nullptr;
    const NavNode* end = start ? water->NearestNode(point) : nullptr;
    if (!end || !NavGraph::AreConnected(*start, *end)) return std::nullopt;
    return end->ClosestPoint(point);
}

Routine PathfindingManager::PenalizeNode(NavNode* node) {
    const int generation = host->Generation();
    node->penalty += DEATH_PENALTY_AMOUNT;
    co_await WaitSeconds(DEATH_PENALTY_DURATION);
    if (host && host->Generation() == generation) node->penalty -= std::min(node->penalty, DEATH_PENALTY_AMOUNT);
}

void PathFindingAI::OnFirstFrame() {
    Object().Require<Seeker>().pathCompleted.Subscribe(this, [this](const PathPtr& path) { OnPathComplete(path); });
    CallRepeating("Test", 0, 1, [this] { Test(); });
}

void PathFindingAI::Test() {
    const PathPtr path =
        Object().Require<Seeker>().StartPath(Object().Position(), target->Position(), AiConstants::GRAPH_MASK_ON_FOOT);
    if (path->error) Log::Error(path->errorText);
}

void PathFindingAI::OnPathComplete(const PathPtr& path) {
    if (path->error)
        Log::Error(path->errorText + " ");
    else
        ppp = path;
}

void PathFindingAI::OnFrame() {
    if (ppp) ll = ppp->vectorPath;
}

}  // namespace anvil
