#pragma once

#include "engine/navigation/nav_graph.h"

namespace anvil {

/// A graph of triangles over the ground on which a character of a given size can stand.
class NavMeshGraph final : public NavGraph {
public:
    /// The mesh keeps this far from obstacles.
    float characterRadius = 0.5f;
    float characterHeight = 2;
    float maxClimb = 0.6f;
    float maxSlope = 40;

    /// The scan's resolution.
    float cellSize = 0.4f;
    /// No triangle is larger than a tile, of this many cells a side.
    int tileCells = 48;

    /// No triangle spans this steepness (the y of the ground's normal) or this height, so that tags and penalties can
    /// follow the foot of a hill and a shore closely.
    float splitNormalY = 0;
    float splitHeight = -INFINITE;

    /// Builds tiles on several threads; the result does not depend on their timing.
    NavScan Scan() const override;
};

}  // namespace anvil
