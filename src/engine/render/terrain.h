#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/render/scenery.h"

namespace anvil {

/// Heights on a square grid, in world space. Each cell is two flat triangles.
class HeightGrid {
public:
    HeightGrid() = default;
    /// Samples `height(x, z)` at the corners of `cells` by `cells` squares, from `corner` (the least x and z).
    HeightGrid(Vector2 corner, float cellSize, int cells, const std::function<float(float, float)>& height);

    Vector2 Corner() const { return corner; }
    float CellSize() const { return cellSize; }
    int Cells() const { return cells; }
    float Size() const { return cellSize * static_cast<float>(cells); }

    /// A grid point; indices past the edge give the edge.
    Vector3 Point(int column, int row) const;
    /// Of the very surface that is drawn near the camera and that Triangles gives.
    float HeightAt(float x, float z) const;
    Vector3 NormalAt(float x, float z) const;
    /// The whole surface with shared vertices, for a collider or a navigation mesh.
    TriangleMesh Triangles() const;
    /// The two triangles of the square that is `span` cells wide from that grid point.
    std::array<Vector3, 6> CellCorners(int column, int row, int span) const;

private:
    struct Facet {
        Vector3 point;
        Vector3 normal;
    };

    /// The diagonals alternate, so that the ground shows no grain.
    static bool RisesToTheRight(int column, int row) { return (column + row) % 2 == 0; }
    Facet FacetAt(float x, float z) const;

    Vector2 corner;
    float cellSize = 1;
    int cells = 0;
    std::vector<float> heights;
};

/// A small plant or stone that the terrain scatters round the camera.
struct TerrainDetail {
    MeshPtr mesh;
    /// Pieces a square metre at that point of the ground, at detail density 1.
    std::function<float(Vector3 point, Vector3 normal)> density;
    /// Multiplies the mesh by the ground's colour, so that grass matches what it grows on.
    bool takesGroundColor = false;
};

/// The ground of a level, drawn in chunks that get coarser with distance, with its trees and small plants.
/// It lies where its grid says, wherever its object is. Cells of 3 to 4 m suit a map of 500 m.
class Terrain : public Component {
public:
    HeightGrid grid;
    /// The colour of the triangle with that centre and normal. It is called when a chunk is first drawn, so it must
    /// own what it captures and not use the game's random source.
    std::function<Color(Vector3 point, Vector3 normal)> paint;

    MeshBatch trees;
    std::vector<TerrainDetail> details;

    /// False hides `trees` and `details`; what gives cover belongs in a Scenery.
    bool drawTreesAndFoliage = true;
    float detailDistance = 200;
    float detailDensity = 1;
    /// A wish only: a patch of details is one merged mesh in either case.
    bool drawInstanced = false;

    /// The meshes made for drawing.
    struct Cache;
    std::shared_ptr<Cache> cache;

private:
    RosterEntry<Terrain> entry{this};
};

/// An endless sea at its object's height, clear over the shallows of the scene's terrain and foaming at its shore.
class Water : public Component {
public:
    Color shallowColor{0.25f, 0.76f, 0.74f, 1};
    Color deepColor{0.07f, 0.33f, 0.52f, 1};
    /// The depth at which `deepColor` is reached and the bed is hidden, in metres.
    float clearDepth = 5;

    /// The picture of the depths, made for drawing.
    struct Cache;
    std::shared_ptr<Cache> cache;

private:
    RosterEntry<Water> entry{this};
};

}  // namespace anvil
