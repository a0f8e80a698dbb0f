#include "content/maps/level.h"

#include <array>
#include <optional>
#include <stdexcept>

#include "actors/capture_point.h"
#include "actors/hitbox.h"
#include "ai/level_tools.h"
#include "content/bots/level_navigation.h"
#include "content/hud/minimap_camera.h"
#include "content/kit/palette.h"
#include "content/maps/flag.h"
#include "content/maps/place_name.h"
#include "content/props/props.h"
#include "engine/core.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "foundation/geometry.h"
#include "player/environment/rendering_utilities.h"
#include "player/environment/time_of_day.h"
#include "ui/markers.h"
#include "ui/quality_level_settings.h"
#include "vehicles/water_level.h"

namespace anvil {
namespace {

/// Nothing stands this close to a flag.
constexpr float FLAG_SQUARE = 4;
constexpr float LAMP_RANGE = 21;
constexpr float LAMP_INTENSITY = 0.62f;
constexpr float HIGHEST = 90;
constexpr float LOWEST = SEA_LEVEL - 20;

/// A boat is moored alongside the shore, its near side in water just deep enough to float the hull and shallow enough
/// for a soldier to wade up to it.
constexpr float LEAST_MOORING_DEPTH = WaterLevel::FLOATING_DEPTH;
constexpr float MOST_MOORING_DEPTH = 0.42f;
constexpr float MOORING_HALF_LENGTH = 2.6f;
constexpr float MOORING_HALF_BEAM = 1.1f;
constexpr float MOORING_SEARCH_RADIUS = 40;
/// Fine enough not to step over the narrow band of the right depth on a steep shore.
constexpr float MOORING_SEARCH_STEP = 0.2f;

struct Mooring {
    Vector2 at;
    float yaw;
};

/// The offsets of the search's square, nearest its middle first, and those equally near in the order of x, then z.
const std::vector<std::array<int, 3>>& MooringSearchOrder() {
    static const std::vector<std::array<int, 3>> order = [] {
        const int steps = RoundToInt(MOORING_SEARCH_RADIUS / MOORING_SEARCH_STEP);
        // Sorted by counting, which keeps the order of x and z.
        std::vector<int> start(2 * steps * steps + 2);
        for (int x = -steps; x <= steps; ++x)
            for (int z = -steps; z <= steps; ++z) ++start[x * x + z * z + 1];
        for (std::size_t i = 1; i < start.size(); ++i) start[i] += start[i - 1];
        std::vector<std::array<int, 3>> offsets(static_cast<std::size_t>(start.back()));
        for (int x = -steps; x <= steps; ++x)
            for (int z = -steps; z <= steps; ++z) offsets[start[x * x + z * z]++] = {x * x + z * z, x, z};
        return offsets;
    }();
    return order;
}

/// The nearest such spot to `at`, with the heading along the shore that is nearer `yaw`; `at` and `yaw` when there is
/// none near.
Mooring Moor(const Landscape& land, Vector2 at, float yaw) {
    const auto depthAt = [&](Vector2 spot) { return SEA_LEVEL - land.Ground(spot).y; };
    const auto fits = [&](Vector2 spot, Vector2 seaward) {
        const Vector2 beam = seaward * MOORING_HALF_BEAM;
        const Vector2 length = Vector2(seaward.y, -seaward.x) * MOORING_HALF_LENGTH;
        if (depthAt(spot - beam) > MOST_MOORING_DEPTH) return false;
        for (const Vector2 corner : {-beam - length, -beam + length, beam - length, beam + length})
            if (depthAt(spot + corner) < LEAST_MOORING_DEPTH) return false;
        return true;
    };
    const auto moorAt = [&](int x, int z) -> std::optional<Mooring> {
        const Vector2 spot = at + Vector2(static_cast<float>(x), static_cast<float>(z)) * MOORING_SEARCH_STEP;
        // Too shallow, or deeper than the steepest shore would leave the middle of a boat that fits.
        const float depth = depthAt(spot);
        if (depth < LEAST_MOORING_DEPTH || depth > MOST_MOORING_DEPTH + 2 * MOORING_HALF_BEAM) return std::nullopt;
        // Down the slope of the sea bed.
        const Vector2 seaward = Vector2(depthAt(spot + Vector2(1, 0)) - depthAt(spot - Vector2(1, 0)),
                                        depthAt(spot + Vector2(0, 1)) - depthAt(spot - Vector2(0, 1)))
                                    .Normalized();
        if (seaward == Vector2() || !fits(spot, seaward)) return std::nullopt;
        const float along = std::atan2(seaward.y, -seaward.x) * RAD_TO_DEG;
        return Mooring{spot, std::abs(DeltaAngle(yaw, along)) < 90 ? along : along + 180};
    };

    // Offsets that lie equally far on the grid may differ a little once added to `at`: of those, the nearest wins.
    const std::vector<std::array<int, 3>>& order = MooringSearchOrder();
    for (std::size_t first = 0, end = 0; first < order.size(); first = end) {
        std::optional<Mooring> best;
        for (end = first; end < order.size() && order[end][0] == order[first][0]; ++end) {
            const std::optional<Mooring> found = moorAt(order[end][1], order[end][2]);
            if (found && (!best || Distance(found->at, at) < Distance(best->at, at))) best = found;
        }
        if (best) return *best;
    }
    return {at, yaw};
}

float RoomFor(VehicleKind kind) {
    switch (kind) {
        case VehicleKind::Quadbike:
            return 2;
        // A boat keeps free the shallows between it and the shore, where soldiers wade out to it.
        case VehicleKind::Helicopter:
        case VehicleKind::Boat:
            return 8;
        default:
            return 4;
    }
}

SceneObject& AddMarkers(SceneObject& site, const char* name, const std::vector<Vector3>& positions) {
    SceneObject& container = site.AddChild(name);
    for (const Vector3 position : positions) container.AddChild("Marker").SetPosition(position);
    return container;
}

/// Whoever sinks below the map, or swims out past its edge, dies and so comes back.
void AddKillVolumes(float mapSize) {
    constexpr float THICKNESS = 400;
    const auto add = [](Vector3 center, Vector3 size, float yaw) {
        const Quaternion turn = Quaternion::Euler(0, yaw, 0);
        SceneObject& volume = SceneObject::Create("Kill Volume", turn * center, turn);
        volume.Add<BoxCollider>(size).isTrigger = true;
        volume.Add<Death>();
    };
    const float span = mapSize + 2 * THICKNESS;
    add({0, LOWEST - THICKNESS / 2, 0}, {span, THICKNESS, span}, 0);
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f})
        add({0, SEA_LEVEL - 8, (mapSize + THICKNESS) / 2}, {span, 20, THICKNESS}, yaw);
}

PaverRoad RecordOf(const LandscapePlan::Road& road, const Landscape& land) {
    PaverRoad record;
    for (std::size_t next = 1; next < road.size(); ++next)
        record.segments.push_back({land.Ground(road[next - 1]), land.Ground(road[next])});
    return record;
}

}  // namespace

Level::Level(std::string name, const LandscapePlan& plan, GroundPaint paint, std::uint64_t seed)
    : name(std::move(name)),
      landscape(std::make_shared<Landscape>(plan)),
      terrain(SceneObject::Create("Terrain").Add<Terrain>()),
      furnishing(*landscape, seed) {
    terrain.grid = landscape->Heights();
    terrain.paint = [land = landscape, paint = std::move(paint)](Vector3 point, Vector3 normal) {
        return paint(*land, point, normal);
    };
    terrain.Object().Add<MeshCollider>(terrain.grid.Triangles());
    terrain.Object().Add<TerrainTexturer>().oceanFloor = true;
    auto& paver = terrain.Object().Add<Paver>();
    for (const LandscapePlan::Road& road : plan.roads) paver.roads.push_back(RecordOf(road, *landscape));
}

void Level::AddSite(const Site& site, Color paving) {
    SceneObject& object = SceneObject::Create(site.name, landscape->Ground(site.at));
    object.Add<PlaceName>(Words{site.chineseName, site.name});
    points.push_back(&AddCapturePoint(object, site.owner));
    furnishing.Lay(props::Paving(paving), site.at);
    if (site.owner >= 0) object.Add<GotoMe>().team = 1 - site.owner;
    furnishing.Reserve(site.at, FLAG_SQUARE);
}

CapturePoint& Level::PointOf(const Site& site) const {
    for (CapturePoint* point : points)
        if (point->Object().name == site.name) return *point;
    throw std::logic_error(Format("{} has no site {}", name, site.name));
}

void Level::Link(const Site& a, const Site& b) {
    PointOf(a).adjacentSpawnPoints.emplace_back(PointOf(b));
    PointOf(b).adjacentSpawnPoints.emplace_back(PointOf(a));
}

void Level::AddVehicle(VehicleKind kind, Vector2 at, float yaw) {
    if (kind == VehicleKind::Boat) {
        const Mooring mooring = Moor(*landscape, at, yaw);
        at = mooring.at;
        yaw = mooring.yaw;
    }
    const Vector2 ahead = Extensions::ToVector2XZ(Quaternion::Euler(0, yaw, 0) * Vector3::FORWARD);
    const Vector3 ground = landscape->Ground(at);
    AddVehicleSpawner(kind, kind == VehicleKind::Boat ? ground.WithY(SEA_LEVEL) : ground, yaw);
    if (kind == VehicleKind::Helicopter) furnishing.Place(props::Helipad(), at, yaw);
    const float room = RoomFor(kind);
    for (const float distance : {0.0f, 5.0f, 10.0f}) furnishing.Reserve(at + ahead * distance, room);
}

void Level::AddDetail(MeshPtr mesh, bool takesGroundColor, std::function<float(Vector3, Vector3)> density) {
    const auto offRoad = [land = landscape, density = std::move(density)](Vector3 point, Vector3 normal) {
        return density(point, normal) * (1 - land->RoadShare(Extensions::ToVector2XZ(point)));
    };
    terrain.details.push_back({std::move(mesh), offRoad, takesGroundColor});
}

void Level::MarkSpawns() {
    for (CapturePoint* point : points) {
        SceneObject& site = point->Object();
        const Vector2 at = Extensions::ToVector2XZ(site.Position());
        point->spawnpointContainer = AddMarkers(site, "Spawns", furnishing.FreePoints(16, at, 8, 22));
        point->contestedSpawnpointContainer =
            AddMarkers(site, "Contested Spawns", furnishing.FreePoints(10, at, 36, 50));
    }
}

void Level::Finish(const EnvironmentPlan& environment) {
    furnishing.Finish();
    AddKillVolumes(landscape->Heights().Size());
    terrain.Object().Add<DetailObjectQuality>();
    AddMinimapCamera(Vector3::ZERO, PLAY_SIZE);

    SceneObject& night = AddEnvironment(environment).night;
    furnishing.LitWindows().SetParent(&night);
    for (const Vector3 position : furnishing.Lamps()) {
        auto& lamp = night.AddChild("Lamp", position).Add<Light>();
        lamp.color = palette::LAMP;
        lamp.intensity = LAMP_INTENSITY;
        lamp.range = LAMP_RANGE;
        lamp.Object().Add<PositionLight>();
    }

    const Bounds area{{-PLAY_SIZE / 2, SEA_LEVEL - WaterLevel::WADING_DEPTH, -PLAY_SIZE / 2},
                      {PLAY_SIZE / 2, HIGHEST, PLAY_SIZE / 2}};
    SceneObject& bounds = SceneObject::Create("Level Bounds", area.Center());
    bounds.SetLocalScale(area.Size());
    bounds.Add<LevelBounds>();
    SceneObject::Create("Level Tester").Add<LevelTester>();
    AddLevelNavigation(name, area, SEA_LEVEL);
}

}  // namespace anvil
