#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "ai/cover_manager.h"

namespace anvil {

class NavMeshGraph;
class NavNode;

/// Prepares a level for bots: places cover points where the infantry mesh faces an obstacle, and tags and penalises the
/// nodes of the infantry and car meshes. It stands beside the `NavigationHost`; the points become its children.
class CoverPlacer : public Component {
public:
    static constexpr float COVER_POINT_SAMPLE_SPACING = 0.05f;
    static constexpr int FOUND_POINT_SKIP_SAMPLES = 20;
    static constexpr float COVER_POINT_LOW_HEIGHT = 0.7f;
    static constexpr float COVER_POINT_HIGH_HEIGHT = 1.5f;
    static constexpr float LEAN_DISTANCE = 0.3f;
    static constexpr float SPHERECAST_RADIUS = 0.1f;
    static constexpr float SPHERECAST_PLAYER_RADIUS = 0.5f;
    /// Along one edge, the skipped samples keep points this far apart.
    static constexpr float COVER_POINT_MIN_SPACING = FOUND_POINT_SKIP_SAMPLES * COVER_POINT_SAMPLE_SPACING;
    /// Of two alike points that are closer than this, one goes.
    static constexpr float PRUNE_DISTANCE = 0.8f;
    static constexpr float MIN_CAR_NORMAL_Y = 0.88f;
    static constexpr std::uint32_t UNDERWATER_PENALTY = 100000;
    static constexpr int UNEVEN_TAG = 0;
    static constexpr int FLAT_TAG = 1;

    float vehicleInclinationPenalty = 1000;
    bool drawWidgets = false;
    /// Replaced by the height of the scene's `WaterLevel`, if it has one.
    float waterHeight = 0;

    /// For a level that is prepared while the player waits: generates when the scene starts, and looks only at the
    /// border of the mesh on dry land, at every `sampleStride`th sample.
    bool generateOnLoad = false;
    int sampleStride = 1;

    std::vector<Ref<CoverPoint>> newCoverPoints;
    /// Of the graph that was handled last.
    int nFlat = 0;
    int nNotFlat = 0;
    int nUnderWater = 0;

    void ScanAndGenerate();
    void Generate();

    // The steps of `Generate`. Those for a node answer whether to go on.

    bool HandleInfantryNode(NavNode& node);
    bool HandleNodeCover(const NavNode& node);
    bool HandleNodePenalty(NavNode& node);
    void FindCoverPoints(Vector3 edgeStart, Vector3 edgeEnd, Vector3 nodeCentre);
    /// How a bot could fight from there; none when nothing shields him, or he could not shoot past it.
    std::optional<CoverPoint::Type> SuitableCoverPoint(Vector3 point, Vector3 outwards, float maxDistance) const;
    void GenerateCoverPoint(Vector3 point, Vector3 direction, CoverPoint::Type type);
    void PruneCloseCoverPoints();

    void OnCreate() override;

private:
    NavMeshGraph& Graph(int index) const;
    bool IsUnderWater(const NavNode& node) const;
    void ResetCounts() { nFlat = nNotFlat = nUnderWater = 0; }
    void LogCounts(const char* title) const;
};

}  // namespace anvil
