#include "content/maps/level.h"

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

namespace anvil {
namespace {

/// Nothing stands this close to a flag.
constexpr float FLAG_SQUARE = 4;
constexpr float LAMP_RANGE = 21;
constexpr float LAMP_INTENSITY = 0.62f;
constexpr float WADING_DEPTH = 0.6f;
constexpr float HIGHEST = 90;
constexpr float LOWEST = SEA_LEVEL - 20;

/// A boat is moored with its stern where the water is just deep enough to float it, and shallow enough for a soldier
/// to wade up to it, and its bow out in deeper water.
constexpr float LEAST_MOORING_DEPTH = 0.3f;
constexpr float MOST_MOORING_DEPTH = 0.45f;
constexpr float BOW_MOORING_DEPTH = 0.6f;
constexpr float MOORING_STERN = 2.6f;
constexpr int MOORING_SEARCH_RADIUS = 40;

/// The nearest such spot to `at`, for a boat that points along `forward`; `at` itself when there is none near.
Vector2 Moorage(const Landscape& land, Vector2 at, Vector2 forward) {
    const auto depthAt = [&](Vector2 spot) { return SEA_LEVEL - land.Ground(spot).y; };
    std::optional<Vector2> best;
    for (int x = -MOORING_SEARCH_RADIUS; x <= MOORING_SEARCH_RADIUS; ++x) {
        for (int z = -MOORING_SEARCH_RADIUS; z <= MOORING_SEARCH_RADIUS; ++z) {
            const Vector2 spot = at + Vector2(static_cast<float>(x), static_cast<float>(z));
            const float stern = depthAt(spot - forward * MOORING_STERN);
            if (stern < LEAST_MOORING_DEPTH || stern > MOST_MOORING_DEPTH) continue;
            if (depthAt(spot) < BOW_MOORING_DEPTH || depthAt(spot + forward * MOORING_STERN) < BOW_MOORING_DEPTH)
                continue;
            if (!best || Distance(spot, at) < Distance(*best, at)) best = spot;
        }
    }
    return best.value_or(at);
}

float RoomFor(VehicleKind kind) {
    switch (kind) {
        case VehicleKind::Quadbike:
            return 2;
        case VehicleKind::Helicopter:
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
    object.Add<PlaceName>(ui::Words{site.chineseName, site.name});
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
    const Vector2 ahead = Extensions::ToVector2XZ(Quaternion::Euler(0, yaw, 0) * Vector3::FORWARD);
    if (kind == VehicleKind::Boat) at = Moorage(*landscape, at, ahead);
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

    const Bounds area{{-PLAY_SIZE / 2, SEA_LEVEL - WADING_DEPTH, -PLAY_SIZE / 2},
                      {PLAY_SIZE / 2, HIGHEST, PLAY_SIZE / 2}};
    SceneObject& bounds = SceneObject::Create("Level Bounds", area.Center());
    bounds.SetLocalScale(area.Size());
    bounds.Add<LevelBounds>();
    SceneObject::Create("Level Tester").Add<LevelTester>();
    AddLevelNavigation(name, area, SEA_LEVEL);
}

}  // namespace anvil
