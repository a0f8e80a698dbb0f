#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/terrain.h"

namespace anvil {

/// The sea's surface, on every map.
inline constexpr float SEA_LEVEL = 0;
/// From a road's middle line to its edge.
inline constexpr float ROAD_HALF_WIDTH = 3.6f;

/// Smooth noise from about -1 to 1, whose swells are about `wavelength` metres apart.
float Swell(Vector2 at, float wavelength);
/// 1 within `inner` of the centre, falling smoothly to 0 at `outer`.
float Mound(Vector2 at, Vector2 center, float inner, float outer);

/// The ground of a map as it is authored: a natural shape, into which level clearings and then roads are cut. Positions
/// on a map are (x, z), with the origin in its middle.
struct LandscapePlan {
    struct Clearing {
        Vector2 center;
        float radius;
        float height;
    };
    /// The points that it curves along.
    using Road = std::vector<Vector2>;

    float size = 0;
    std::function<float(Vector2)> shape;
    std::vector<Clearing> clearings;
    std::vector<Road> roads;
};

/// The finished ground of a map.
class Landscape {
public:
    explicit Landscape(const LandscapePlan& plan);

    const HeightGrid& Heights() const { return heights; }
    Vector3 Ground(Vector2 at) const { return {at.x, heights.HeightAt(at.x, at.y), at.y}; }
    Vector3 Normal(Vector2 at) const { return heights.NormalAt(at.x, at.y); }

    /// To the nearest road's middle line; it stops growing some 20 m out.
    float RoadDistance(Vector2 at) const { return roadDistances.HeightAt(at.x, at.y); }
    /// Zero far from any road.
    Vector2 TowardRoad(Vector2 at) const;
    /// 1 on a road, fading to 0 on its verge.
    float RoadShare(Vector2 at) const;

private:
    HeightGrid heights;
    HeightGrid roadDistances;
};

}  // namespace anvil
