#include "bench/bot_battle.h"
#include "content/maps/maps.h"
#include "engine/physics/physics.h"
#include "vehicles/helicopter.h"
#include "vehicles/vehicle_test.h"

namespace anvil {
namespace {

class VehiclesOnMapTest : public VehicleTest, public testing::WithParamInterface<const char*> {};

TEST_P(VehiclesOnMapTest, AllSettleAtTheirSpawnersAndNoneSinksOrIsFlungInABattle) {
    BotBattle{.map = GetParam()}.Load();
    RunSeconds(8);
    BotCamera::Create();
    const auto& vehicles = ActorManager::instance->vehicles;
    ASSERT_EQ(vehicles.size(), Scenes::FindAll<VehicleSpawner>().size());
    for (const Vehicle* vehicle : vehicles) {
        SCOPED_TRACE(vehicle->spawner->Object().name);
        EXPECT_TRUE(vehicle->IsStill());
        EXPECT_TRUE(IsNear(PositionOf(*vehicle), vehicle->spawner->Object().Position(), 0.8f));
        EXPECT_LT(TiltOf(*vehicle), 12);
        EXPECT_EQ(vehicle->health, vehicle->maxHealth);
    }

    const auto somethingIsAmiss = [&] {
        for (const Vehicle* vehicle : vehicles) {
            const Vector3 middle = vehicle->Object().TransformPoint(vehicle->ramOffset);
            EXPECT_TRUE(Physics::Raycast({middle, Vector3::DOWN}, INFINITE, MaskOf(0))) << vehicle->Object().name;
            if (dynamic_cast<const Helicopter*>(vehicle)) continue;
            EXPECT_LT(vehicle->Velocity().Length(), 30) << vehicle->Object().name;
            EXPECT_LT(vehicle->Velocity().y, 10) << vehicle->Object().name;
        }
        return HasFailure();
    };
    RunUntil(somethingIsAmiss, 90);
}

INSTANTIATE_TEST_SUITE_P(Both, VehiclesOnMapTest, testing::Values(ISLAND_SCENE, DESERT_SCENE));

}  // namespace
}  // namespace anvil
