/*
 * Steers paths away from recent deaths and works out where a boat can put soldiers ashore. A death
 * raises the penalty of the nearest infantry node for a while. For a landing, a reachable water
 * edge near the goal is chosen first, swapped for another along the shore if soldiers could not
 * get out there, and then followed toward the goal into the shallows. A separate component
 * requests a path to its target every second and keeps the last one that succeeded.
 */
#include "ai/pathfinding_manager.h"

#include <algorithm>

#include "ai/ai_tuning.h"
#include "engine/core.h"
#include "engine/navigation/grid_graph.h"
#include "engine/navigation/nav_mesh_graph.h"
#include "engine/navigation/navigation_host.h"
#include "engine/navigation/plan_view.h"
#include "engine/navigation/seeker.h"
#include "engine/physics/physics.h"
#include "vehicles/water_level.h"

namespace anvil {
namespace {

constexpr float LANDING_STEP = 1;
constexpr float MAX_LANDING_RUN = 20;
/// How far along the shore a boat looks for a better landing than the nearest.
constexpr float LANDING_SEARCH_RADIUS = 60;

}  // namespace

void PathfindingManager::OnFirstFrame() {
    host = Object().Require<NavigationHost>();
    // One index is asked for as both kinds, so either pointer can be null; RegisterDeath takes
    // whichever is there, the grid first.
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
    // The nearest water may be a separate pool that the boat cannot get to, which counts as no
    // edge.
    if (!end || !NavGraph::AreConnected(*start, *end)) return std::nullopt;
    return end->ClosestPoint(point);
}

std::optional<Vector3> PathfindingManager::WaterEdgeToward(Vector3 point, Vector3 from) {
    const NavGraph* water = NavigationHost::active ? NavigationHost::active->Graph(BOAT_GRAPH) : nullptr;
    const NavNode* start = water ? water->NearestNode(from) : nullptr;
    if (!start) return std::nullopt;
    const auto reachable = [&](const NavNode& node) { return NavGraph::AreConnected(*start, node); };
    std::optional<Vector3> edge = WaterEdgeNear(point, from);
    if (!edge) {
        // The water nearest the goal was cut off, so every node is searched for the reachable one
        // closest in plan view.
        for (int index = 0; index < water->CountNodes(); ++index) {
            const Vector3 candidate = water->Node(index).ClosestPoint(point);
            if (reachable(water->Node(index)) &&
                (!edge || plan::Distance(candidate, point) < plan::Distance(*edge, point)))
                edge = candidate;
        }
    }
    if (!edge || IsLanding(ShallowsToward(*edge, point))) return edge;

    // Under a steep bank nobody could wade out to the boat again: the nearest landing along the shore where one can.
    std::optional<Vector3> best;
    float bestDistance = INFINITE;
    for (int index = 0; index < water->CountNodes(); ++index) {
        const NavNode& node = water->Node(index);
        // Only border nodes near the first edge qualify, which also spares the rest the depth
        // probes below.
        if (!reachable(node) || plan::Distance(node.Position(), *edge) > LANDING_SEARCH_RADIUS || !IsShore(node))
            continue;
        const Vector3 candidate = node.ClosestPoint(point);
        const Vector3 landing = ShallowsToward(candidate, point);
        // Compared by where soldiers would get out, not by where the boat's mesh ends. The
        // distance comes first, so the landing test runs only for an improvement.
        if (plan::Distance(landing, point) < bestDistance && IsLanding(landing))
            std::tie(best, bestDistance) = std::pair(candidate, plan::Distance(landing, point));
    }
    // Without a proper landing the boat still gets the first edge instead of nowhere to go.
    return best ? best : edge;
}

std::optional<Vector3> PathfindingManager::LandingFor(Vector3 point, Vector3 from) {
    const std::optional<Vector3> edge = WaterEdgeToward(point, from);
    if (!edge) return std::nullopt;
    return ShallowsToward(*edge, point);
}

bool PathfindingManager::IsLanding(Vector3 point) {
    // Both have to hold: ground for soldiers within reach of the seats, and water shallow enough
    // to get out.
    return OnFoot::WithinReach(point, AiConstants::MAX_ENTER_SEAT_DISTANCE) &&
           WaterLevel::Sound(point).depth < AiConstants::BOAT_LANDING_DEPTH;
}

bool PathfindingManager::IsShore(const NavNode& node) {
    for (int edge = 0; edge < node.VertexCount(); ++edge)
        if (node.IsBorder(edge)) return true;
    return false;
}

Vector3 PathfindingManager::ShallowsToward(Vector3 edge, Vector3 point) {
    const Vector3 step = plan::Direction(edge, point) * LANDING_STEP;
    Vector3 landing = edge;
    // Whole steps only, so the landing never passes the goal: at a distance of 7.5 it moves at
    // most 7, and below 1 it stays at the edge.
    for (float run = LANDING_STEP; run <= Min(MAX_LANDING_RUN, plan::Distance(edge, point)); run += LANDING_STEP) {
        // In toward the shore until the sea bed lies as shallow as soldiers wade: where their ground begins.
        if (WaterLevel::Sound(landing + step).depth < WaterLevel::WADING_DEPTH ||
            Physics::Linecast(landing, landing + step, AiConstants::GROUND_LAYER_MASK))
            break;
        landing += step;
    }
    return landing;
}

Routine PathfindingManager::PenalizeNode(NavNode* node) {
    // Another scan may replace the nodes during the wait, so the pointer may be used afterwards
    // only if the generation is unchanged.
    const int generation = host->Generation();
    node->penalty += DEATH_PENALTY_AMOUNT;
    co_await WaitSeconds(DEATH_PENALTY_DURATION);
    // Deaths at one node add up, and each takes back its own share. The min keeps the penalty from
    // dropping below zero if it was set lower meanwhile.
    if (host && host->Generation() == generation) node->penalty -= std::min(node->penalty, DEATH_PENALTY_AMOUNT);
}

void PathFindingAI::OnFirstFrame() {
    // Subscribed before the first request, so that no finished path is missed.
    Object().Require<Seeker>().pathCompleted.Subscribe(this, [this](const PathPtr& path) { OnPathComplete(path); });
    CallRepeating("Test", 0, 1, [this] { Test(); });
}

void PathFindingAI::Test() {
    const PathPtr path =
        Object().Require<Seeker>().StartPath(Object().Position(), target->Position(), AiConstants::GRAPH_MASK_ON_FOOT);
    if (path->error) Log::Error(path->errorText);
}

void PathFindingAI::OnPathComplete(const PathPtr& path) {
    // A failed path is only logged, and the last good one stays.
    if (path->error)
        Log::Error(path->errorText + " ");
    else
        ppp = path;
}

void PathFindingAI::OnFrame() {
    if (ppp) ll = ppp->vectorPath;
}

}  // namespace anvil
