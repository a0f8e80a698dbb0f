#pragma once

#include "net/room/battle_server.h"
#include "net/sync/syncable_player.h"
#include "net/sync/syncable_vehicle.h"
#include "support/battle_test.h"
#include "support/net/room_wire.h"

namespace anvil {

/// A network battle on the test field, against a room that the test scripts. The local player has
/// room id 5 and is blue; player 2 is red. A tank, a jeep, a helicopter and a boat have a spawner each.
class OnlineBattle : public BattleTest {
protected:
    static constexpr int ME = 5;
    static constexpr int FOE = 2;
    /// The ids of the spawners, and of their vehicles.
    static constexpr int TANK = 1;
    static constexpr int JEEP = 2;
    static constexpr int HELICOPTER = 3;

    OnlineBattle();
    /// The game quits while it is connected.
    ~OnlineBattle() override { engine.reset(); }

    /// Loads the battle, whose client dials `port` at `ip`.
    void Enter(int port, const std::string& ip = "127.0.0.1");
    /// Enters the scripted room, is admitted, opens the side channel, and has both soldiers spawn.
    void JoinAndSpawn();
    /// For a test that lets game time pass faster than an echo can come.
    static void StopPingWatchdog() { BattleServer::ins->StopAllRoutines(); }
    SyncableVehicle& SpawnVehicle(int id);
    void SeatList(int vehicle, const std::vector<std::pair<int, int>>& seats);

    static MsgStream Command(CustomMsgType type) { return MsgStream::Create(type); }
    /// Applies a message at once, as if it had just been received.
    static void Apply(const MsgStream& msg);
    /// The fields of the newest such command, once the client has sent `count` of them.
    MsgStream Sent(CustomMsgType type, NetTransferrType channel = NetTransferrType::Tcp, std::size_t count = 1);
    static std::string Hex(const MsgStream& msg) { return ToHex(RoomWire::PayloadOf(msg)); }

    static Actor& Soldier(int id) { return *BattleServer::ins->GetSyncablePlayer(id)->Soldier(); }
    static bool ShowsNetworkError();

    RoomWire room;
};

}  // namespace anvil
