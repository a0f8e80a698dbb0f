/*
 * Stores a square grid of heights, answers for the height and normal at a point, and turns the
 * grid into triangles. Heights lie row by row, and the y of a Vector2 stands for z in the world.
 * RisesToTheRight chooses the diagonal that splits a cell; FacetAt, CellCorners and Triangles must
 * all follow it with the same corner order, or measured heights would leave the surface that is
 * drawn.
 */
#include <algorithm>

#include "engine/render/terrain.h"

namespace anvil {

HeightGrid::HeightGrid(Vector2 corner, float cellSize, int cells, const std::function<float(float, float)>& height)
    : corner(corner), cellSize(cellSize), cells(cells) {
    // Points outnumber cells by one each way: 4 cells need 5 * 5 = 25 heights.
    heights.reserve(static_cast<std::size_t>(cells + 1) * (cells + 1));
    for (int row = 0; row <= cells; ++row) {
        for (int column = 0; column <= cells; ++column) {
            heights.push_back(height(corner.x + cellSize * static_cast<float>(column),
                                     corner.y + cellSize * static_cast<float>(row)));
        }
    }
}

Vector3 HeightGrid::Point(int column, int row) const {
    if (heights.empty()) return {};
    // Beyond the grid the nearest edge point is returned.
    column = std::clamp(column, 0, cells);
    row = std::clamp(row, 0, cells);
    return {corner.x + cellSize * static_cast<float>(column), heights[row * (cells + 1) + column],
            corner.y + cellSize * static_cast<float>(row)};
}

std::array<Vector3, 6> HeightGrid::CellCorners(int column, int row, int span) const {
    const Vector3 a = Point(column, row);
    const Vector3 b = Point(column, row + span);
    const Vector3 c = Point(column + span, row + span);
    const Vector3 d = Point(column + span, row);
    // A wider span is split like the cell of a coarser grid: column 4 and row 8 with span 4 ask
    // for cell (1, 2).
    if (RisesToTheRight(column / span, row / span)) return {a, b, c, a, c, d};
    return {a, b, d, b, c, d};
}

HeightGrid::Facet HeightGrid::FacetAt(float x, float z) const {
    if (cells == 0) return {{}, Vector3::UP};
    const float across = Clamp((x - corner.x) / cellSize, 0, static_cast<float>(cells));
    const float along = Clamp((z - corner.y) / cellSize, 0, static_cast<float>(cells));
    // On the far edge of 4 cells `across` is 4, which must still fall in column 3, with u = 1.
    const int column = std::min(TruncateToInt(across), cells - 1);
    const int row = std::min(TruncateToInt(along), cells - 1);
    const float u = across - static_cast<float>(column);
    const float v = along - static_cast<float>(row);

    // At u = 0.75 and v = 0.125, a diagonal from a to c puts the point in the second triangle, one
    // from b to d in the first.
    const bool second = RisesToTheRight(column, row) ? u > v : u + v > 1;
    const std::array<Vector3, 6> corners = CellCorners(column, row, 1);
    const Vector3* triangle = &corners[second ? 3 : 0];
    const Vector3 normal = Cross(triangle[1] - triangle[0], triangle[2] - triangle[0]).Normalized();
    Vector3 point(corner.x + across * cellSize, triangle[0].y, corner.y + along * cellSize);
    // Moves the point straight up or down onto the triangle's plane. On a slope of 1 along x, half
    // a metre from the corner, the product is -0.354 and normal.y 0.707, so y rises by 0.5.
    point.y -= Dot(point - triangle[0], normal) / normal.y;
    return {point, normal};
}

float HeightGrid::HeightAt(float x, float z) const {
    return FacetAt(x, z).point.y;
}

Vector3 HeightGrid::NormalAt(float x, float z) const {
    return FacetAt(x, z).normal;
}

TriangleMesh HeightGrid::Triangles() const {
    TriangleMesh mesh;
    for (int row = 0; row <= cells; ++row) {
        for (int column = 0; column <= cells; ++column) mesh.vertices.push_back(Point(column, row));
    }
    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column) {
            // With 4 cells, column 1 and row 2 give a = 11 and b = 16.
            const auto a = static_cast<std::uint32_t>(row * (cells + 1) + column);
            const std::uint32_t b = a + cells + 1;
            if (RisesToTheRight(column, row)) {
                mesh.indices.insert(mesh.indices.end(), {a, b, b + 1, a, b + 1, a + 1});
            } else {
                mesh.indices.insert(mesh.indices.end(), {a, b, a + 1, b, b + 1, a + 1});
            }
        }
    }
    return mesh;
}

}  // namespace anvil
