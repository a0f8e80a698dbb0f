/*
 * Gives the vehicle tests their common ground: placing a vehicle, putting a scripted soldier in a
 * seat, and measuring position, yaw and tilt. Place runs a second of game time before it returns,
 * so tests get a vehicle that has had time to settle.
 */
#pragma once

#include "content/vehicles/vehicles.h"
#include "engine/physics/rigidbody.h"
#include "support/battle_test.h"
#include "vehicles/seat.h"
#include "vehicles/vehicle.h"

namespace anvil {

/// The game's own vehicles, crewed by scripted soldiers.
class VehicleTest : public BattleTest {
protected:
    template <class Kind = Vehicle>
    Kind& Place(VehicleKind kind, Vector3 position = {}, Vector3 angles = {}) {
        // The vehicle is created slightly above the given point and drops onto its wheels or
        // skids, instead of starting inside the ground.
        const float height = kind == VehicleKind::Helicopter ? 0.45f : 0.05f;
        SceneObject& object =
            VehicleTemplate(kind).Instantiate(position + Vector3::UP * height, Quaternion::Euler(angles));
        RunSeconds(1);
        return object.Require<Kind>();
    }

    // Spawns a new soldier on each call and returns the controller through which the test steers
    // him. The seat must exist and be free.
    ScriptedController& Board(Vehicle& vehicle, int seat = 0, int team = TEAM_BLUE) {
        Actor& soldier = SpawnSoldier(team, BLUE_HOME, {"RK-44"});
        EXPECT_TRUE(soldier.EnterSeat(vehicle.seats.at(seat)));
        return ScriptOf(soldier);
    }

    /// A slab whose top passes through `point` and rises towards +z.
    static void AddSlope(Vector3 point, float degrees, float size = 60) {
        const Quaternion tilt = Quaternion::Euler(-degrees, 0, 0);
        AddBlock(point + tilt * Vector3::DOWN, {size, 2, size}).SetRotation(tilt);
    }

    static Vector3 PositionOf(const Vehicle& vehicle) { return vehicle.Object().Position(); }
    // Brings the angle into the range around zero: 350 degrees reads as -10.
    static float YawOf(const Vehicle& vehicle) { return DeltaAngle(0, vehicle.Object().EulerAngles().y); }
    /// Degrees from upright.
    static float TiltOf(const Vehicle& vehicle) { return Angle(vehicle.Object().Up(), Vector3::UP); }

    /// Runs on, and answers the greatest tilt meanwhile.
    float WorstTilt(const Vehicle& vehicle, float seconds) {
        // Passing 90 degrees ends the run early, so a vehicle that has rolled over does not use up
        // the remaining time.
        float worst = 0;
        RunUntil([&] { return (worst = Max(worst, TiltOf(vehicle))) > 90; }, seconds);
        return worst;
    }
};

}  // namespace anvil
