/*
 * Samples a height at each corner of a regular grid by casting rays down, then makes a node of
 * each cell whose four corners exist and are level enough. Neighbouring cells share their sampled
 * corners, so their common edges match exactly.
 */
#include "engine/navigation/grid_graph.h"

#include "engine/physics/physics.h"

namespace anvil {

std::optional<Vector3> GridGraph::FindCorner(int x, int z) const {
    const Vector3 top = (forcedBounds.min + Vector3(x, 0, z) * nodeSize).WithY(forcedBounds.max.y);
    const auto ground = Physics::Raycast({top, Vector3::DOWN}, forcedBounds.Size().y, collisionMask);
    if (!surfaceHeight) return ground ? std::optional(top.WithY(ground->point.y)) : std::nullopt;
    // With the surface at 0 and a `minDepth` of 1, ground at -0.5 rules the corner out. No ground
    // at all counts as deep.
    if (ground && ground->point.y > *surfaceHeight - minDepth) return std::nullopt;
    return top.WithY(*surfaceHeight);
}

NavScan GridGraph::Scan() const {
    if (forcedBounds.IsEmpty()) return {};
    // Only whole cells count: 10.5 units at a `nodeSize` of 1 make 10 cells.
    const int width = FloorToInt(forcedBounds.Size().x / nodeSize);
    const int depth = FloorToInt(forcedBounds.Size().z / nodeSize);
    std::vector<std::optional<Vector3>> corners;
    for (int z = 0; z <= depth; ++z)
        for (int x = 0; x <= width; ++x) corners.push_back(FindCorner(x, z));
    // Each row has one more corner than it has cells.
    const auto corner = [&](int x, int z) { return corners[x + z * (width + 1)]; };

    NavScan scan;
    // -1 marks a cell without a node, which `join` skips.
    std::vector<int> nodeAt(static_cast<std::size_t>(width) * depth, -1);
    for (int z = 0; z < depth; ++z) {
        for (int x = 0; x < width; ++x) {
            if (!corner(x, z) || !corner(x, z + 1) || !corner(x + 1, z + 1) || !corner(x + 1, z)) continue;
            const Vector3 cell[] = {*corner(x, z), *corner(x, z + 1), *corner(x + 1, z + 1), *corner(x + 1, z)};
            Bounds box;
            for (const Vector3 point : cell) box.Include(point);
            if (box.Size().y > maxClimb) continue;

            const int node = nodeAt[x + z * width] = static_cast<int>(scan.nodes.size());
            scan.nodes.emplace_back(cell);
            const auto join = [&](int neighbour, Vector3 a, Vector3 b) {
                if (neighbour < 0) return;
                scan.Link(node, neighbour, a, b);
                scan.Link(neighbour, node, a, b);
            };
            // Looking only at cells already visited, and linking both ways, joins each pair once.
            if (x > 0) join(nodeAt[x - 1 + z * width], cell[0], cell[1]);
            if (z > 0) join(nodeAt[x + (z - 1) * width], cell[0], cell[3]);
        }
    }
    return scan;
}

}  // namespace anvil
