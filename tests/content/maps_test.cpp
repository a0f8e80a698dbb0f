#include "content/maps/maps.h"

#include "actors/capture_point.h"
#include "content/content.h"
#include "content/maps/landscape.h"
#include "content/vehicles/vehicles.h"
#include "engine/core.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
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
        return Physics::OverlapSphere(ground + Vector3::UP * (radius + 0.4f), radius, MaskOf(0), found);
    }
};

TEST_P(MapTest, EveryPointIsLinkedAndSpawnsSoldiersOnFreeDryGround) {
    int owned[2] = {};
    for (const CapturePoint* point : Scenes::FindAll<CapturePoint>()) {
        SCOPED_TRACE(point->Object().name);
        if (point->owner >= 0) ++owned[point->owner];
        EXPECT_GE(point->adjacentSpawnPoints.size(), 2u);
        for (const SceneObject* container :
             {point->spawnpointContainer.Get(), point->contestedSpawnpointContainer.Get()}) {
            EXPECT_GE(container->Children().size(), 6u);
            for (const SceneObject* marker : container->Children()) {
                const Vector3 at = marker->Position();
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
        EXPECT_FALSE(Physics::Raycast(Ray(at, Vector3::DOWN), 0.5f, MaskOf(0)));
    }
}

INSTANTIATE_TEST_SUITE_P(Both, MapTest, testing::Values(ISLAND_SCENE, DESERT_SCENE));

}  // namespace
}  // namespace anvil
