/*
 * Runs the vehicles on the real maps, once per scene given at the end. One test lets them settle
 * at their spawners and then watches a bot battle for trouble. The other loads a map without bots
 * and asks the path finder whether its boats are of use to a squad.
 */
#include "ai/ai_tuning.h"
#include "ai/pathfinding_manager.h"
#include "bench/bot_battle.h"
#include "content/maps/maps.h"
#include "engine/physics/physics.h"
#include "foundation/on_foot.h"
#include "vehicles/boat.h"
#include "vehicles/helicopter.h"
#include "vehicles/vehicle_test.h"

namespace anvil {
namespace {

class VehiclesOnMapTest : public VehicleTest, public testing::WithParamInterface<const char*> {};

TEST_P(VehiclesOnMapTest, AllSettleAtTheirSpawnersAndNoneSinksOrIsFlungInABattle) {
    BotBattle{.map = GetParam()}.Load();
    RunSeconds(8);
    BotCamera::Create();
    // This refers to the manager's live list, so the watch below also covers vehicles that join it
    // during the battle.
    const auto& vehicles = ActorManager::instance->vehicles;
    ASSERT_EQ(vehicles.size(), Scenes::FindAll<VehicleSpawner>().size());
    for (const Vehicle* vehicle : vehicles) {
        SCOPED_TRACE(vehicle->spawner->Object().name);
        EXPECT_TRUE(vehicle->IsStill());
        EXPECT_TRUE(IsNear(PositionOf(*vehicle), vehicle->spawner->Object().Position(), 0.8f));
        EXPECT_LT(TiltOf(*vehicle), 12);
        EXPECT_EQ(vehicle->health, vehicle->maxHealth);
    }

    // Expectations are made inside the condition, and the first failure ends the run instead of
    // repeating itself every frame for 90 s.
    const auto somethingIsAmiss = [&] {
        for (const Vehicle* vehicle : vehicles) {
            const Vector3 middle = vehicle->Object().TransformPoint(vehicle->ramOffset);
            // Ground must lie somewhere below the vehicle's middle; a vehicle that has sunk
            // through the terrain finds none.
            EXPECT_TRUE(Physics::Raycast({middle, Vector3::DOWN}, INFINITE, MaskOf(0))) << vehicle->Object().name;
            // Helicopters may be fast and may climb, so only the ground check applies to them.
            if (dynamic_cast<const Helicopter*>(vehicle)) continue;
            EXPECT_LT(vehicle->Velocity().Length(), 30) << vehicle->Object().name;
            EXPECT_LT(vehicle->Velocity().y, 10) << vehicle->Object().name;
        }
        return HasFailure();
    };
    RunUntil(somethingIsAmiss, 90);
}

TEST_P(VehiclesOnMapTest, BotsCanWadeOutToEveryBoatAndSteerItToTheShoreByAFlag) {
    // A landing farther from a flag than this, or a voyage shorter, would hardly spare the squad a walk.
    constexpr float LANDING_REACH = 70;
    constexpr float LEAST_VOYAGE = 100;
    BotBattle{.map = GetParam(), .bots = 0}.Load();
    RunSeconds(8);
    int boats = 0;
    for (const Vehicle* vehicle : ActorManager::instance->vehicles) {
        if (!dynamic_cast<const Boat*>(vehicle)) continue;
        ++boats;
        const Vector3 at = PositionOf(*vehicle);
        SCOPED_TRACE(Format("boat at {}, {}", at.x, at.z));
        EXPECT_TRUE(vehicle->AiShouldEnter());
        EXPECT_TRUE(OnFoot::WithinReach(at, AiConstants::MAX_ENTER_SEAT_DISTANCE));

        int landings = 0;
        for (const CapturePoint* flag : Scenes::FindAll<CapturePoint>()) {
            const Vector3 goal = flag->Object().Position();
            const auto landing = PathfindingManager::WaterEdgeNear(goal, at);
            // A landing 60 m from the flag and 150 m from the boat counts; one 80 m from the flag
            // or 90 m from the boat does not.
            if (landing && Distance(*landing, goal) < LANDING_REACH && Distance(*landing, at) > LEAST_VOYAGE)
                ++landings;
        }
        EXPECT_GE(landings, 1);
    }
    // Without this a map with no boats would pass, since the loop would check nothing.
    EXPECT_GE(boats, 2);
}

INSTANTIATE_TEST_SUITE_P(Both, VehiclesOnMapTest, testing::Values(ISLAND_SCENE, DESERT_SCENE));

}  // namespace
}  // namespace anvil
