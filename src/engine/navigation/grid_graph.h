#pragma once

#include "engine/navigation/nav_graph.h"

namespace anvil {

/// A graph of square cells on one floor: the ground as seen from above, or a water surface.
class GridGraph final : public NavGraph {
public:
    float nodeSize = 1;
    /// The greatest difference in height between a cell's corners.
    float maxClimb = 0.6f;
    /// When set, the cells lie at this height, wherever the ground is at least `minDepth` below it.
    std::optional<float> surfaceHeight;
    float minDepth = 1;

    NavScan Scan() const override;

private:
    std::optional<Vector3> FindCorner(int x, int z) const;
};

}  // namespace anvil
