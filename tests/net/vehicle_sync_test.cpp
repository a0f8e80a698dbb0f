/*
 * Plays the server against an online client: hand-built messages are applied, seat lists decide
 * whether this client simulates a vehicle or copies it, and what the client sends is read back.
 * Each test spawns its vehicle first and then seats players, because seat lists and status records
 * address vehicles by id. A player's own request leaves the seats as they are until a seat list
 * arrives.
 */
#include <gmock/gmock.h>

#include "engine/physics/rigidbody.h"
#include "net/online_battle.h"
#include "player/fps_actor_controller.h"
#include "support/engine/fingers.h"
#include "vehicles/mounted_turret.h"
#include "vehicles/seat.h"
#include "vehicles/tank_turret.h"
#include "vehicles/vehicle.h"
#include "weapons/projectile.h"

namespace anvil {
namespace {

using Type = CustomMsgType;
constexpr NetTransferrType UDP = NetTransferrType::Udp;

class VehicleSyncTest : public OnlineBattle {
protected:
    VehicleSyncTest() {
        JoinAndSpawn();
        StopPingWatchdog();
    }

    // Writes the head that tank and car records share and returns the same stream, so the caller
    // can append the tail. A tank's tail is three short angles, a short float and two rotations; a
    // car has none.
    static MsgStream& AddStatus(MsgStream& msg, int id, Vector3 position, Quaternion rotation, int kind) {
        return msg.WriteInt16(id).WriteXyz(position).WriteXyzw(rotation).WriteByte(kind);
    }

    static void TankStatus(Vector3 position, Vector3 towerAngles, Quaternion secondTurret = {}) {
        MsgStream msg = Command(Type::sync_vehicle_status);
        // The leading byte is the number of records that follow.
        AddStatus(msg.WriteByte(1), TANK, position, {}, SyncableVehicle::KIND_TANK);
        Apply(msg.WriteShortXyz(towerAngles).WriteShortFloat(0).WriteXyzw(secondTurret).WriteXyzw({}));
    }

    // Looks at both the flag and the body: control without a body that moves by physics, or the
    // reverse, would not count as simulated.
    static bool IsSimulated(const SyncableVehicle& sync) {
        return sync.HasLocalControl && !sync.vehicle->rigidbody->IsKinematic();
    }
};

TEST_F(VehicleSyncTest, ControlFollowsTheDriversSeat) {
    SyncableVehicle& jeep = SpawnVehicle(JEEP);
    EXPECT_FALSE(IsSimulated(jeep));

    // Entries are {player, seat}. Seat 0 is the driver's, so it is the entry for ME that hands
    // over control.
    SeatList(JEEP, {{9, 2}, {ME, 0}, {FOE, 1}});
    EXPECT_TRUE(IsSimulated(jeep));
    EXPECT_EQ(Soldier(FOE).seat.Get(), jeep.vehicle->seats[1].Get());

    // Three lists that cannot be carried out as written: a player named twice, a seat number of
    // 200, and vehicle 99, which was never spawned. Both soldiers must still be seated afterwards.
    SeatList(JEEP, {{FOE, 0}, {FOE, 0}});
    ExpectError("twice");
    SeatList(JEEP, {{ME, 0}, {FOE, 200}});
    SeatList(99, {});
    EXPECT_TRUE(Soldier(ME).IsSeated() && Soldier(FOE).IsSeated());
    EXPECT_EQ(log.Count("can not find vehicle "), 1);

    // An empty list clears the seats but not the control, so the jeep does not stand without a
    // simulating client until somebody else takes seat 0.
    SeatList(JEEP, {});
    EXPECT_TRUE(jeep.vehicle->IsEmpty());
    EXPECT_TRUE(IsSimulated(jeep)) << "the last driver's client goes on";
    SeatList(JEEP, {{FOE, 0}});
    EXPECT_FALSE(IsSimulated(jeep));

    // At zero health this client simulates the jeep even though FOE sits in the driver's seat, and
    // yet it sends no status for the wreck.
    Apply(Command(Type::vehicle_opt).WriteByte(VehicleOptType::vehicle_health).WriteInt16(JEEP).WriteInt16(0));
    EXPECT_TRUE(IsSimulated(jeep));
    EXPECT_TRUE(RunUntil([] { return BattleServer::ins->vehivles.empty(); }, 40));
    EXPECT_THAT(room.Received(0, Type::sync_vehicle_status, UDP), testing::IsEmpty());
}

TEST_F(VehicleSyncTest, ASeatSwitchIsAskedForAndWaitsForTheSeatList) {
    SpawnVehicle(JEEP);
    SeatList(JEEP, {{ME, 0}, {FOE, 1}});
    Soldier(ME).SwitchSeat();
    EXPECT_EQ(Soldier(ME).seat->seatid, 0);
    // After the operation byte come the vehicle id, low byte first, and the wanted seat. Seat 1 is
    // taken by FOE, so the request names seat 2.
    EXPECT_THAT(Hex(Sent(Type::vehicle_opt)), testing::EndsWith("04 02 00 02"));
}

TEST_F(VehicleSyncTest, ACopyFollowsItsRecordsAndKeepsItsCrew) {
    SyncableVehicle& jeep = SpawnVehicle(JEEP);
    SeatList(JEEP, {{FOE, 0}});

    MsgStream msg = Command(Type::sync_vehicle_status);
    // Vehicle 99 does not exist, but its whole tank tail must still be read past. Otherwise the
    // jeep's record behind it would be read from the wrong offset.
    AddStatus(msg.WriteByte(4), 99, {}, {}, SyncableVehicle::KIND_TANK);
    msg.WriteShortXyz({1, 2, 3}).WriteShortFloat(4).WriteXyzw({}).WriteXyzw({});
    // The rotation is not of unit length. Normalised, it is a quarter turn about y, which is why
    // the jeep ends up facing right.
    AddStatus(msg, JEEP, {70, 0, 0}, {0, 3, 0, 3}, SyncableVehicle::KIND_CAR);
    // This position and the NaN rotation in the next record must both be dropped, or the jeep
    // would not come to rest at x = 70.
    AddStatus(msg, JEEP, {1e20f, 0, 0}, {}, SyncableVehicle::KIND_CAR);
    Apply(AddStatus(msg, JEEP, {}, {NAN, 0, 0, 1}, SyncableVehicle::KIND_CAR));
    RunFrames();
    // The first frame closes a fifth of the gap: from 64 towards 70 that is 6 / 5, giving 65.2.
    EXPECT_NEAR(jeep.Object().Position().x, 64 + 6.0f / 5, 0.01f);
    RunSeconds(2);
    EXPECT_TRUE(IsNear(jeep.Object().Position(), {70, 0, 0}, 0.01f));
    EXPECT_TRUE(IsNear(jeep.Object().Forward(), Vector3::RIGHT, 0.01f));

    // A seated soldier's own position record must not pull him out of the vehicle.
    Apply(Command(Type::player_status).WriteByte(FOE).WriteXyz({85, 0, 0}));
    RunFrames();
    EXPECT_TRUE(IsNear(Soldier(FOE).Position(), jeep.Object().Position(), 2));
    Watch({73, 2.5f, 4}, {70, 1, 0});
    Screenshot("remote_driver");
}

TEST_F(VehicleSyncTest, ATanksCopyTakesItsTurretsAlongAndReplaysShots) {
    SyncableVehicle& tank = SpawnVehicle(TANK);
    SeatList(TANK, {{FOE, 0}});
    const SceneObject& muzzle = *tank.vehicle->tankMainTurrent->configuration.muzzle;

    TankStatus({-60, 0, 20}, {0, 0, 90});
    RunSeconds(4);
    EXPECT_TRUE(IsNear(muzzle.Position(), {-60, 2, 20}, 6));
    // A quarter turn lays the barrel along the x axis; the check leaves open which way.
    EXPECT_NEAR(std::abs(muzzle.Forward().x), 1, 0.02f);

    // The same shot is sent for both weapons, but only one projectile may appear. It starts at the
    // position in the message, far from the tank's own muzzle.
    for (const int weapon : {SyncableVehicle::HELICOPTER_GUN, SyncableVehicle::TANK_GUN}) {
        MsgStream shot = Command(Type::vehicle_opt);
        shot.WriteByte(VehicleOptType::main_gun_shot).WriteInt16(TANK).WriteByte(weapon).WriteInt32(1);
        Apply(shot.WriteXyz({0, 50, 0}).WriteXyzw({}).WriteXyz(Vector3::FORWARD));
    }
    ASSERT_THAT(Scenes::FindAll<Projectile>(), testing::SizeIs(1));
    EXPECT_TRUE(IsNear(Scenes::Find<Projectile>()->Object().Position(), {0, 50, 0}));
}

TEST_F(VehicleSyncTest, TheDriverReportsMovesAndCrashes) {
    SyncableVehicle& tank = SpawnVehicle(TANK);
    SeatList(TANK, {{ME, 0}});
    // The tower's turn goes between -180 and 180, which a short float holds.
    const struct { float turn, sent; } towers[] = {{340, -20}, {200, -160}, {90, 90}};
    for (std::size_t i = 0; i < std::size(towers); ++i) {
        SCOPED_TRACE(towers[i].turn);
        tank.vehicle->tankMainTurrent->SyncRotation({0, 0, towers[i].turn}, 5);
        // Moves up and down in turn, so that each round has a change to report while the tank
        // stays near its starting place.
        tank.Object().Move({0, i % 2 == 0 ? 0.5f : -0.5f, 0});

        // Fields are consumed in the order they were written, so these reads must keep their
        // order. Unlike the server's message there is no count in front, and the record ends after
        // the short float, without turret rotations.
        MsgStream status = Sent(Type::sync_vehicle_status, UDP, i + 1);
        EXPECT_EQ(status.Short(), TANK);
        EXPECT_TRUE(IsNear(status.Xyz(), {32, 0, 0}, 1));
        EXPECT_LT(Angle(status.Xyzw(), Quaternion::IDENTITY), 10);
        EXPECT_EQ(status.Byte(), 2);
        EXPECT_TRUE(IsNear(status.ShortXyz(), {0, 0, towers[i].sent}, 0.02f));
        EXPECT_EQ(status.ShortFloat(), 5);
        EXPECT_FALSE(status.stream.Readable(1));
    }

    // A status from the server must not move a tank that this client drives.
    TankStatus({-60, 0, 20}, {});
    EXPECT_TRUE(IsNear(tank.Object().Position(), {32, 0, 0}, 1));

    // Damage of 0 sends nothing, so the message for 300, seen as 2c 01 with the low byte first, is
    // the only one.
    tank.SendTakeDamage(0);
    tank.SendTakeDamage(300);
    EXPECT_EQ(Hex(Sent(Type::vehicle_opt)), "01 07 29 06 01 00 2c 01 2d 01 00 f0");
    EXPECT_THAT(room.Received(0, Type::vehicle_opt), testing::SizeIs(1));
}

TEST_F(VehicleSyncTest, SeatsAreAskedForAndTakenOnlyOnTheServersWord) {
    SyncableVehicle& jeep = SpawnVehicle(JEEP);
    SeatList(JEEP, {{FOE, 0}});
    FpsActorController& player = *FpsActorController::instance;
    // Stands the player 2.8 short of seat 1, against his facing direction, so that he looks
    // straight at it.
    player.Object().SetPosition(jeep.vehicle->seats[1]->Object().Position().WithY(1) - player.FacingDirection() * 2.8f);
    RunSeconds(0.5f);

    Tap(*engine, "Vehicle Button");
    EXPECT_EQ(Hex(Sent(Type::vehicle_opt)), "01 07 29 01 02 00 01");
    EXPECT_FALSE(Soldier(ME).IsSeated());

    SeatList(JEEP, {{FOE, 0}, {ME, 1}});
    RunSeconds(1.5f);
    Tap(*engine, "Seat Button");
    EXPECT_EQ(Hex(Sent(Type::vehicle_opt, NetTransferrType::Tcp, 2)), "01 07 29 04 02 00 02");
    Tap(*engine, "Vehicle Button");
    // Leaving carries no vehicle or seat, just the operation. The soldier keeps seat 1, since no
    // list has answered either request.
    EXPECT_EQ(Hex(Sent(Type::vehicle_opt, NetTransferrType::Tcp, 3)), "01 07 29 02");
    EXPECT_EQ(Soldier(ME).seat->seatid, 1);
}

TEST_F(VehicleSyncTest, TheSecondTurretFollowsItsGunnerWhoeverDrives) {
    SyncableVehicle& tank = SpawnVehicle(TANK);
    const SceneObject& turret = tank.vehicle->tankAnotherTurrent->Object();
    // The turn is applied on top of the turret's present local rotation, so the test does not
    // depend on how the turret is mounted.
    const Quaternion turned = turret.LocalRotation() * Quaternion::Euler(0, 0, 60);
    SeatList(TANK, {{ME, 0}, {FOE, 1}});
    TankStatus({}, {}, turned);
    RunSeconds(2);
    EXPECT_LT(Angle(turret.LocalRotation(), turned), 1);

    // Now ME is the gunner and nobody drives. The turret's pose goes out in a message of its own,
    // starting from where the copied rotation left it.
    SeatList(TANK, {{ME, 1}});
    MsgStream pose = Sent(Type::vehicle_opt, UDP);
    EXPECT_EQ(pose.Byte(), static_cast<int>(VehicleOptType::turret_rotation));
    EXPECT_EQ(pose.Short(), TANK);
    EXPECT_LT(Angle(pose.Xyzw(), turned), 1);
}

TEST_F(VehicleSyncTest, TheGunnersShotsGoOverTheSideChannel) {
    SyncableVehicle& helicopter = SpawnVehicle(HELICOPTER);
    SeatList(HELICOPTER, {{ME, 0}});
    RunSeconds(2);
    helicopter.vehicle->helicopterMainWeapon->Shoot(Vector3::FORWARD, true);

    const MsgStream shot = Sent(Type::vehicle_opt, UDP);
    EXPECT_THAT(Hex(shot), testing::StartsWith("01 07 29 08 03 00 01 01 00 00 00"));
    // 3 bytes of header, 8 for operation, vehicle, weapon and number (1 + 2 + 1 + 4), and 40 for
    // ten floats: position, rotation and direction.
    EXPECT_EQ(shot.stream.Length(), 3 + 8 + 40);
}

}  // namespace
}  // namespace anvil
