#pragma once

#include <span>

#include "content/maps/landscape.h"
#include "content/props/prop.h"
#include "engine/math/random.h"

namespace anvil {

/// Puts props on a map, draws them and makes them solid, and knows what ground is taken. What is placed by hand comes
/// first; the rest finds room around it and off the roads, the same way on every run.
class Furnishing {
public:
    /// How a kind of prop is spread over the whole map.
    struct Spread {
        /// How many places are tried.
        int tries = 0;
        /// The chance, 0 to 1, that it grows at that point of the ground.
        std::function<float(Vector3 point, Vector3 normal)> chance;
        float leastScale = 0.85f;
        float mostScale = 1.25f;
        /// The free ground that it needs round its middle.
        float room = 3;
    };

    Furnishing(const Landscape& landscape, std::uint64_t seed);

    /// On the ground, `lift` above it.
    void Place(const Prop& prop, Vector2 at, float yaw = 0, float lift = 0);
    void Place(const Prop& prop, Vector3 position, float yaw, float scale = 1, Color shade = Color::WHITE);
    /// Something flat, which is neither solid nor in anything's way.
    void Lay(const MeshPtr& mesh, Vector2 at);
    /// Keeps a circle free of whatever finds its own place.
    void Reserve(Vector2 center, float radius);

    /// Up to `count` buildings within `radius`, along the roads and facing them. The middle stays an open square.
    void LineRoads(std::span<const Prop> buildings, int count, Vector2 center, float radius);
    /// Up to `count` pieces in a ring round `center`, across the line from it.
    void Surround(std::span<const Prop> pieces, int count, Vector2 center, float inner, float outer);
    void Scatter(std::span<const Prop> variants, const Spread& spread);
    /// The same for plants that hide nobody for long, which the lowest quality level leaves out.
    void ScatterFoliage(std::span<const Prop> variants, const Spread& spread, MeshBatch& foliage);

    /// Up to `count` free points on gentle, dry ground, evenly round a ring.
    std::vector<Vector3> FreePoints(int count, Vector2 center, float inner, float outer);
    const std::vector<Vector3>& Lamps() const { return lamps; }
    /// What is to be shown only by night.
    SceneObject& LitWindows() const { return litWindows.Object(); }

    /// Adds the one collider for all that is not a box. Call it after the last prop.
    void Finish();

private:
    /// A turned rectangle of taken ground, grown by `margin`.
    struct Plot {
        Vector2 center;
        Vector2 xAxis;
        Vector2 half;
        float margin;

        float DistanceTo(Vector2 at) const;
    };

    static Plot PlotOf(const Prop& prop, Vector2 at, float yaw, float scale);
    bool IsFree(Vector2 at, float room) const;
    bool IsBuildable(Vector2 at) const;
    bool HasRoomFor(const Prop& prop, Vector2 at, float yaw) const;
    void ForEachSpot(const Spread& spread, const std::function<void(Vector3, float yaw, float scale, Color)>& put);

    const Landscape& landscape;
    RandomStream random;
    SceneObject& root;
    Scenery& scenery;
    Scenery& litWindows;
    TriangleMesh hulls;
    std::vector<Plot> plots;
    std::vector<Vector3> lamps;
};

}  // namespace anvil
