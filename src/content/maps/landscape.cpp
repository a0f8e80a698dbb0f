/*
 * Turns a LandscapePlan into two grids, one of ground heights and one of distances to the nearest
 * road. ClearedHeight blends the clearings into the natural shape, Survey lays each road over that
 * ground and evens its grade, and RoadField gathers the resulting stretches for each grid point.
 * The constructor needs the whole RoadField before it fills either grid; later queries read the
 * grids and not the plan.
 */
#include "content/maps/landscape.h"

#include <algorithm>

#include "foundation/geometry.h"

namespace anvil {
namespace {

constexpr int CELLS = 192;
/// Over this width a clearing, and a road's bed, merge into the natural shape.
constexpr float CLEARING_SLOPE = 30;
constexpr float ROAD_SLOPE = 14;
constexpr float ROAD_BED = ROAD_HALF_WIDTH + 2.5f;
constexpr float ROAD_REACH = ROAD_BED + ROAD_SLOPE;
constexpr float ROAD_STEP = 3;

// Clearings apply in the plan's order, each blending from what the earlier ones left, so where two
// overlap the later one wins inside its radius.
float ClearedHeight(const LandscapePlan& plan, Vector2 at) {
    float height = plan.shape(at);
    for (const auto& clearing : plan.clearings)
        height = Lerp(height, clearing.height,
                      Mound(at, clearing.center, clearing.radius, clearing.radius + CLEARING_SLOPE));
    return height;
}

bool InClearing(const LandscapePlan& plan, Vector2 at) {
    return std::ranges::any_of(plan.clearings,
                               [&](const auto& clearing) { return Distance(at, clearing.center) < clearing.radius; });
}

/// The road's middle line in short steps, with its corners and its ups and downs evened out.
std::vector<Vector3> Survey(const LandscapePlan& plan, const LandscapePlan::Road& road) {
    constexpr int CORNER_PASSES = 14;
    constexpr int GRADE_PASSES = 60;
    std::vector<Vector2> line;
    for (std::size_t leg = 0; leg + 1 < road.size(); ++leg) {
        // Rounding up keeps a step within 3 m: a leg of 10 m gets 4 steps of 2.5 m. Two equal
        // points give no steps, so nothing is divided by zero.
        const int steps = CeilToInt(Distance(road[leg], road[leg + 1]) / ROAD_STEP);
        for (int step = 0; step < steps; ++step)
            line.push_back(Lerp(road[leg], road[leg + 1], static_cast<float>(step) / static_cast<float>(steps)));
    }
    line.push_back(road.back());
    for (int pass = 0; pass < CORNER_PASSES; ++pass)
        for (std::size_t i = 1; i + 1 < line.size(); ++i) line[i] = (line[i - 1] + line[i] + line[i + 1]) / 3;

    std::vector<Vector3> points;
    std::vector<bool> pinned;
    for (const Vector2 at : line) {
        points.emplace_back(at.x, ClearedHeight(plan, at), at.y);
        pinned.push_back(InClearing(plan, at));
    }
    // Both ends and the points in clearings keep their heights, and the rest settle towards an
    // even grade between them.
    for (int pass = 0; pass < GRADE_PASSES; ++pass)
        for (std::size_t i = 1; i + 1 < points.size(); ++i)
            if (!pinned[i]) points[i].y = (points[i - 1].y + points[i + 1].y) / 2;
    return points;
}

/// What the roads ask of each grid point.
class RoadField {
public:
    struct Sample {
        // Starts at the reach, so a point that no stretch comes near reads as out of range.
        float distance = ROAD_REACH;
        /// The heights of the stretches nearby, the nearest counting most, so that roads meet without a step.
        float weightedHeight = 0;
        float weight = 0;
    };

    explicit RoadField(const LandscapePlan& plan) : size(plan.size), samples((CELLS + 1) * (CELLS + 1)) {
        for (const auto& road : plan.roads) {
            const std::vector<Vector3> points = Survey(plan, road);
            for (std::size_t i = 0; i + 1 < points.size(); ++i) AddStretch(points[i], points[i + 1]);
        }
    }

    const Sample& At(float x, float z) const { return samples[Index(z) * (CELLS + 1) + Index(x)]; }

private:
    // Coordinate 0 gives 96, the middle of the grid. The clamp keeps a stretch near the map's edge
    // inside the array.
    int Index(float coordinate) const { return std::clamp(RoundToInt((coordinate / size + 0.5f) * CELLS), 0, CELLS); }
    float Coordinate(int index) const { return (static_cast<float>(index) / CELLS - 0.5f) * size; }

    void AddStretch(Vector3 from, Vector3 to) {
        // The box is centred on `from`, so it is one step wider than the reach to take in the far
        // end.
        constexpr float REACH = ROAD_REACH + ROAD_STEP;
        for (int row = Index(from.z - REACH); row <= Index(from.z + REACH); ++row) {
            for (int column = Index(from.x - REACH); column <= Index(from.x + REACH); ++column) {
                const Vector3 point(Coordinate(column), 0, Coordinate(row));
                // The closest point is sought on the flattened stretch but taken from the real
                // one, so its y is the road's height there.
                const Vector3 nearest =
                    Lerp(from, to, SMath::LineSegmentVsPointClosestT(from.WithY(0), to.WithY(0), point));
                const float distance = Distance(point, nearest.WithY(0));
                // The 4 keeps the weight finite on the line itself: 1/16 at 0 m, and 1/400 at 4 m.
                const float weight = 1 / Square(Square(distance) + 4);
                Sample& sample = samples[row * (CELLS + 1) + column];
                sample.distance = Min(sample.distance, distance);
                sample.weightedHeight += nearest.y * weight;
                sample.weight += weight;
            }
        }
    }

    float size;
    std::vector<Sample> samples;
};

}  // namespace

float Swell(Vector2 at, float wavelength) {
    // Shifted by the wavelength, so that two sizes of swell do not line up.
    return 2 * PerlinNoise(at.x / wavelength + wavelength * 0.37f, at.y / wavelength - wavelength * 0.61f) - 1;
}

// With `inner` 10 and `outer` 30, a distance of 20 gives 0.5.
float Mound(Vector2 at, Vector2 center, float inner, float outer) {
    return SmoothStep(0, 1, InverseLerp(outer, inner, Distance(at, center)));
}

Landscape::Landscape(const LandscapePlan& plan) {
    const RoadField roads(plan);
    const Vector2 corner = Vector2::ONE * (-plan.size / 2);
    roadDistances =
        HeightGrid(corner, plan.size / CELLS, CELLS, [&](float x, float z) { return roads.At(x, z).distance; });
    heights = HeightGrid(corner, plan.size / CELLS, CELLS, [&](float x, float z) {
        const float natural = ClearedHeight(plan, {x, z});
        const RoadField::Sample& road = roads.At(x, z);
        // Leaving here also avoids 0 / 0, since a point without stretches has no weight. Clearings
        // stay level where a road enters them.
        if (road.distance >= ROAD_REACH || InClearing(plan, {x, z})) return natural;
        return SmoothStep(natural, road.weightedHeight / road.weight, InverseLerp(ROAD_REACH, ROAD_BED, road.distance));
    });
}

Vector2 Landscape::TowardRoad(Vector2 at) const {
    const auto fall = [&](Vector2 step) { return RoadDistance(at - step) - RoadDistance(at + step); };
    return Vector2(fall(Vector2::RIGHT), fall(Vector2::UP)).Normalized();
}

float Landscape::RoadShare(Vector2 at) const {
    // With a half width of 3.6 m, this is 1 up to 3.3 m, 0.75 at the edge and 0 from 4.5 m.
    return InverseLerp(ROAD_HALF_WIDTH + 0.9f, ROAD_HALF_WIDTH - 0.3f, RoadDistance(at));
}

}  // namespace anvil
