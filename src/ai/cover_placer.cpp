/*
 * Turns the navigation meshes into cover points and node penalties for bots. Generate clears the
 * earlier points, then walks the infantry mesh: each node's edges are sampled for cover and the
 * node gets its tag and penalty. Points that are close and alike are then thinned out, and the car
 * mesh gets tags and penalties only. The water height has to be settled before either walk, since
 * both judge nodes by it, and the counters are reset between the walks because they share them.
 */
#include "ai/cover_placer.h"

#include <algorithm>
#include <stdexcept>

#include "ai/pathfinding_manager.h"
#include "engine/core.h"
#include "engine/navigation/nav_mesh_graph.h"
#include "engine/navigation/navigation_host.h"
#include "engine/physics/physics.h"
#include "vehicles/water_level.h"

namespace anvil {
namespace {

constexpr float GROUND_RAY_RISE = 2;
constexpr float GROUND_RAY_LENGTH = 10;
/// The line of fire has to be free for this many times the distance to the obstacle.
constexpr float LINE_OF_FIRE_FACTOR = 3;
/// So that the snapping sphere does not start on the ground.
constexpr float SNAP_CAST_LIFT = 0.05f;

}  // namespace

void CoverPlacer::OnCreate() {
    if (generateOnLoad) Generate();
}

NavMeshGraph& CoverPlacer::Graph(int index) const {
    // The typed lookup also gives null for a graph of another kind, so callers get a navigation
    // mesh or an exception.
    if (auto* mesh = Object().Require<NavigationHost>().Graph<NavMeshGraph>(index)) return *mesh;
    throw std::logic_error(Format("Graph {} is not a navigation mesh", index));
}

void CoverPlacer::ScanAndGenerate() {
    Log::Info("Scanning pathfinding.");
    Object().Require<NavigationHost>().Scan();
    Log::Info("Scan complete, generating cover & penalties.");
    Generate();
    Log::Info("Generate complete.");
}

void CoverPlacer::Generate() {
    if (Scenes::Find<WaterLevel>()) waterHeight = WaterLevel::height;
    Log::Info("{}", waterHeight);
    newCoverPoints.clear();
    // Points of an earlier run are children of this object too; left in place, they would double
    // up with the new ones.
    for (const CoverPoint* old : Object().GetAllInChildren<CoverPoint>()) DestroyNow(&old->Object());
    // With no nodes loaded the walks below would visit nothing, so the cached scan has to come
    // first.
    if (Graph(INFANTRY_GRAPH).CountNodes() == 0) Object().Require<NavigationHost>().LoadCachedScan();

    ResetCounts();
    Graph(INFANTRY_GRAPH).VisitNodes([this](NavNode& node) { return HandleInfantryNode(node); });
    PruneCloseCoverPoints();
    LogCounts("--- Infantry Graph ---");

    ResetCounts();
    Graph(CAR_GRAPH).VisitNodes([this](NavNode& node) { return HandleNodePenalty(node); });
    LogCounts("--- Car Graph ---");
}

void CoverPlacer::LogCounts(const char* title) const {
    Log::Info(title);
    Log::Info("Flat: {}", nFlat);
    Log::Info("Not Flat: {}", nNotFlat);
    Log::Info("Underwater: {}", nUnderWater);
}

bool CoverPlacer::HandleInfantryNode(NavNode& node) {
    // The cover step answers true for any node, so the penalty step runs even where no cover was
    // found.
    return HandleNodeCover(node) && HandleNodePenalty(node);
}

bool CoverPlacer::HandleNodeCover(const NavNode& node) {
    for (int edge = 0; edge < node.VertexCount(); ++edge) {
        // Only generation on load skips inner and flooded edges; otherwise inner edges are sampled
        // too, and the ray tests alone decide.
        if (generateOnLoad && (!node.IsBorder(edge) || IsUnderWater(node))) continue;
        FindCoverPoints(node.Vertex(edge), node.Vertex(edge + 1), node.Position());
    }
    return true;
}

void CoverPlacer::FindCoverPoints(Vector3 edgeStart, Vector3 edgeEnd, Vector3 nodeCentre) {
    const NavMeshGraph& graph = Graph(INFANTRY_GRAPH);
    // Rounding up keeps the spacing at or below 0.05: an edge of 1.02 gives 21 samples about 0.049
    // apart. An edge without length gives 0 and has to leave before the division below.
    const int samples = CeilToInt(Distance(edgeStart, edgeEnd) / COVER_POINT_SAMPLE_SPACING);
    if (samples == 0) return;
    const Vector3 step = (edgeEnd - edgeStart) / static_cast<float>(samples);
    // A node's vertices run clockwise, so this points outwards already, unless the edge was given the other way round.
    Vector3 outwards = Cross(step, Vector3::UP);
    if (Dot(outwards, edgeStart - nodeCentre) < -1) outwards = -outwards;
    outwards = outwards.Normalized();

    // The max keeps a stride of 0 or less from looping forever. After a find, the skip and the
    // stride add up: with stride 1, a point at sample 0 makes sample 21 the next one tried.
    for (int sample = 0; sample < samples; sample += std::max(sampleStride, 1)) {
        const Vector3 above = edgeStart + step * static_cast<float>(sample) + Vector3::UP * GROUND_RAY_RISE;
        // Starting 2 above the edge, the ray reaches 8 below it, which allows for a mesh that does
        // not lie exactly on the ground.
        const auto ground = Physics::Raycast({above, Vector3::DOWN}, GROUND_RAY_LENGTH, graph.collisionMask);
        const auto type =
            ground ? SuitableCoverPoint(ground->point, outwards, 2 * graph.characterRadius) : std::nullopt;
        if (!type) continue;
        GenerateCoverPoint(ground->point, outwards, *type);
        sample += FOUND_POINT_SKIP_SAMPLES;
    }
}

std::optional<CoverPoint::Type> CoverPlacer::SuitableCoverPoint(Vector3 point, Vector3 outwards,
                                                                float maxDistance) const {
    const LayerMask mask = Graph(INFANTRY_GRAPH).collisionMask;
    // Something has to stand in the way at 0.7, or the spot gives no shelter even to a crouching
    // bot.
    if (!Physics::Raycast({point + Vector3::UP * COVER_POINT_LOW_HEIGHT, outwards}, maxDistance, mask)) return {};

    const auto canShootFrom = [&](float lean) {
        // A positive lean moves the muzzle sideways to the side reported as LeanRight, a negative
        // one to the other. The cast is a thin sphere instead of a ray, so a gap narrower than the
        // sphere does not count as free.
        const Vector3 muzzle = point + Vector3::UP * COVER_POINT_HIGH_HEIGHT + Cross(Vector3::UP, outwards) * lean;
        return !Physics::SphereCast({muzzle, outwards}, SPHERECAST_RADIUS, LINE_OF_FIRE_FACTOR * maxDistance, mask);
    };
    // The order is the preference: leaning is tried only when the way straight ahead at 1.5 is
    // blocked, and the right side wins when both are free.
    if (canShootFrom(0)) return CoverPoint::Type::Crouch;
    if (canShootFrom(LEAN_DISTANCE)) return CoverPoint::Type::LeanRight;
    if (canShootFrom(-LEAN_DISTANCE)) return CoverPoint::Type::LeanLeft;
    return {};
}

void CoverPlacer::GenerateCoverPoint(Vector3 point, Vector3 direction, CoverPoint::Type type) {
    const NavMeshGraph& graph = Graph(INFANTRY_GRAPH);
    const Ray towardsObstacle(point + Vector3::UP * (SPHERECAST_PLAYER_RADIUS + SNAP_CAST_LIFT), direction);
    // Moves the point up to the obstacle, leaving room for the sphere's radius: a wall hit 0.8
    // straight ahead moves it 0.3 forward. Its height stays that of the ground, and without a hit
    // the point stays put.
    if (const auto obstacle = Physics::SphereCast(towardsObstacle, SPHERECAST_PLAYER_RADIUS, 2 * graph.characterRadius,
                                                  graph.collisionMask))
        point = (obstacle->point - direction * SPHERECAST_PLAYER_RADIUS).WithY(point.y);

    SceneObject& object = Object().AddChild("Cover Point");
    // The object's forward is what CoversDirection compares with, so it has to look at the
    // obstacle.
    object.SetPose(point, Quaternion::Look(direction));
    newCoverPoints.emplace_back(object.Add<CoverPoint>());
    newCoverPoints.back()->type = type;
}

void CoverPlacer::PruneCloseCoverPoints() {
    std::vector<Vector3> positions;
    for (const auto& point : newCoverPoints) positions.push_back(point->Object().Position());
    for (std::size_t a = 0; a < positions.size(); ++a) {
        // Had an earlier point been close and alike, that one would have gone.
        for (std::size_t b = a + 1; b < positions.size(); ++b) {
            // Of a close pair the earlier point goes. With three alike points at 0, 0.5 and 1
            // along a line, the second removes the first, the third removes the second, and the
            // third stays.
            if ((positions[a] - positions[b]).LengthSquared() >= Square(PRUNE_DISTANCE) ||
                !newCoverPoints[a]->CoversDirection(newCoverPoints[b]->Object().Forward()))
                continue;
            DestroyNow(&newCoverPoints[a]->Object());
            break;
        }
    }
    // Emptied entries go only now, because the loops above need both lists to keep the same
    // indices.
    std::erase_if(newCoverPoints, [](const auto& point) { return !point; });
}

bool CoverPlacer::IsUnderWater(const NavNode& node) const {
    // One vertex below the surface is enough, so nodes that straddle the waterline count as
    // flooded.
    for (int i = 0; i < node.VertexCount(); ++i)
        if (node.Vertex(i).y < waterHeight) return true;
    return false;
}

bool CoverPlacer::HandleNodePenalty(NavNode& node) {
    const Vector3 normal = Cross(node.Vertex(1) - node.Vertex(0), node.Vertex(2) - node.Vertex(0)).Normalized();
    // The absolute value makes the winding of the vertices irrelevant, and the cap absorbs
    // rounding just above 1.
    const float flatness = Min(std::abs(normal.y), 1);
    const bool flat = flatness > MIN_CAR_NORMAL_Y;
    const bool underWater = IsUnderWater(node);
    node.tag = flat ? FLAT_TAG : UNEVEN_TAG;
    // Assigned, not added, so running again does not pile penalties up. With the default factor of
    // 1000, a normal y of 0.8 costs 200 on dry land and 100200 under water.
    node.penalty = (underWater ? UNDERWATER_PENALTY : 0) + RoundToInt((1 - flatness) * vehicleInclinationPenalty);
    ++(flat ? nFlat : nNotFlat);
    if (underWater) ++nUnderWater;
    return true;
}

}  // namespace anvil
