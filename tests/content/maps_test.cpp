/*
 * Loads a map scene, runs it, and probes the result with physics queries and path searches. The
 * fixture's constructor does the loading, so each test body starts with the map already standing.
 * Capture points and vehicle spawners are then looked up in the live scene, and the ground around
 * them is checked for obstacles, height and water. The two landing tests share a path search that
 * advances only while frames run.
 */
#include "content/maps/maps.h"

#include "actors/capture_point.h"
#include "ai/ai_tuning.h"
#include "ai/pathfinding_manager.h"
#include "content/content.h"
#include "content/maps/landscape.h"
#include "content/vehicles/vehicles.h"
#include "engine/core.h"
#include "engine/navigation/seeker.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "foundation/on_foot.h"
#include "support/engine/engine_test.h"

namespace anvil {
namespace {

class MapTest : public EngineTest, public testing::WithParamInterface<const char*> {
protected:
    MapTest() {
        RegisterContent();
        Scenes::Load(GetParam());
        RunFrames();
    }

    /// What stands within `radius` of a place on the ground, from the knees up.
    static int ObstaclesAt(Vector3 ground, float radius) {
        Collider* found[4];
        // The sphere's lowest point is 0.4 above the ground: a radius of 0.8 covers heights 0.4 to
        // 2, a radius of 3 covers 0.4 to 6.4. Low bumps and the ground itself stay out of the
        // count. Callers only compare the result with zero, so four slots are enough.
        return Physics::OverlapSphere(ground + Vector3::UP * (radius + 0.4f), radius, MaskOf(0), found);
    }

    static std::vector<Vector3> Moorings() {
        std::vector<Vector3> moorings;
        for (const VehicleSpawner* spawner : Scenes::FindAll<VehicleSpawner>())
            if (spawner->template_ == VehicleTemplate(VehicleKind::Boat))
                moorings.push_back(spawner->Object().Position());
        return moorings;
    }

    /// Whether a soldier can wade from there to ground within the boarding rule's reach, and walk on it to the flag.
    bool WadesAndWalksTo(Vector3 from, const CapturePoint& flag) {
        if (!OnFoot::WithinReach(from, AiConstants::MAX_ENTER_SEAT_DISTANCE)) return false;
        // Made on first use and kept, so the many searches of one test share a single seeker.
        if (!walker) walker = SceneObject::Create("Walker").Add<Seeker>();
        const Vector3 goal = flag.Object().Position();
        const PathPtr path = walker->StartPath(from, goal, AiConstants::GRAPH_MASK_ON_FOOT);
        // The search needs frames to finish. The limit turns one that never ends into a failure
        // instead of a hang.
        for (int frame = 0; frame < MAX_SEARCH_FRAMES && !path->done; ++frame) RunFrames();
        // A finished path may still stop short of its goal, so its last point must lie within the
        // flag's radius. The emptiness check has to come before back().
        return path->done && !path->error && !path->vectorPath.empty() &&
               Distance(path->vectorPath.back(), goal) < flag.GotoRadius();
    }

private:
    static constexpr int MAX_SEARCH_FRAMES = 100;
    Ref<Seeker> walker;
};

TEST_P(MapTest, EveryPointIsLinkedAndSpawnsSoldiersOnFreeDryGround) {
    int owned[2] = {};
    for (const CapturePoint* point : Scenes::FindAll<CapturePoint>()) {
        SCOPED_TRACE(point->Object().name);
        // A negative owner belongs to neither side and must not be used as an index.
        if (point->owner >= 0) ++owned[point->owner];
        EXPECT_GE(point->adjacentSpawnPoints.size(), 2u);
        for (const SceneObject* container :
             {point->spawnpointContainer.Get(), point->contestedSpawnpointContainer.Get()}) {
            EXPECT_GE(container->Children().size(), 6u);
            for (const SceneObject* marker : container->Children()) {
                const Vector3 at = marker->Position();
                // Starting 2 above the marker and reaching 3, the ray finds ground from 2 above to
                // 1 below it. The assertion stops the test on a miss, because the next line
                // dereferences the hit.
                const auto ground = Physics::Raycast(Ray(at + Vector3::UP * 2, Vector3::DOWN), 3, MaskOf(0));
                ASSERT_TRUE(ground);
                EXPECT_TRUE(IsNear(ground->point, at, 0.05f));
                EXPECT_GT(at.y, SEA_LEVEL + 0.5f);
                EXPECT_EQ(ObstaclesAt(at, 0.8f), 0);
            }
        }
    }
    EXPECT_EQ(owned[0], 2);
    EXPECT_EQ(owned[1], 2);
}

TEST_P(MapTest, VehiclesHaveRoomAndBoatsHaveWater) {
    for (const VehicleSpawner* spawner : Scenes::FindAll<VehicleSpawner>()) {
        const Vector3 at = spawner->Object().Position();
        SCOPED_TRACE(Format("{} at {}, {}", spawner->template_.Name(), at.x, at.z));
        EXPECT_EQ(ObstaclesAt(at, 3), 0);
        if (spawner->template_ != VehicleTemplate(VehicleKind::Boat)) continue;
        // Nothing solid may lie within half a metre below a boat.
        EXPECT_FALSE(Physics::Raycast(Ray(at, Vector3::DOWN), 0.5f, MaskOf(0)));
    }
}

TEST_P(MapTest, FromEveryMooringASoldierWadesAshoreAndWalksToEveryFlag) {
    const std::vector<Vector3> moorings = Moorings();
    // Without a minimum, a map with no boats would pass with the loop below never entered.
    EXPECT_GE(moorings.size(), 2u);
    for (const Vector3 mooring : moorings) {
        SCOPED_TRACE(Format("boat moored at {:.0f}, {:.0f}", mooring.x, mooring.z));
        for (const CapturePoint* flag : Scenes::FindAll<CapturePoint>())
            EXPECT_TRUE(WadesAndWalksTo(mooring, *flag)) << flag->Object().name;
    }
}

TEST_P(MapTest, WhereABoatsWayToAFlagEndsItsCrewWadesAshoreAndWalksToTheFlag) {
    int landings = 0;
    for (const Vector3 mooring : Moorings()) {
        for (const CapturePoint* flag : Scenes::FindAll<CapturePoint>()) {
            const Vector3 goal = flag->Object().Position();
            // Where the bots themselves would land, which passes over a shore under a steep bank.
            const std::optional<Vector3> landing = PathfindingManager::LandingFor(goal, mooring);
            // Having no landing is allowed for a single pair; the count at the end requires at
            // least two over the whole map.
            if (!landing) continue;
            ++landings;
            EXPECT_TRUE(WadesAndWalksTo(*landing, *flag))
                << Format("from {:.0f}, {:.0f} to {} at {:.0f}, {:.0f}", mooring.x, mooring.z, flag->Object().name,
                          landing->x, landing->z);
        }
    }
    EXPECT_GE(landings, 2);
}

// Four tests times two scenes gives eight runs, each with a freshly loaded map.
INSTANTIATE_TEST_SUITE_P(Both, MapTest, testing::Values(ISLAND_SCENE, DESERT_SCENE));

}  // namespace
}  // namespace anvil
