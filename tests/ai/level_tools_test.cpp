/*
 * Builds small levels out of boxes and checks the cover points, node tags, penalties, distances
 * and paths worked out from them. A test hands its builder to Load, which wraps it in a scene,
 * loads that scene and starts the cover manager. The test then questions the managers and the
 * parts of the navigation object, so Load has to come before those queries.
 */
#include "ai/level_tools.h"

#include "ai/cover_placer.h"
#include "ai/pathfinding_manager.h"
#include "content/bots/level_navigation.h"
#include "engine/core.h"
#include "engine/navigation/navigation_host.h"
#include "engine/navigation/seeker.h"
#include "engine/physics/collider.h"
#include "support/engine/engine_test.h"

namespace anvil {
namespace {

using Type = CoverPoint::Type;

class LevelToolsTest : public EngineTest {
protected:
    // The scene's builder holds both parameters by reference, so it has to run before Load
    // returns.
    void Load(const std::function<void()>& build, float waterHeight = -10) {
        Scenes::Register("Level", 5, [&] {
            // The floor's top is at y 0 (centre -1, half height 1), so a box stands on it when its
            // centre is at half its own height. Water at the default -10 leaves it dry.
            AddBox({0, -1, 0}, {60, 2, 60});
            build();
            navigation = AddLevelNavigation("", Bounds::Around({}, {60, 40, 60}), waterHeight);
        });
        Scenes::Load("Level");
        RunFrames(2);
        CoverManager::instance->StartGame();
    }

    static void AddBox(Vector3 center, Vector3 size, float roll = 0) {
        SceneObject::Create("Box", center, Quaternion::Euler(0, 0, roll)).Add<BoxCollider>(size);
    }
    static NavNode& NodeAt(Vector3 point) { return *NavigationHost::active->Graph(INFANTRY_GRAPH)->NearestNode(point); }

    Ref<SceneObject> navigation;
};

TEST_F(LevelToolsTest, LowWallsGiveCrouchingCoverAndHighOnesOnlyAtTheirEnds) {
    Load([] {
        AddBox({-12, 0.5f, 0}, {8, 1, 1});
        AddBox({12, 2, 0}, {8, 4, 1});
    });
    const CoverManager& cover = *CoverManager::instance;
    CoverPoint* low = cover.ClosestVacantCoveringDirection({-12, 0, -3}, {0, 0.5f, 1});
    ASSERT_TRUE(low);
    EXPECT_EQ(low->type, Type::Crouch);
    EXPECT_TRUE(IsNear(low->Object().Position(), {-12, 0, -1}, 0.8f));
    low->taken = true;
    EXPECT_NE(cover.ClosestVacant(low->Object().Position()), low);
    EXPECT_FALSE(cover.ClosestVacant({0, 0, 60}));

    const CoverPlacer& placer = navigation->Require<CoverPlacer>();
    // The high wall runs from x 8 to 16, so these two spots are 0.1 m inside its ends. Facing +z,
    // the right end is the one at x 16.
    EXPECT_EQ(placer.SuitableCoverPoint({15.9f, 0, -2}, Vector3::FORWARD, 2.4f), Type::LeanRight);
    EXPECT_EQ(placer.SuitableCoverPoint({8.1f, 0, -2}, Vector3::FORWARD, 2.4f), Type::LeanLeft);
    const CoverPoint* corner = cover.ClosestVacant({12, 0, -1});
    EXPECT_GT(std::abs(corner->Object().Position().x - 12), 3);
    EXPECT_NE(corner->type, Type::Crouch);
}

TEST_F(LevelToolsTest, GeneratingAgainReplacesThePointsAndPrunesTheEarlierOfTwoAlike) {
    Load([] { AddBox({0, 0.5f, 0}, {8, 1, 1}); });
    CoverPlacer& placer = navigation->Require<CoverPlacer>();
    const std::size_t count = placer.newCoverPoints.size();
    placer.ScanAndGenerate();
    EXPECT_EQ(navigation->Children().size(), count);

    placer.newCoverPoints.clear();
    // The gaps are 0.79 and 0.81 m, and only the first is close enough to prune. The fourth point
    // shares a place with the third but faces another way, so both stay.
    for (const float x : {20.0f, 20.79f, 21.6f}) placer.GenerateCoverPoint({x, 0, 20}, Vector3::FORWARD, Type::Crouch);
    placer.GenerateCoverPoint({21.6f, 0, 20}, Vector3::RIGHT, Type::Crouch);
    placer.PruneCloseCoverPoints();
    ASSERT_EQ(placer.newCoverPoints.size(), 3u);
    EXPECT_FLOAT_EQ(placer.newCoverPoints[0]->Object().Position().x, 20.79f);
}

TEST_F(LevelToolsTest, SlopesAndWaterAreTaggedAndPenalised) {
    Load([] { AddBox({15, 4, 0}, {24, 1, 30}, 31); }, 1);
    const NavNode& slope = NodeAt({17, 6, 0});
    EXPECT_EQ(slope.tag, CoverPlacer::UNEVEN_TAG);
    EXPECT_NEAR(slope.penalty, 143, 30);
    // The bed is at y 0 under water at 1. Depth adds to the penalty but leaves the tag flat.
    const NavNode& seaBed = NodeAt({-15, 0, 0});
    EXPECT_EQ(seaBed.tag, CoverPlacer::FLAT_TAG);
    EXPECT_NEAR(seaBed.penalty, CoverPlacer::UNDERWATER_PENALTY, 5);
}

TEST_F(LevelToolsTest, DeathPenaltiesAddUpAndEachLastsAMinute) {
    PathfindingManager::RegisterDeath({});
    Load([] {});
    const Vector3 spot(3, 0, 4);
    // Neither this far-off death nor the one before the level was loaded may add to the spot's
    // penalty.
    PathfindingManager::RegisterDeath({0, 0, 5000});
    PathfindingManager::RegisterDeath(spot);
    RunSeconds(10);
    PathfindingManager::RegisterDeath(spot);
    EXPECT_EQ(NodeAt(spot).penalty, 400000u);
    // The first death at the spot is now 61 s old and has lapsed; the second, at 51 s, still
    // counts its 200000.
    RunSeconds(51);
    EXPECT_EQ(NodeAt(spot).penalty, 200000u);
    RunSeconds(10);
    EXPECT_EQ(NodeAt(spot).penalty, 0u);
}

TEST_F(LevelToolsTest, TheDistanceFieldAndTheProbeDescribeTheLevel) {
    Load([] { AddBox({20, 5, 20}, {20, 10, 20}); });
    DistanceField::instance->Generate();
    EXPECT_EQ(DistanceField::DistanceAtPosition({-10, 15, -10}), 15);
    EXPECT_EQ(DistanceField::DistanceAtPosition({20, 15, 20}), 5);
    // The point is 4 m past the floor's edge and 3 m below its underside. The field gives the
    // larger offset, 4, not the straight distance of 5.
    EXPECT_EQ(DistanceField::DistanceAtPosition({-34, -5, 0}), 4);

    SceneObject& object = SceneObject::Create("Probe", {-20, 0, -20});
    object.Add<Seeker>();
    auto& probe = object.Add<PathFindingAI>();
    probe.target = SceneObject::Create("Target", {0, 0, 20});
    RunSeconds(0.5f);
    ASSERT_EQ(probe.ll.size(), 2u);
    EXPECT_TRUE(IsNear(probe.ll.back(), {0, 0, 20}, 0.2f));
}

}  // namespace
}  // namespace anvil
