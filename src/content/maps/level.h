#pragma once

#include <string>

#include "content/environment/environment.h"
#include "content/maps/furnishing.h"
#include "content/vehicles/vehicles.h"

namespace anvil {

class CapturePoint;

/// A capture point as it is authored, with the level ground round it.
struct Site {
    const char* name;
    const char* chineseName;
    Vector2 at;
    float height;
    /// Of the level ground.
    float radius;
    int owner;

    LandscapePlan::Clearing Clearing() const { return {at, radius, height}; }
    /// That far east and north of the flag.
    Vector2 Offset(float x, float z) const { return at + Vector2(x, z); }
};

/// Builds one battle scene. A map shapes the ground, adds its sites and vehicles, furnishes it, and calls `Finish`.
class Level {
public:
    /// The side of the square that is fought over and that the minimap shows.
    static constexpr float PLAY_SIZE = 520;

    using GroundPaint = std::function<Color(const Landscape&, Vector3 point, Vector3 normal)>;

    /// `paint` is called while drawing, long after the level is built.
    Level(std::string name, const LandscapePlan& plan, GroundPaint paint, std::uint64_t seed);

    const Landscape& Land() const { return *landscape; }
    Furnishing& Props() { return furnishing; }
    Terrain& Ground() { return terrain; }

    /// Its flag stands in a square paved with that stone.
    void AddSite(const Site& site, Color paving);
    /// Makes two sites neighbours: bots attack along these links.
    void Link(const Site& a, const Site& b);
    /// Keeps its place and its way out free. A helicopter gets a pad, and a boat lies on the water.
    void AddVehicle(VehicleKind kind, Vector2 at, float yaw);
    /// Small plants or stones off the roads, as dense as `density` says.
    void AddDetail(MeshPtr mesh, bool takesGroundColor, std::function<float(Vector3 point, Vector3 normal)> density);

    /// Gives the sites their spawn positions, now that the props stand. Call it before scattering trees and rocks.
    void MarkSpawns();
    /// Adds the sky, sea, cameras, bounds and navigation.
    void Finish(const EnvironmentPlan& environment);

private:
    CapturePoint& PointOf(const Site& site) const;

    std::string name;
    std::shared_ptr<const Landscape> landscape;
    Terrain& terrain;
    Furnishing furnishing;
    std::vector<CapturePoint*> points;
};

}  // namespace anvil
