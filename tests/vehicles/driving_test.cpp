/*
 * Drives each kind of vehicle through its physics and checks that it moves, holds, turns and stops
 * as it should. A test places a vehicle, boards a soldier whose scripted controller holds the
 * input until it is changed, lets time run and then reads speed, yaw, tilt or position. The bounds
 * are tolerances around the present handling, so changes to masses, torques or grip show up here
 * first. Water exists only where a test creates a WaterLevel, and slopes and piers are added while
 * the battle is being built.
 */
#include "ai/ai_tuning.h"
#include "ai/pathfinding_manager.h"
#include "content/props/props.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/renderer.h"
#include "foundation/geometry.h"
#include "player/environment/rendering_utilities.h"
#include "vehicles/boat.h"
#include "vehicles/car.h"
#include "vehicles/helicopter.h"
#include "vehicles/tank.h"
#include "vehicles/vehicle_test.h"
#include "vehicles/water_level.h"

namespace anvil {
namespace {

using DrivingTest = VehicleTest;

TEST_F(DrivingTest, CarsAccelerateTakeASlalomUprightAndBrakeBeforeTheyReverse) {
    StartBattle();
    // 160 m apart, so that the first car, left standing after its run, is not in the way of the
    // second.
    for (const auto& [kind, x] : {std::pair(VehicleKind::Jeep, -80.0f), std::pair(VehicleKind::Quadbike, 80.0f)}) {
        Car& car = Place<Car>(kind, {x, 0, -180});
        ScriptedController& driver = Board(car);
        driver.driveInput = {0, 1};
        RunSeconds(6);
        EXPECT_GT(car.LocalVelocity().z, 16);
        EXPECT_NEAR(PositionOf(car).x, x, 1);
        EXPECT_NEAR(car.audio->pitch, 1.1f, 1e-3f);

        driver.driveInput = {1, 1};
        EXPECT_LT(WorstTilt(car, 1), 12);
        EXPECT_GT(YawOf(car), 25);
        EXPECT_EQ(car.steerAngle, car.maxSteer);
        // After the second of full right lock above come two seconds to the left and one to the
        // right again. The sideways part of the speed shows a spin that the tilt would miss.
        for (const float steering : {-1.0f, -1.0f, 1.0f}) {
            driver.driveInput = {steering, 1};
            EXPECT_LT(WorstTilt(car, 1), 12);
            EXPECT_LT(std::abs(car.LocalVelocity().x), 4) << "it must not spin out";
        }

        driver.driveInput = {0, -1};
        RunFrames(2);
        // Full reverse while still rolling forwards must brake at first; the car has 3.5 s to stop
        // and pick up speed backwards.
        EXPECT_EQ(car.wheels[0].collider->brakeTorque, Car::BRAKE_TORQUE);
        EXPECT_TRUE(RunUntil([&] { return car.LocalVelocity().z < -3; }, 3.5f));

        driver.actor->LeaveSeat(true);
        RunSeconds(3);
        EXPECT_TRUE(car.IsStill());
        EXPECT_FALSE(car.audio->IsPlaying());
    }
}

TEST_F(DrivingTest, LandVehiclesHoldOnASlopeParkedOrMannedAndCanClimbIt) {
    constexpr float SLOPE = 22;
    StartBattle({.build = [] { AddSlope({0, 20, 0}, SLOPE); }});
    float x = -20;
    for (const VehicleKind kind : {VehicleKind::Jeep, VehicleKind::Quadbike, VehicleKind::Tank}) {
        // x becomes -10, 0 and 10 in turn, and the pitch matches the slope, so each vehicle starts
        // flat on its wheels or tracks.
        Vehicle& vehicle = Place(kind, {x += 10, 20, 0}, {-SLOPE, 0, 0});
        SCOPED_TRACE(vehicle.Object().name);
        RunSeconds(1);
        // Taken after a second of settling. From here the vehicle stands 3 s empty and 3 s with an
        // idle driver, and may creep 5 cm over both together.
        const Vector3 parked = PositionOf(vehicle);
        RunSeconds(3);
        ScriptedController& driver = Board(vehicle);
        RunSeconds(3);
        EXPECT_TRUE(IsNear(PositionOf(vehicle), parked, 0.05f));
        driver.driveInput = {0, 0.8f};
        if (kind == VehicleKind::Tank) driver.driveInput.y = 1;
        RunSeconds(3);
        EXPECT_GT(PositionOf(vehicle).z - parked.z, 3);
        driver.actor->LeaveSeat(true);
    }
}

TEST_F(DrivingTest, ACarReachesOnlyWhatLiesOutsideItsTurningCircles) {
    StartBattle();
    Car& car = Place<Car>(VehicleKind::Jeep);
    // Nearness does not decide it: straight to the side, 3.9 and 12 can be reached while 8,
    // between them, cannot.
    car.turningRadius = 5;
    EXPECT_TRUE(car.CanTurnTowards({3.9f, 0, 0}));
    EXPECT_FALSE(car.CanTurnTowards({8, 0, 0}));
    EXPECT_TRUE(car.CanTurnTowards({12, 0, 0}));
    EXPECT_TRUE(car.CanTurnTowards({0, 0, 5}));
}

TEST_F(DrivingTest, ATankTurnsOnTheSpotAndUnderWayWithItsTracksRunning) {
    StartBattle();
    Tank& tank = Place<Tank>(VehicleKind::Tank);
    EXPECT_NEAR(tank.tracksLeft->LocalPosition().y, Tank::DEFAULT_TRACK_HEIGHT, 0.03f);
    ScriptedController& driver = Board(tank);
    driver.driveInput = {1, 0};
    RunSeconds(2);
    EXPECT_NEAR(YawOf(tank), 100, 30);
    EXPECT_LT(PositionOf(tank).Length(), 0.5f);
    // On the spot the tracks run against each other, so their texture offsets grow in opposite
    // directions.
    EXPECT_GT(tank.trackOffsetLeft->material->mainTextureOffset.x, 1);
    EXPECT_LT(tank.trackOffsetRight->material->mainTextureOffset.x, -1);

    driver.driveInput = {0, 1};
    RunSeconds(6);
    EXPECT_NEAR(tank.LocalVelocity().z, 10, 1.5f);
    const float heading = YawOf(tank);
    driver.driveInput = {-1, 1};
    RunSeconds(2);
    // DeltaAngle gives the signed shorter way round, so the result holds even when the yaw passes
    // from 0 to 360.
    EXPECT_LT(DeltaAngle(heading, YawOf(tank)), -35);
    driver.driveInput = {};
    RunSeconds(3);
    EXPECT_TRUE(tank.IsStill());
}

TEST_F(DrivingTest, AHelicopterTakesOffHoversFliesAndLandsUnharmed) {
    StartBattle();
    Helicopter& helicopter = Place<Helicopter>(VehicleKind::Helicopter, {0, 0, -100});
    EXPECT_FALSE(helicopter.isAirborne);
    EXPECT_TRUE(helicopter.ShouldBeAvoided());
    ScriptedController& pilot = Board(helicopter);
    // Boarding spins the rotor up, but without input it must not lift the helicopter off.
    RunSeconds(4);
    EXPECT_TRUE(helicopter.blurredRotor->IsEnabled());
    EXPECT_FALSE(helicopter.solidRotor->IsEnabled());
    EXPECT_TRUE(IsNear(PositionOf(helicopter), {0, 0.4f, -100}, 0.15f));

    // Holds a height, and pitches to reach a forward speed.
    const auto fly = [&](float height, float speed, float seconds) {
        RunUntil(
            [&] {
                // The height still missing serves as the wanted climb rate, within limits: 20 m
                // short asks for 8 m/s, 2 m short for 2. The input is the difference from the
                // actual rate, so it fades as the height is reached.
                const float climb = Clamp(height - PositionOf(helicopter).y, -2.5f, 8);
                // From rest with 25 m/s wanted this is 25 * 4 - 3 = 97, cut to 25 degrees; at the
                // wanted speed -3 remains.
                const float pitch = Clamp((speed - helicopter.Velocity().z) * 4 - 3, -25, 25);
                pilot.helicopterInput = {0, climb - helicopter.Velocity().y, 0,
                                         DeltaAngle(helicopter.Object().EulerAngles().x, pitch) * 0.04f};
                // Never satisfied, so RunUntil spends all the seconds and the input is worked out
                // afresh at each check.
                return false;
            },
            seconds);
    };
    fly(20, 0, 8);
    EXPECT_TRUE(helicopter.isAirborne);
    EXPECT_NEAR(PositionOf(helicopter).y, 20, 0.5f);
    EXPECT_LT(helicopter.Velocity().Length(), 0.5f);
    fly(20, 25, 7);
    EXPECT_GT(helicopter.Velocity().z, 18);
    fly(20, 0, 8);
    // A target below the ground keeps a descent in demand right down to touchdown. At no more than
    // 2.5 m/s, the 20 m take at least 8 of the 11 s.
    fly(-1, 0, 11);
    EXPECT_FALSE(helicopter.isAirborne);
    EXPECT_LT(TiltOf(helicopter), 5);
    EXPECT_EQ(helicopter.health, helicopter.maxHealth);
}

TEST_F(DrivingTest, AHelicopterSuffersUpsideDownAndOnceBurningFallsAndDiesInTheCrash) {
    StartBattle();
    // High enough that a second's fall ends far above the ground, so the 30 points lost come from
    // being upside down and not from an impact.
    Helicopter& helicopter = Place<Helicopter>(VehicleKind::Helicopter, {0, 150, 0}, {0, 0, 180});
    Board(helicopter);
    RunSeconds(1);
    EXPECT_NEAR(helicopter.health, helicopter.maxHealth - 30, 2);
    helicopter.Object().SetPose({0, 40, 0}, {});
    helicopter.rigidbody->SetVelocity({});
    helicopter.Damage(helicopter.maxHealth);
    ASSERT_TRUE(RunUntil([&] { return helicopter.dead; }, 6));
    // Being this low at the moment of death shows that the crash killed it; a fire that ran its
    // course on the way down would leave it higher.
    EXPECT_LT(PositionOf(helicopter).y, 2);
    EXPECT_FALSE(helicopter.rotor->IsActive());
}

TEST_F(DrivingTest, ABoatFloatsDrivesAndSteersOnlyInWater) {
    constexpr float SURFACE = 5;
    StartBattle();
    // Without a WaterLevel in the scene no depth counts as water.
    EXPECT_FALSE(WaterLevel::InWater({0, -100, 0}));
    Boat& boat = Place<Boat>(VehicleKind::Boat, {0, 0.2f, 0});
    ScriptedController& driver = Board(boat);
    driver.driveInput = {0, 1};
    RunSeconds(2);
    EXPECT_TRUE(boat.IsStill());

    driver.driveInput = {};
    SceneObject::Create("Water", {0, SURFACE, 0}).Add<WaterLevel>();
    // Moved onto the new surface together with the water's creation and with the throttle
    // released, so that floating is tested apart from driving.
    boat.Object().SetPosition({0, SURFACE + 0.2f, 0});
    EXPECT_EQ(WaterLevel::Depth({0, SURFACE - 2, 0}), 2);
    RunSeconds(7);
    EXPECT_TRUE(boat.inWater);
    EXPECT_NEAR(PositionOf(boat).y, SURFACE, 0.1f);
    EXPECT_TRUE(boat.IsStill());

    driver.driveInput = {0, 1};
    RunSeconds(5);
    EXPECT_GT(boat.LocalVelocity().z, 12);
    EXPECT_EQ(boat.audioPitch, 2);
    driver.driveInput = {1, 1};
    EXPECT_LT(WorstTilt(boat, 2), 15);
    EXPECT_NEAR(YawOf(boat), 85, 25);
    EXPECT_TRUE(driver.actor->IsSeated());
    // In the turn she must still go mainly where her bow points, with less than half as much speed
    // sideways as forwards.
    EXPECT_GT(boat.LocalVelocity().z, 2 * std::abs(boat.LocalVelocity().x));
}

TEST_F(DrivingTest, AnEmptyBoatStaysInTheShallowsOnASlopingBedAndSailsAgainWithADriver) {
    constexpr float SURFACE = 3;
    constexpr float SLOPE = 20;
    // The bed rises towards +z, out of the sea, as steep as where the harbours drop off. The boat starts in 3 m of
    // water and runs in to wading depth.
    constexpr float BED_DEPTH = 1.5f;
    StartBattle({.build = [] {
        SceneObject::Create("Sea", {0, SURFACE, 0}).Add<WaterLevel>();
        AddSlope({0, SURFACE - BED_DEPTH, 0}, SLOPE, 200);
    }});
    // At z = -4 the bed lies 4 * tan(20°), about 1.5 m, deeper than at the origin, which adds up
    // to the 3 m of water. The yaw brings her in at an angle to the slope.
    Boat& boat = Place<Boat>(VehicleKind::Boat, {0, SURFACE, -4}, {0, 30, 0});
    std::vector<Actor*> crew;
    for (std::size_t seat = 0; seat < boat.seats.size(); ++seat)
        crew.push_back(Board(boat, static_cast<int>(seat)).actor);
    // Run in up the beach, as a squad lands.
    ScriptOf(*crew[0]).driveInput = {0, 0.35f};
    RunSeconds(2);
    ScriptOf(*crew[0]).driveInput = {};
    RunSeconds(5);
    const Vector3 landed = PositionOf(boat);
    // A precondition for the rest: if she had not reached the shallows, staying in place would
    // prove nothing about them.
    ASSERT_LT(WaterLevel::Sound(landed).depth, AiConstants::BOAT_LANDING_DEPTH);

    for (Actor* soldier : crew) soldier->LeaveSeat(false);
    RunSeconds(60);
    const Vector3 left = PositionOf(boat);
    // Compared on the ground plane, so that bobbing up and down does not count as sliding.
    EXPECT_LT(Distance(Extensions::ToGround(left), Extensions::ToGround(landed)), 0.5f) << "she slid off";
    EXPECT_LT(WaterLevel::Sound(left).depth, AiConstants::BOAT_LANDING_DEPTH);
    EXPECT_TRUE(boat.IsStill());

    // At the helm again, she backs off the beach into deeper water.
    Board(boat).driveInput = {0, -1};
    RunSeconds(4);
    EXPECT_GT(Distance(PositionOf(boat), left), 3);
    EXPECT_GT(WaterLevel::Sound(PositionOf(boat)).depth, WaterLevel::Sound(left).depth + 0.3f);
}

TEST_F(DrivingTest, ABoatDrivenAtAPierIsStoppedByItsPilesShortOfTheDeck) {
    constexpr float SURFACE = 5;
    // As the harbour's: the deck stands higher above the water than the boat, on piles.
    constexpr float DECK_HEIGHT = 2.4f;
    StartBattle({.build = [] {
        SceneObject::Create("Sea", {0, SURFACE, 0}).Add<WaterLevel>();
        SceneObject& pier = SceneObject::Create("Pier", {0, SURFACE + DECK_HEIGHT, 0});
        // Colliders from the prop's own boxes, so the boat meets the same piles and deck as the
        // prop describes.
        for (const Prop::Box& box : props::Pier(36).boxes) pier.Add<BoxCollider>(box.size, box.center);
    }});
    // Broadside on, at full throttle from 25 m off.
    Boat& boat = Place<Boat>(VehicleKind::Boat, {-25, SURFACE, 18}, {0, 90, 0});
    Board(boat).driveInput = {0, 1};
    float fastest = 0;
    float farthest = -INFINITE;
    // The condition just records extremes and never holds, so the full 6 s pass. The top speed
    // proves that she arrived fast, and the farthest x that her centre did not cross the pier's
    // line at 0, even briefly.
    RunUntil(
        [&] {
            fastest = Max(fastest, boat.Velocity().Length());
            farthest = Max(farthest, PositionOf(boat).x);
            return false;
        },
        6);
    EXPECT_GT(fastest, 8) << "she hit the piles at speed";
    EXPECT_LT(farthest, 0) << "she passed under the deck";
    EXPECT_LT(boat.Velocity().Length(), 2);
}

}  // namespace
}  // namespace anvil
