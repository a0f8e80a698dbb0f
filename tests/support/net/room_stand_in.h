#pragma once

#include <array>
#include <chrono>
#include <map>
#include <optional>
#include <vector>

#include "support/net/room_wire.h"

namespace anvil {

/// A room server with just enough rules to carry a battle. Players join alternate teams, and their
/// room id is their client number plus 1. It believes every report; a death scores a point for the
/// other team, and a lone team within a capture point takes it.
class RoomStandIn {
public:
    struct Rules {
        /// Every point is announced as neutral, so that both teams spawn at the same one.
        bool startNeutral = false;
        bool capturesByPresence = true;
    };

    struct Point {
        Vector3 position;
        int owner = -1;
    };

    struct Spawner {
        int kind = 0;
        Vector3 position;
    };

    RoomStandIn() : RoomStandIn(Rules()) {}
    explicit RoomStandIn(Rules rules);

    int Port() const { return wire.Server().Port(); }
    RoomWire& Wire() { return wire; }

    /// As the first client uploaded them; their ids count from 1, and a vehicle has its spawner's.
    std::vector<Point> Points() const;
    std::vector<Spawner> Spawners() const;

    /// From now on the dead come back, at the spawn point of that index.
    void RespawnAt(int spawnPointIndex);
    void HoldRespawns();
    void SetCapturesByPresence(bool on);
    /// Seats a player as if he had asked, wherever he is.
    void Seat(int playerId, int vehicleId, int seat);
    void DeclareWinner(int team);

private:
    using Clock = std::chrono::steady_clock;

    struct Player {
        int team = 0;
        int health = 0;
        Clock::time_point diedAt;
        Vector3 position;
        int vehicle = 0;
        int seat = 0;
        /// It knows the ids of the capture points.
        bool isReady = false;
    };

    struct TurretPose {
        Quaternion mount;
        Quaternion barrel;
    };

    void OnMessage(int id, MsgStream& msg);
    void OnTick();
    void Join(int id, MsgStream& msg);
    void Leave(int id);
    void TakePoints(int id, MsgStream& msg);
    void TakeSpawners(int id, MsgStream& msg);
    void RelayStatus(int id, MsgStream& msg);
    void Hit(int attacker, MsgStream& msg);
    void Throw(MsgStream& msg);
    void ExplodeGrenade(MsgStream& msg);
    void Explode(int attacker, MsgStream& msg);
    void RelayVehicleStatus(int id, MsgStream& msg);
    void OperateVehicle(int id, MsgStream& msg);
    void UpdateCaptures();

    int Wound(int id, float damage);
    MsgStream CaptureStatus() const;
    void SendSeats(int vehicle);
    void SendScore(std::optional<int> winner);
    /// To every player but `except`.
    void SendAll(const MsgStream& msg, int except = 0, NetTransferrType channel = NetTransferrType::Tcp);
    void SendTo(int id, const MsgStream& msg) { wire.Send(id - 1, msg); }

    Rules rules;
    std::map<int, Player> players;
    std::vector<Point> points;
    std::vector<Spawner> spawners;
    std::map<int, TurretPose> turrets;
    std::array<int, 2> score{};
    std::optional<int> respawnIndex;
    int lastObjectId = 0;
    /// Last, so that its thread ends before the rest goes.
    RoomWire wire;
};

}  // namespace anvil
