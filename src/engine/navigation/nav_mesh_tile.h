#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/shapes.h"

namespace anvil {

class NavMeshGraph;

/// One square of a navigation mesh in the making. Tiles share nothing that they change, so any thread may build one.
struct NavMeshTile {
    int x = 0;
    int z = 0;
    /// Three vertex indices for each triangle of the level that reaches into the tile or its margin.
    std::vector<int> triangles;
    /// What `Build` made, in Detour's format; empty where nothing is walkable.
    std::vector<unsigned char> data;

    /// The cells round a tile that are scanned with it, so that obstacles next door shape its edge.
    static int MarginCells(const NavMeshGraph& settings);
    /// The part of the margin beyond the character's radius.
    static constexpr int EXTRA_MARGIN_CELLS = 3;

    void Build(const NavMeshGraph& settings, const std::vector<Vector3>& vertices);
};

}  // namespace anvil
