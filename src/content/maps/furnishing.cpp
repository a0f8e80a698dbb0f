/*
 * Each placed prop leaves a turned rectangle in one list of plots, and whatever seeks its own
 * place is tested against that list. Callers therefore put fixed pieces down first and let the
 * searches fill the rest. All searches draw from one random stream, and refused tries use it up
 * too, so an added or moved call changes what later calls do. Boxes become colliders at once,
 * while hull triangles gather in world space until Finish.
 */
#include "content/maps/furnishing.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "foundation/geometry.h"

namespace anvil {
namespace {

/// The gap between two props. A bot overshoots a corner by a metre or more, and needs a lane this wide.
constexpr float LANE = 3.4f;
/// What cars need beside a road, since they cut its corners.
constexpr float VERGE = 2;
constexpr float DRY = SEA_LEVEL + 0.7f;
// For a unit normal this allows a slope of about 13 degrees.
constexpr float GENTLE_NORMAL_Y = 0.975f;
constexpr int TRIES_PER_PIECE = 80;

// Yaw 0 points along +Z and 90 along +X. The y of a Vector2 holds the world's z throughout.
Vector2 Heading(float yaw) {
    return {std::sin(yaw * DEG_TO_RAD), std::cos(yaw * DEG_TO_RAD)};
}
// The inverse of Heading, hence x before y in the arctangent.
float YawOf(Vector2 direction) {
    return std::atan2(direction.x, direction.y) * RAD_TO_DEG;
}
Vector2 Across(Vector2 xAxis) {
    return {-xAxis.y, xAxis.x};
}

}  // namespace

// Anywhere inside the rectangle the result is just -margin, not the depth. With half (5, 3), no
// margin and an offset of (9, 6) along the axes, beyond is (4, 3) and the distance 5.
float Furnishing::Plot::DistanceTo(Vector2 at) const {
    const Vector2 offset = at - center;
    const Vector2 beyond(std::abs(Dot(offset, xAxis)) - half.x, std::abs(Dot(offset, Across(xAxis))) - half.y);
    return Vector2(Max(beyond.x, 0), Max(beyond.y, 0)).Length() - margin;
}

// The landscape is kept by reference and must outlive this object. Lit windows get an object of
// their own, so that they can be switched apart from the scenery.
Furnishing::Furnishing(const Landscape& landscape, std::uint64_t seed)
    : landscape(landscape),
      random(seed),
      root(SceneObject::Create("Scenery")),
      scenery(root.Add<Scenery>()),
      litWindows(SceneObject::Create("Lit Windows").Add<Scenery>()) {}

// A mesh need not be centred on its origin, so the middle of its bounds is turned and scaled along
// with it.
Furnishing::Plot Furnishing::PlotOf(const Prop& prop, Vector2 at, float yaw, float scale) {
    const Vector2 xAxis = Heading(yaw + 90);
    const Vector3 middle = prop.mesh->bounds.Center() * scale;
    const Vector2 half = Extensions::ToVector2XZ(prop.mesh->bounds.Extents()) * scale;
    return {at + xAxis * middle.x + Across(xAxis) * middle.z, xAxis, half, 0};
}

void Furnishing::Place(const Prop& prop, Vector2 at, float yaw, float lift) {
    Place(prop, landscape.Ground(at) + Vector3::UP * lift, yaw);
}

// Tests nothing: hand-placed props may overlap or be stacked, and a search must ask HasRoomFor or
// IsFree beforehand.
void Furnishing::Place(const Prop& prop, Vector3 position, float yaw, float scale, Color shade) {
    const Quaternion rotation = Quaternion::Euler(0, yaw, 0);
    const Matrix4 placement = Matrix4::Compose(position, rotation, Vector3::ONE * scale);
    scenery.Add(prop.mesh, position, yaw, scale, shade);
    if (prop.litWindows) litWindows.Add(prop.litWindows, position, yaw, scale);
    plots.push_back(PlotOf(prop, Extensions::ToVector2XZ(position), yaw, scale));
    AppendTriangles(hulls, prop.hull, placement);
    if (prop.lamp) lamps.push_back(placement.TransformPoint(*prop.lamp));
    if (prop.boxes.empty()) return;

    // The object itself stays unscaled, so the scale goes into the size and centre of each box.
    SceneObject& solid = root.AddChild("Prop", position, rotation);
    if (prop.piercable) solid.tag = "Piercable";
    for (const Prop::Box& box : prop.boxes) solid.Add<BoxCollider>(box.size * scale, box.center * scale);
}

void Furnishing::Lay(const MeshPtr& mesh, Vector2 at) {
    scenery.Add(mesh, landscape.Ground(at));
}

// A rectangle without size, grown by its margin, is a circle, so its axis does not matter.
void Furnishing::Reserve(Vector2 center, float radius) {
    plots.push_back({center, Vector2::RIGHT, {}, radius});
}

// The sum of both halves is at least the half diagonal, so the cheap first test rules out only
// plots that the exact distance would clear as well.
bool Furnishing::IsFree(Vector2 at, float room) const {
    return std::ranges::none_of(plots, [&](const Plot& plot) {
        const float reach = plot.half.x + plot.half.y + plot.margin + room;
        return (at - plot.center).LengthSquared() < Square(reach) && plot.DistanceTo(at) < room;
    });
}

bool Furnishing::IsBuildable(Vector2 at) const {
    return landscape.Ground(at).y > DRY && landscape.Normal(at).y > GENTLE_NORMAL_Y;
}

// Tests a grid over the whole footprint, edges included. A half width of 5 gives two steps each
// way, with probes at -5, -2.5, 0, 2.5 and 5. They stand at most 3 apart and each wants LANE free,
// so even a tiny plot cannot slip between them. Heights are compared with the ground under the
// prop's origin.
bool Furnishing::HasRoomFor(const Prop& prop, Vector2 at, float yaw) const {
    constexpr float PROBE_SPACING = 3;
    constexpr float MOST_RISE = 0.45f;
    const Plot plot = PlotOf(prop, at, yaw, 1);
    const float level = landscape.Ground(at).y;
    const Vector2 steps(std::ceil(plot.half.x / PROBE_SPACING), std::ceil(plot.half.y / PROBE_SPACING));
    for (float x = -steps.x; x <= steps.x; ++x) {
        for (float z = -steps.y; z <= steps.y; ++z) {
            const Vector2 probe = plot.center + plot.xAxis * (plot.half.x * x / steps.x) +
                                  Across(plot.xAxis) * (plot.half.y * z / steps.y);
            if (!IsBuildable(probe) || std::abs(landscape.Ground(probe).y - level) > MOST_RISE ||
                landscape.RoadDistance(probe) < ROAD_HALF_WIDTH + VERGE || !IsFree(probe, LANE))
                return false;
        }
    }
    return true;
}

void Furnishing::LineRoads(std::span<const Prop> buildings, int count, Vector2 center, float radius) {
    constexpr float FRONT_YARD = 4;
    constexpr float SQUARE = 22;
    for (int piece = 0; piece < count; ++piece) {
        const Prop& building = buildings[piece % buildings.size()];
        // A building's local +Z faces the road, so max.z is how far its front reaches toward it.
        const float nearest = ROAD_HALF_WIDTH + VERGE + building.mesh->bounds.max.z;
        // From the middle outward, so that a town is dense at its heart. A second row stands further back.
        const int tries = TRIES_PER_PIECE * 12;
        // Spread grows from 1/960 to 1. The circle reaches its full radius at 0.6, and from 0.5 on
        // a house may stand behind the front yard. A piece that fails all 960 tries is left out.
        for (int attempt = 1; attempt <= tries; ++attempt) {
            const float spread = static_cast<float>(attempt) / static_cast<float>(tries);
            const Vector2 at = center + random.InsideUnitCircle() * (radius * Min(0.4f + spread, 1));
            const float setback = landscape.RoadDistance(at) - nearest;
            if (Distance(at, center) < SQUARE || setback < 0 || (setback > FRONT_YARD && spread < 0.5f)) continue;
            const Vector2 toRoad = landscape.TowardRoad(at);
            const float yaw = YawOf(toRoad == Vector2::ZERO ? center - at : toRoad);
            if (!HasRoomFor(building, at, yaw)) continue;
            Place(building, at, yaw);
            break;
        }
    }
}

// The yaw follows the bearing within 15 degrees, so local +Z looks away from the centre. Distances
// are drawn evenly, which crowds pieces toward the inner edge.
void Furnishing::Surround(std::span<const Prop> pieces, int count, Vector2 center, float inner, float outer) {
    for (int piece = 0; piece < count; ++piece) {
        const Prop& prop = pieces[piece % pieces.size()];
        for (int attempt = 0; attempt < TRIES_PER_PIECE; ++attempt) {
            const float bearing = random.Range(0, 360);
            const Vector2 at = center + Heading(bearing) * random.Range(inner, outer);
            const float yaw = bearing + random.Range(-15, 15);
            if (!HasRoomFor(prop, at, yaw)) continue;
            Place(prop, at, yaw);
            break;
        }
    }
}

// Room is measured from the spot alone, without the prop's own size. If `put` adds a plot, as in
// Scatter, the following tries already keep clear of it.
void Furnishing::ForEachSpot(const Spread& spread, const std::function<void(Vector3, float, float, Color)>& put) {
    const float half = landscape.Heights().Size() / 2;
    for (int attempt = 0; attempt < spread.tries; ++attempt) {
        const Vector2 at{random.Range(-half, half), random.Range(-half, half)};
        const Vector3 ground = landscape.Ground(at);
        if (random.Value() >= spread.chance(ground, landscape.Normal(at))) continue;
        if (landscape.RoadDistance(at) < ROAD_HALF_WIDTH + VERGE + spread.room || !IsFree(at, spread.room)) continue;
        const float yaw = random.Range(0, 360);
        const float scale = random.Range(spread.leastScale, spread.mostScale);
        put(ground, yaw, scale, Color::WHITE.Shaded(random.Range(0.88f, 1)));
    }
}

void Furnishing::Scatter(std::span<const Prop> variants, const Spread& spread) {
    std::size_t placed = 0;
    ForEachSpot(spread, [&](Vector3 ground, float yaw, float scale, Color shade) {
        Place(variants[placed++ % variants.size()], ground, yaw, scale, shade);
    });
}

// Leaves no plots, so these plants may stand close together and block nothing placed later.
void Furnishing::ScatterFoliage(std::span<const Prop> variants, const Spread& spread, MeshBatch& foliage) {
    std::size_t placed = 0;
    ForEachSpot(spread, [&](Vector3 ground, float yaw, float scale, Color shade) {
        foliage.Add(variants[placed++ % variants.size()].mesh, ground, yaw, scale, shade);
    });
}

// Each point has its own sector: with a count of 4, point 1 lies between 90 and 180 degrees. A
// sector without a free spot yields no point, so the result can be shorter than `count`.
std::vector<Vector3> Furnishing::FreePoints(int count, Vector2 center, float inner, float outer) {
    constexpr float ELBOW_ROOM = 1.5f;
    const float sector = 360 / static_cast<float>(count);
    std::vector<Vector3> points;
    for (int point = 0; point < count; ++point) {
        for (int attempt = 0; attempt < TRIES_PER_PIECE; ++attempt) {
            const Vector2 heading = Heading(sector * (static_cast<float>(point) + random.Value()));
            const Vector2 at = center + heading * random.Range(inner, outer);
            if (!IsBuildable(at) || landscape.RoadDistance(at) < ROAD_HALF_WIDTH || !IsFree(at, ELBOW_ROOM)) continue;
            points.push_back(landscape.Ground(at));
            // Even with radius 0 this keeps the next points ELBOW_ROOM away, and later buildings a
            // LANE.
            Reserve(at, 0);
            break;
        }
    }
    return points;
}

// Moves the gathered triangles out, so hulls placed afterwards would not be in this collider.
void Furnishing::Finish() {
    if (!hulls.indices.empty()) root.Add<MeshCollider>(std::move(hulls));
}

}  // namespace anvil
