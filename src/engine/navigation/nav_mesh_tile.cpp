/*
 * Turns the triangles of one tile into a block of Detour data with Recast. The triangles are
 * classed by slope and rasterized into cells, the cells are filtered down to where the character
 * fits, and the remaining floor is grouped into regions, outlined and cut into triangles. Each
 * stage reads the result of the one before, so their order is fixed. Working data is local to a
 * call, and a failing stage throws.
 */
#include "engine/navigation/nav_mesh_tile.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <memory>
#include <stdexcept>

#include "engine/navigation/nav_mesh_graph.h"

namespace anvil {
namespace {

constexpr float CELL_HEIGHT = 0.1f;
constexpr float MAX_BORDER_EDGE_LENGTH = 12;
/// In cells.
constexpr float MAX_BORDER_ERROR = 1.3f;
// In cells: at 0.4 m a side, 16 of them are 2.56 square metres.
constexpr int MIN_REGION_AREA = 16;
// Also in cells. A default tile with its margin has 56 * 56 = 3136 on one floor, so its regions
// all count as small enough to merge where Recast can do so.
constexpr int MERGE_REGION_AREA = 4000;
// `ReadMesh` takes exactly three corners from each polygon.
constexpr int VERTICES_PER_POLYGON = 3;

/// Recast starts a new polygon where the area changes.
enum Area : unsigned char { LOW_AREA = 1, STEEP_AREA = 2, FLAT_AREA = RC_WALKABLE_AREA };

// Recast gets vectors as plain float arrays through the address of `x`, so there must be no
// padding.
static_assert(sizeof(Vector3) == 3 * sizeof(float));

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Check(bool succeeded) {
    if (!succeeded) throw std::runtime_error("A navigation tile could not be built");
}

std::vector<unsigned char> ClassifyTriangles(const NavMeshGraph& settings, const std::vector<Vector3>& vertices,
                                             const std::vector<int>& triangles) {
    const float minNormalY = std::cos(settings.maxSlope * DEG_TO_RAD);
    std::vector<unsigned char> areas(triangles.size() / 3, RC_NULL_AREA);
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const Vector3 corner = vertices[triangles[3 * i]];
        const float normalY =
            Cross(vertices[triangles[3 * i + 1]] - corner, vertices[triangles[3 * i + 2]] - corner).Normalized().y;
        // At a slope limit of 40 degrees the least normal is about 0.77. With a split at 0.9, a
        // normal of 0.8 is steep and 0.95 flat. Anything below the limit, including a triangle
        // facing down, keeps the null area but is still rasterized as an obstacle.
        if (normalY >= minNormalY) areas[i] = normalY > settings.splitNormalY ? FLAT_AREA : STEEP_AREA;
    }
    return areas;
}

/// The cells on which the character can stand, clear of every obstacle.
Owned<rcCompactHeightfield> FindFloor(rcContext& context, const NavMeshGraph& settings,
                                      const std::vector<Vector3>& vertices, const NavMeshTile& tile) {
    const int margin = NavMeshTile::MarginCells(settings);
    const int side = settings.tileCells + 2 * margin;
    // The margin starts before the tile: with 48 cells and a margin of 4, tile 1 is scanned from
    // cell 44.
    const Vector3 firstCell(tile.x * settings.tileCells - margin, 0, tile.z * settings.tileCells - margin);
    const Vector3 low = settings.forcedBounds.min + firstCell * settings.cellSize;
    const Vector3 high = (low + Vector3::ONE * (side * settings.cellSize)).WithY(settings.forcedBounds.max.y);
    const int height = CeilToInt(settings.characterHeight / CELL_HEIGHT);
    const int climb = RoundToInt(settings.maxClimb / CELL_HEIGHT);

    const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    const std::vector<unsigned char> areas = ClassifyTriangles(settings, vertices, tile.triangles);
    Check(rcCreateHeightfield(&context, *solid, side, side, &low.x, &high.x, settings.cellSize, CELL_HEIGHT));
    Check(rcRasterizeTriangles(&context, &vertices.front().x, static_cast<int>(vertices.size()), tile.triangles.data(),
                               areas.data(), static_cast<int>(areas.size()), *solid, climb));
    // This filter makes low steps walkable again, so it runs before the two that rule out ledges
    // and low ceilings. Afterwards it could undo their work.
    rcFilterLowHangingWalkableObstacles(&context, climb, *solid);
    rcFilterLedgeSpans(&context, height, climb, *solid);
    rcFilterWalkableLowHeightSpans(&context, height, *solid);

    Owned<rcCompactHeightfield> floor(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Check(rcBuildCompactHeightfield(&context, height, climb, *solid, *floor));
    // Takes off just the character's radius. The scan's outer rim is worn away too, and the extra
    // margin cells keep that loss outside the tile.
    Check(rcErodeWalkableArea(&context, margin - NavMeshTile::EXTRA_MARGIN_CELLS, *floor));
    // The default of minus infinity never gets here. Marking changes only cells that are still
    // walkable, and low ground loses its steep or flat class.
    if (settings.splitHeight > low.y) {
        const Vector3 top = high.WithY(Min(settings.splitHeight, high.y));
        rcMarkBoxArea(&context, &low.x, &top.x, LOW_AREA, *floor);
    }

    // The last tiles overhang the bounds.
    const Vector3 limit = settings.forcedBounds.max;
    // With 50 m of bounds, the third tile of 19.2 m is scanned up to 59.2 m, and the strip beyond
    // 50 m is cleared. Since this follows the erosion, the limit does not act as an obstacle and
    // the floor runs right up to it.
    for (const Vector3 outside : {Vector3(limit.x, low.y, low.z), Vector3(low.x, low.y, limit.z)})
        if (outside.x < high.x && outside.z < high.z)
            rcMarkBoxArea(&context, &outside.x, &high.x, RC_NULL_AREA, *floor);
    return floor;
}

std::vector<unsigned char> Pack(const NavMeshGraph& settings, const rcPolyMesh& mesh, const NavMeshTile& tile) {
    dtNavMeshCreateParams params{};
    params.verts = mesh.verts;
    params.vertCount = mesh.nverts;
    params.polys = mesh.polys;
    params.polyFlags = mesh.flags;
    params.polyAreas = mesh.areas;
    params.polyCount = mesh.npolys;
    params.nvp = mesh.nvp;
    params.tileX = tile.x;
    // Detour's tile grid calls its second horizontal axis y. The pair has to be the tile's place
    // in the grid, by which neighbours are found.
    params.tileY = tile.z;
    rcVcopy(params.bmin, mesh.bmin);
    rcVcopy(params.bmax, mesh.bmax);
    params.walkableHeight = settings.characterHeight;
    params.walkableRadius = settings.characterRadius;
    // Only decides whether the edges of two tiles meet. They are straight, and the ground between their ends is not.
    params.walkableClimb = settings.characterHeight / 2;
    params.cs = mesh.cs;
    params.ch = mesh.ch;

    unsigned char* bytes = nullptr;
    int size = 0;
    Check(dtCreateNavMeshData(&params, &bytes, &size));
    // Detour allocated the block, so `dtFree` has to release it, even if copying it into the
    // vector throws.
    const Owned<void> owner(bytes, dtFree);
    return {bytes, bytes + size};
}

}  // namespace

int NavMeshTile::MarginCells(const NavMeshGraph& settings) {
    // A radius of 0.5 m in cells of 0.4 m gives 1 + 3 = 4. Sorting the triangles and scanning the
    // tile both use this number, so the scan finds the geometry it covers.
    return RoundToInt(settings.characterRadius / settings.cellSize) + EXTRA_MARGIN_CELLS;
}

void NavMeshTile::Build(const NavMeshGraph& settings, const std::vector<Vector3>& vertices) {
    // Each early return leaves `data` empty, which tells `JoinTiles` to drop the tile.
    if (triangles.empty()) return;
    rcContext context(false);
    const Owned<rcCompactHeightfield> floor = FindFloor(context, settings, vertices, *this);
    if (floor->spanCount == 0) return;
    Check(rcBuildDistanceField(&context, *floor));
    // Naming the margin as border keeps it out of the regions, so the outlines stop at the tile's
    // own edge, where the neighbour's begin.
    Check(rcBuildRegions(&context, *floor, MarginCells(settings), MIN_REGION_AREA, MERGE_REGION_AREA));

    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    const int maxEdgeCells = RoundToInt(MAX_BORDER_EDGE_LENGTH / settings.cellSize);
    Check(rcBuildContours(&context, *floor, MAX_BORDER_ERROR, maxEdgeCells, *contours));
    if (contours->nconts == 0) return;

    const Owned<rcPolyMesh> mesh(rcAllocPolyMesh(), rcFreePolyMesh);
    Check(rcBuildPolyMesh(&context, *contours, VERTICES_PER_POLYGON, *mesh));
    // Detour refuses to pack a mesh without polygons, which would turn a merely empty tile into an
    // error.
    if (mesh->npolys > 0) data = Pack(settings, *mesh, *this);
}

}  // namespace anvil
