/*
 * Measures and bounds a level, and supplies managers to a scene started alone. The distance field
 * casts one ray down per column of its grid and stores how many cells each cell lies above the
 * ground hit. Its static lookups, like the level bounds' test, go through the instance set on
 * creation, and Generate uses them too, so OnCreate has to run first.
 */
#include "ai/level_tools.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "ai/pathfinding_manager.h"
#include "engine/core.h"
#include "engine/navigation/navigation_host.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "ui/game_manager.h"

namespace anvil {
namespace {

constexpr float GROUND_RAY_RISE = 1;
constexpr float GROUND_RAY_EXTRA_LENGTH = 10;
constexpr double MEGABITS_PER_CELL = 8e-6;
constexpr int MAX_STORED_HEIGHT = std::numeric_limits<std::uint8_t>::max();

const NavGraph& InfantryGraph(const SceneObject& object) {
    if (const NavGraph* graph = object.Require<NavigationHost>().Graph(INFANTRY_GRAPH)) return *graph;
    throw std::logic_error("The level has no infantry graph");
}

}  // namespace

void DistanceField::OnCreate() {
    instance = this;
    FindBounds();
}

void DistanceField::FindBounds() {
    // The bounds come from the graph, so an empty one is filled from the cached scan before they
    // are read.
    if (InfantryGraph(Object()).CountNodes() == 0) Object().Require<NavigationHost>().LoadCachedScan();
    bounds = InfantryGraph(Object()).forcedBounds;
}

void DistanceField::Generate() {
    FindBounds();
    const Vector3 cells = bounds.Size() / CELL_SIZE;
    width = CeilToInt(cells.x);
    height = CeilToInt(cells.y);
    depth = CeilToInt(cells.z);
    Log::Info("Generating distance field of size {}, {}, {} ({:g} MBs)", width, height, depth,
              width * height * depth * MEGABITS_PER_CELL);
    // Zero remains for cells at or below the ground and for columns where the ray hits nothing.
    field.assign(static_cast<std::size_t>(width) * height * depth, 0);

    const LayerMask mask = InfantryGraph(Object()).collisionMask;
    for (int z = 0; z < depth; ++z) {
        for (int x = 0; x < width; ++x) {
            const Ray down(CoordinateToPosition(x, height, z) + Vector3::UP * GROUND_RAY_RISE, Vector3::DOWN);
            // The ray starts 3.5 above the grid's top, and the extra length takes it at least 1.5
            // below the bounds' floor, even when rounding up made the grid taller than the bounds.
            const auto ground = Physics::Raycast(down, bounds.Size().y + GROUND_RAY_EXTRA_LENGTH, mask);
            if (!ground) continue;
            const int groundCell = PositionToCoordinate(ground->point).y;
            // With ground in cell 2, cell 5 stores 3. Heights beyond 255 are capped to fit the
            // byte.
            for (int y = groundCell + 1; y < height; ++y)
                field[CoordinateToIndex(x, y, z)] = std::min(y - groundCell, MAX_STORED_HEIGHT);
        }
    }
}

Vector3 DistanceField::CoordinateToPosition(int x, int y, int z) {
    return instance->bounds.min + (Vector3(x, y, z) + Vector3::ONE / 2) * CELL_SIZE;
}

DistanceField::Coordinate DistanceField::PositionToCoordinate(Vector3 position) {
    const Vector3 cell = (position - instance->bounds.min) / CELL_SIZE;
    // Positions outside the grid land in its border cells; taking the max last gives 0 even for an
    // axis without cells.
    const auto within = [](float value, int count) { return std::max(std::min(RoundToInt(value), count - 1), 0); };
    return {within(cell.x, instance->width), within(cell.y, instance->height), within(cell.z, instance->depth)};
}

int DistanceField::CoordinateToIndex(int x, int y, int z) {
    // Height runs fastest, so a column lies together: with width 10 and height 4, cell (2, 1, 3)
    // has index 1 + (2 + 30) * 4 = 129.
    return y + (x + z * instance->width) * instance->height;
}

int DistanceField::PositionToIndex(Vector3 position) {
    const Coordinate cell = PositionToCoordinate(position);
    return CoordinateToIndex(cell.x, cell.y, cell.z);
}

float DistanceField::DistanceAtPosition(Vector3 position) {
    // Outside the bounds, the way to the box is added to the border cell's value: 3 cells and 10
    // outside give 25. Before Generate the field is empty and at() throws.
    return instance->field.at(PositionToIndex(position)) * CELL_SIZE +
           Distance(position, instance->bounds.ClosestPoint(position));
}

void LevelBounds::OnCreate() {
    SetupBounds();
    if (Renderer* marker = Object().Get<Renderer>()) marker->SetEnabled(false);
}

void LevelBounds::SetupBounds() {
    instance = this;
    bounds = Bounds::Around(Object().Position(), Object().LocalScale());
}

void LevelTester::OnCreate() {
    // Managers that came along from the menu are kept; a second set would compete with them.
    if (!GameManager::instance) InstantiateManagers();
}

void LevelTester::InstantiateManagers() {
    Template::Load("_Managers").Instantiate();
}

}  // namespace anvil
