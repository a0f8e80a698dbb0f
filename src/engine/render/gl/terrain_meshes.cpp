/*
 * Turns a terrain's height grid into meshes for the draw list, building them when first needed and
 * keeping them in the terrain's cache. CollectTerrain adds the ground, in chunks whose coarseness
 * follows their distance, and then scattered details in patches round the camera.
 * CollectShadedSlopes adds the triangles turned away from the sun. Both create the cache if it is
 * missing, so either may come first. The list gets bare pointers to meshes that the cache owns, so
 * it must be used before a later call drops or replaces them.
 */
#include <algorithm>
#include <bitset>
#include <iterator>
#include <numeric>
#include <utility>

#include "engine/math/random.h"
#include "engine/render/gl/draw_list.h"
#include "engine/render/render_settings.h"
#include "engine/render/terrain.h"

namespace anvil {
namespace {

// Divide halves this down to 1, so it must be a power of two, and no smaller than the largest span
// of a level.
constexpr int CHUNK_CELLS = 16;

/// From `distance` on, a square of up to `span` cells is drawn as one if it is that flat and that even in colour. So a
/// meadow gets coarse while a ridge or the edge of a road stays sharp.
struct GroundLevel {
    float distance;
    int span;
    float heightError;
    // Half the spread allowed within a square: 0.07 lets a channel vary by 0.14.
    float colorError;
};
// Sorted by distance, starting at 0; CollectGround searches from the end and relies on that 0 to
// stop.
constexpr GroundLevel GROUND_LEVELS[] = {
    {0, 1, 0, 0}, {70, 2, 0.2f, 0.07f}, {150, 4, 0.5f, 0.11f}, {280, 8, 1.1f, 0.18f}};

constexpr float PATCH_SIZE = 12;
// A kind of detail puts at most one piece on each of a patch's 144 spots, so it takes five kinds
// or more to reach this.
constexpr int MAX_DETAILS_PER_PATCH = 600;
/// The share of the detail distance over which the details thin out, in that many steps.
constexpr float THINNING_SHARE = 0.6f;
constexpr int THINNING_STEPS = 3;

Color PaintAt(const Terrain& terrain, Vector3 point, Vector3 normal) {
    return terrain.paint ? terrain.paint(point, normal) : Color::GREY;
}

/// Makes one chunk's mesh at one level. Its rim keeps every grid point, so it meets its neighbours at any level.
class ChunkMesher {
public:
    // Keeps references to the terrain and the level, which must outlive it. Build is meant for one
    // call, as the squares and used points are not cleared.
    ChunkMesher(const Terrain& terrain, int column, int row, const GroundLevel& level, float hiddenBelow)
        : terrain(terrain),
          grid(terrain.grid),
          firstColumn(column),
          firstRow(row),
          level(level),
          hiddenBelow(hiddenBelow) {}

    MeshPtr Build() {
        // The whole chunk is divided before a triangle is made, because AddSquare must know the
        // corners of squares that come later in the list.
        Divide({0, 0, CHUNK_CELLS});
        for (const Square& square : squares) AddSquare(square);
        return mesh;
    }

private:
    struct Square {
        int x;
        int z;
        int span;
    };

    Vector3 Point(int x, int z) const { return grid.Point(firstColumn + x, firstRow + z); }

    bool IsPlain(const Square& square) const {
        const auto [left, near, span] = square;
        const float corners[] = {Point(left, near).y, Point(left + span, near).y, Point(left, near + span).y,
                                 Point(left + span, near + span).y};
        // Two triangles fold along a diagonal, while the surface blended from the corners does
        // not; this is how far they differ in the middle. Heights of 0, 0, 0 and 1 give 0.25: the
        // blend is at 0.25 there, the diagonals at 0 and 0.5.
        const float twist = std::abs(corners[0] + corners[3] - corners[1] - corners[2]) / 4;
        // Serves as a box in colour space, with red, green and blue for axes; its size is the
        // spread of the colours.
        Bounds colors;
        for (int z = 0; z <= span; ++z) {
            for (int x = 0; x <= span; ++x) {
                const float across = static_cast<float>(x) / span;
                const float flat = Lerp(Lerp(corners[0], corners[1], across), Lerp(corners[2], corners[3], across),
                                        static_cast<float>(z) / span);
                const Vector3 point = Point(left + x, near + z);
                if (std::abs(point.y - flat) + twist > level.heightError) return false;
                // The last row and column count as points only; the cells that begin there lie
                // outside the square.
                if (x == span || z == span) continue;
                const Vector3 middle = (point + Point(left + x + 1, near + z + 1)) / 2;
                const Color color = PaintAt(terrain, middle, grid.NormalAt(middle.x, middle.z));
                colors.Include({color.r, color.g, color.b});
            }
        }
        return Max(colors.Size().x, Max(colors.Size().y, colors.Size().z)) <= 2 * level.colorError;
    }

    void Divide(const Square& square) {
        const auto [x, z, span] = square;
        // Where the grid ends inside a chunk, squares that start past its edge are dropped.
        if (firstColumn + x >= grid.Cells() || firstRow + z >= grid.Cells()) return;
        // Level 0 allows a span of 1, so it divides down to single cells without testing them.
        if (span > 1 && (span > level.span || !IsPlain(square))) {
            // The offsets are 0 or half the span: with a span of 8, part 3 starts 4 further along
            // both axes.
            for (int part = 0; part < 4; ++part) Divide({x + part % 2 * span / 2, z + part / 2 * span / 2, span / 2});
            return;
        }
        squares.push_back(square);
        // Marks the corners, so that larger neighbours bring their rims through them.
        for (int corner = 0; corner < 4; ++corner) used[z + corner / 2 * span][x + corner % 2 * span] = true;
    }

    /// A square with finer neighbours is a fan round its middle, through their corners, which leaves no cracks.
    void AddSquare(const Square& square) {
        constexpr int STEPS[4][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
        std::vector<Vector3> rim;
        int x = square.x;
        int z = square.z;
        // Goes once round the square in single grid steps and ends where it began, so x and z name
        // the first corner again below.
        for (int step = 0; step < 4 * square.span; ++step) {
            // Points on the chunk's border are kept even if unused here, since the next chunk may
            // be at a finer level. A square of span 4 with one side on the border thus has at
            // least 7 points.
            if (used[z][x] || x % CHUNK_CELLS == 0 || z % CHUNK_CELLS == 0) rim.push_back(Point(x, z));
            x += STEPS[step / square.span][0];
            z += STEPS[step / square.span][1];
        }
        // With no more than the corners, two triangles will do. Squares of span 1 always end here,
        // so the fan below has a grid point at its middle.
        if (rim.size() == 4) {
            const auto corners = grid.CellCorners(firstColumn + x, firstRow + z, square.span);
            AddTriangle(corners[0], corners[1], corners[2]);
            AddTriangle(corners[3], corners[4], corners[5]);
            return;
        }
        const Vector3 middle = Point(x + square.span / 2, z + square.span / 2);
        for (std::size_t index = 0; index < rim.size(); ++index)
            AddTriangle(middle, rim[index], rim[(index + 1) % rim.size()]);
    }

    void AddTriangle(Vector3 a, Vector3 b, Vector3 c) {
        // A triangle that reaches above the limit with one corner is kept whole, so the ground
        // does not end short of it.
        if (Max(a.y, Max(b.y, c.y)) < hiddenBelow) return;
        const Vector3 normal = Cross(b - a, c - a).Normalized();
        const Pixel color = Pixel::From(PaintAt(terrain, (a + b + c) / 3, normal));
        for (const Vector3 corner : {a, b, c}) {
            mesh->triangles.push_back(static_cast<int>(mesh->vertices.size()));
            mesh->vertices.push_back(corner);
            mesh->normals.push_back(normal);
            mesh->colors.push_back(color);
        }
    }

    const Terrain& terrain;
    const HeightGrid& grid;
    const int firstColumn;
    const int firstRow;
    const GroundLevel& level;
    const float hiddenBelow;
    std::vector<Square> squares;
    std::bitset<CHUNK_CELLS + 1> used[CHUNK_CELLS + 1];
    MeshPtr mesh = std::make_shared<Mesh>();
};

/// The same pieces every time for one patch; a smaller `share` leaves some of them out.
MeshPtr ScatterDetails(const Terrain& terrain, int patchX, int patchZ, float share) {
    const auto mesh = std::make_shared<Mesh>();
    constexpr int LATTICE = 12;
    constexpr float SPOT_SIZE = PATCH_SIZE / LATTICE;
    int placed = 0;
    // The seed depends on the patch's place alone, so its pieces come back the same after it has
    // been dropped. Negative coordinates wrap round in the unsigned type, which is well defined.
    RandomStream chance(static_cast<std::uint64_t>(patchX) * 73856093 + static_cast<std::uint64_t>(patchZ) * 19349663);
    for (const TerrainDetail& detail : terrain.details) {
        for (int spot = 0; spot < LATTICE * LATTICE && placed < MAX_DETAILS_PER_PATCH; ++spot) {
            const int column = patchX * LATTICE + spot % LATTICE, row = patchZ * LATTICE + spot / LATTICE;
            // Five random values are drawn for a spot before it can be skipped. Drawing fewer for
            // skipped spots would shift the later ones, and the pieces would jump when the share
            // changes.
            const float x = (static_cast<float>(column) + chance.Value()) * SPOT_SIZE;
            const float z = (static_cast<float>(row) + chance.Value()) * SPOT_SIZE;
            const float lot = chance.Value();
            const float yaw = chance.Range(0, 360);
            const float scale = chance.Range(0.7f, 1.3f);
            const Vector3 point(x, terrain.grid.HeightAt(x, z), z);
            const Vector3 normal = terrain.grid.NormalAt(x, z);
            // The product is the chance of a piece on this spot. `lot` does not depend on the
            // share, so below the cap a thinner patch keeps some of the fuller one's pieces and
            // adds no new ones.
            if (lot >= detail.density(point, normal) * terrain.detailDensity * Square(SPOT_SIZE) * share) continue;

            const std::size_t first = mesh->vertices.size();
            const Color shade = detail.takesGroundColor ? PaintAt(terrain, point, normal) : Color::WHITE;
            // The piece is turned about its upright axis first and then tilted to the slope.
            const Quaternion rotation = Quaternion::FromTo(Vector3::UP, normal) * Quaternion::Euler(0, yaw, 0);
            PlacedMesh{detail.mesh, point, rotation, Vector3::ONE * scale, shade}.AppendTo(*mesh, 0);
            // Blades that are lit nearly like the ground melt into it, instead of speckling it with dark sides.
            for (std::size_t index = first; detail.takesGroundColor && index < mesh->normals.size(); ++index) {
                mesh->normals[index] = Lerp(normal, mesh->normals[index], 0.25f).Normalized();
            }
            ++placed;
        }
    }
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace

// Meshes stay null until they are needed. A ground mesh is not rebuilt once made, so it keeps the
// heights, the paint and the water limit of that moment.
struct Terrain::Cache {
    struct Chunk {
        int column;
        int row;
        Bounds bounds;
        MeshPtr levels[std::size(GROUND_LEVELS)];
        MeshPtr shadedSlopes;
        // The direction to the sun for which `shadedSlopes` was found.
        Vector3 shadedFor;
    };
    struct Patch {
        MeshPtr steps[THINNING_STEPS];
    };

    std::vector<Chunk> chunks;
    std::map<std::pair<int, int>, Patch> patches;
    float patchDensity = 0;

    explicit Cache(const HeightGrid& grid) {
        for (int row = 0; row < grid.Cells(); row += CHUNK_CELLS) {
            for (int column = 0; column < grid.Cells(); column += CHUNK_CELLS) {
                Chunk& chunk = chunks.emplace_back(Chunk{column, row});
                // Runs up to and including CHUNK_CELLS, so that the bounds hold the far rim as
                // well.
                for (int z = 0; z <= CHUNK_CELLS; ++z) {
                    for (int x = 0; x <= CHUNK_CELLS; ++x) chunk.bounds.Include(grid.Point(column + x, row + z));
                }
            }
        }
    }
};

namespace {

MeshPtr FindShadedSlopes(const HeightGrid& grid, const Terrain::Cache::Chunk& chunk, Vector3 toSun) {
    const auto mesh = std::make_shared<Mesh>();
    for (int cell = 0; cell < CHUNK_CELLS * CHUNK_CELLS; ++cell) {
        const auto corners = grid.CellCorners(chunk.column + cell % CHUNK_CELLS, chunk.row + cell / CHUNK_CELLS, 1);
        for (const Vector3* first : {&corners[0], &corners[3]}) {
            // The cross product points out of the ground, so a negative result means the triangle
            // is turned away from the sun.
            if (Dot(Cross(first[1] - first[0], first[2] - first[0]), toSun) >= 0) continue;
            mesh->vertices.insert(mesh->vertices.end(), first, first + 3);
        }
    }
    mesh->triangles.resize(mesh->vertices.size());
    std::iota(mesh->triangles.begin(), mesh->triangles.end(), 0);
    return mesh;
}

void CollectGround(Terrain& terrain, const View& view, DrawList& list) {
    // With no water shown the limit stays below everything, and no ground is left out.
    float hiddenBelow = -INFINITE;
    RosterEntry<Water>::ForEachShown(
        [&](const Water& water) { hiddenBelow = water.Object().Position().y - water.clearDepth; });
    for (Terrain::Cache::Chunk& chunk : terrain.cache->chunks) {
        if (!view.frustum.Touches(chunk.bounds)) continue;
        // A map from above is drawn once, and looked at closely.
        const float distance = view.orthographic ? 0 : view.ApparentDistance(chunk.bounds);
        // Steps from the coarsest level towards the finest until its distance is reached. At a
        // distance of 200, a bias of 1 ends at level 2, which starts at 150; a bias of 2 ends at
        // level 1, which then starts at 140.
        std::size_t level = std::size(GROUND_LEVELS) - 1;
        while (GROUND_LEVELS[level].distance * QualitySettings::Preset().detailBias > distance) --level;
        MeshPtr& mesh = chunk.levels[level];
        if (!mesh) {
            // The finest level keeps the ground under water; the others leave out what lies deeper
            // than the water is clear.
            mesh = ChunkMesher(terrain, chunk.column, chunk.row, GROUND_LEVELS[level],
                               level == 0 ? -INFINITE : hiddenBelow)
                       .Build();
        }
        list.push_back({.mesh = mesh.get(), .bounds = chunk.bounds, .ground = true});
    }
}

void CollectDetails(Terrain& terrain, const View& view, DrawList& list) {
    auto& patches = terrain.cache->patches;
    // The density decided which pieces were placed, so a change makes the kept patches useless.
    if (std::exchange(terrain.cache->patchDensity, terrain.detailDensity) != terrain.detailDensity) patches.clear();
    // A detail distance of 50 gives a reach of 5, so 11 by 11 patches are looked at.
    const int reach = CeilToInt(terrain.detailDistance / PATCH_SIZE);
    const int middleX = FloorToInt(view.position.x / PATCH_SIZE);
    const int middleZ = FloorToInt(view.position.z / PATCH_SIZE);
    // The margin of two patches spares rebuilding when the camera goes to and fro across a border.
    std::erase_if(patches, [&](const auto& entry) {
        return std::max(std::abs(entry.first.first - middleX), std::abs(entry.first.second - middleZ)) > reach + 2;
    });

    for (int z = middleZ - reach; z <= middleZ + reach; ++z) {
        for (int x = middleX - reach; x <= middleX + reach; ++x) {
            Vector3 center((x + 0.5f) * PATCH_SIZE, 0, (z + 0.5f) * PATCH_SIZE);
            center.y = terrain.grid.HeightAt(center.x, center.z);
            const float away = Distance(center, view.position) / terrain.detailDistance;
            if (away >= 1 || !view.frustum.Touches(Bounds::Around(center, Vector3::ONE * (PATCH_SIZE + 1)))) continue;
            // At half the detail distance this gives step 1, at 0.8 of it step 2. `away` is below
            // 1 here, so the step stays within the array.
            const int step = CeilToInt(InverseLerp(1 - THINNING_SHARE, 1, away) * (THINNING_STEPS - 1));
            MeshPtr& mesh = patches[{x, z}].steps[step];
            // Steps 0, 1 and 2 keep about 100, 45 and 20 percent of the pieces.
            if (!mesh) mesh = ScatterDetails(terrain, x, z, std::pow(0.45f, static_cast<float>(step)));
            // The test above used a rough box, before there was a mesh to measure; this one uses
            // the real bounds.
            if (view.frustum.Touches(mesh->bounds)) list.push_back({.mesh = mesh.get(), .bounds = mesh->bounds});
        }
    }
}

}  // namespace

void CollectShadedSlopes(Terrain& terrain, const Frustum& volume, Vector3 toSun, DrawList& list) {
    if (!terrain.cache) terrain.cache = std::make_shared<Terrain::Cache>(terrain.grid);
    for (Terrain::Cache::Chunk& chunk : terrain.cache->chunks) {
        if (!volume.Touches(chunk.bounds)) continue;
        // A chunk outside the volume keeps its old slopes and catches up when the volume next
        // touches it.
        if (std::exchange(chunk.shadedFor, toSun) != toSun)
            chunk.shadedSlopes = FindShadedSlopes(terrain.grid, chunk, toSun);
        list.push_back({.mesh = chunk.shadedSlopes.get()});
    }
}

void CollectTerrain(Terrain& terrain, const View& view, DrawList& list) {
    if (!terrain.cache) terrain.cache = std::make_shared<Terrain::Cache>(terrain.grid);
    CollectGround(terrain, view, list);
    // CollectDetails divides by the detail distance, so it must not run when that is 0.
    const bool hasDetails = !terrain.details.empty() && terrain.detailDistance > 0 && terrain.detailDensity > 0;
    if (terrain.drawTreesAndFoliage && hasDetails && !view.orthographic) CollectDetails(terrain, view, list);
}

}  // namespace anvil
