/*
 * Scans the level into a graph of triangles, one square tile at a time. The level's triangles are
 * first sorted into the tiles they can affect, then each tile is built on its own in parallel, and
 * at last Detour joins the finished tiles and its mesh is read back as nodes and links. The tiles'
 * order is fixed before any thread starts, and that order numbers the nodes.
 */
#include "engine/navigation/nav_mesh_graph.h"

#include <recastnavigation/DetourNavMesh.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/navigation/nav_mesh_tile.h"
#include "engine/navigation/parallel.h"
#include "engine/physics/physics.h"

namespace anvil {
namespace {

constexpr int MAX_POLYGONS_PER_TILE = 2048;
/// Detour gives the ends of an opening along a tile's edge in 255ths.
constexpr float LINK_RANGE = 255;
// Detour's side value for a link between two polygons of one tile. Such an opening takes up the
// whole edge.
constexpr unsigned char INNER_LINK = 0xff;

std::vector<NavMeshTile> SortIntoTiles(const NavMeshGraph& settings, const TriangleMesh& level) {
    const Bounds& bounds = settings.forcedBounds;
    const float tileSize = settings.tileCells * settings.cellSize;
    // Rounded up so that the tiles cover the whole box: 50 m in tiles of 48 * 0.4 = 19.2 m needs
    // 3, and the last one reaches past the bounds.
    const int width = CeilToInt(bounds.Size().x / tileSize);
    const int depth = CeilToInt(bounds.Size().z / tileSize);
    std::vector<NavMeshTile> tiles;
    for (int z = 0; z < depth; ++z)
        for (int x = 0; x < width; ++x) tiles.push_back({x, z});

    // A tile also needs the triangles in its margin. With a margin of 1.6 m, a triangle ending at
    // 18.2 m reaches 19.8 m and is entered in the tile that begins at 19.2 m as well.
    const float margin = NavMeshTile::MarginCells(settings) * settings.cellSize;
    for (std::size_t first = 0; first + 2 < level.indices.size(); first += 3) {
        const std::span corners(&level.indices[first], 3);
        Bounds box;
        for (const std::uint32_t corner : corners) box.Include(level.vertices[corner]);
        const Vector3 low = (box.Grown(margin).min - bounds.min) / tileSize;
        const Vector3 high = (box.Grown(margin).max - bounds.min) / tileSize;
        for (int z = std::max(FloorToInt(low.z), 0); z <= std::min(FloorToInt(high.z), depth - 1); ++z) {
            for (int x = std::max(FloorToInt(low.x), 0); x <= std::min(FloorToInt(high.x), width - 1); ++x) {
                std::vector<int>& triangles = tiles[x + z * width].triangles;
                triangles.insert(triangles.end(), corners.begin(), corners.end());
            }
        }
    }
    return tiles;
}

void BuildTiles(const NavMeshGraph& settings, const TriangleMesh& level, std::vector<NavMeshTile>& tiles) {
    // Each call writes only to its own tile, while the settings and vertices are shared and must
    // not change meanwhile.
    ParallelFor(tiles.size(), [&](std::size_t index) { tiles[index].Build(settings, level.vertices); });
}

Vector3 Corner(const dtMeshTile& tile, const dtPoly& polygon, int index) {
    // The index wraps, so the corner after a triangle's last one is its first, as `link.edge + 1`
    // requires below.
    const float* vertex = &tile.verts[3 * polygon.verts[index % polygon.vertCount]];
    return {vertex[0], vertex[1], vertex[2]};
}

NavScan ReadMesh(const dtNavMesh& mesh, int tileCount) {
    NavScan scan;
    std::vector<int> firstNode;
    for (int index = 0; index < tileCount; ++index) {
        firstNode.push_back(static_cast<int>(scan.nodes.size()));
        // Every slot is filled, because the mesh was made for exactly `tileCount` tiles and each
        // of them was added.
        const dtMeshTile& tile = *mesh.getTile(index);
        for (const dtPoly& polygon : std::span(tile.polys, tile.header->polyCount)) {
            const Vector3 corners[] = {Corner(tile, polygon, 0), Corner(tile, polygon, 1), Corner(tile, polygon, 2)};
            scan.nodes.emplace_back(corners);
        }
    }

    // Links need a second pass, since they may lead to a tile whose first node was not yet known
    // in the first. `node` counts the polygons in the same order as before.
    for (int index = 0, node = 0; index < tileCount; ++index) {
        const dtMeshTile& tile = *mesh.getTile(index);
        for (const dtPoly& polygon : std::span(tile.polys, tile.header->polyCount)) {
            for (unsigned next = polygon.firstLink; next != DT_NULL_LINK; next = tile.links[next].next) {
                const dtLink& link = tile.links[next];
                const Vector3 start = Corner(tile, polygon, link.edge);
                const Vector3 end = Corner(tile, polygon, link.edge + 1);
                const bool whole = link.side == INNER_LINK;
                const int neighbour = firstNode[mesh.decodePolyIdTile(link.ref)] + mesh.decodePolyIdPoly(link.ref);
                // Across a tile's edge a link may cover only a part: `bmin` 0 and `bmax` 51 give
                // the first 51 / 255 = 0.2 of it. The rest may open into other polygons or be
                // border.
                scan.Link(node, neighbour, whole ? start : Lerp(start, end, link.bmin / LINK_RANGE),
                          whole ? end : Lerp(start, end, link.bmax / LINK_RANGE));
            }
            ++node;
        }
    }
    return scan;
}

/// Lets Detour find the openings between neighbouring tiles.
NavScan JoinTiles(const NavMeshGraph& settings, std::vector<NavMeshTile>& tiles) {
    // Tiles without walkable ground have no data that Detour could add. They must go before the
    // count is taken, or some slots of the mesh would stay empty.
    std::erase_if(tiles, [](const NavMeshTile& tile) { return tile.data.empty(); });
    if (tiles.empty()) return {};

    const Vector3 origin = settings.forcedBounds.min;
    const float tileSize = settings.tileCells * settings.cellSize;
    const int tileCount = static_cast<int>(tiles.size());
    const dtNavMeshParams params{{origin.x, origin.y, origin.z}, tileSize, tileSize, tileCount, MAX_POLYGONS_PER_TILE};
    const std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> mesh(dtAllocNavMesh(), dtFreeNavMesh);
    if (dtStatusFailed(mesh->init(&params))) throw std::runtime_error("The navigation mesh has too many tiles");
    for (NavMeshTile& tile : tiles)
        if (dtStatusFailed(mesh->addTile(tile.data.data(), static_cast<int>(tile.data.size()), 0, 0, nullptr)))
            throw std::runtime_error("A navigation tile does not fit the mesh");
    return ReadMesh(*mesh, tileCount);
}

}  // namespace

NavScan NavMeshGraph::Scan() const {
    if (forcedBounds.IsEmpty()) return {};
    const TriangleMesh level = Physics::StaticTriangles(forcedBounds, collisionMask);
    std::vector<NavMeshTile> tiles = SortIntoTiles(*this, level);
    BuildTiles(*this, level, tiles);
    return JoinTiles(*this, tiles);
}

}  // namespace anvil
