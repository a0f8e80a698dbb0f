#pragma once

#include <string_view>

#include "net/room/msg_stream.h"

namespace anvil {

class BattleServer;

/// What the dispatcher does with each command of the room server. A record that names an id which
/// this client does not know is read and skipped; the rest of its message still counts.
namespace MessageHandlers {

// The room and its soldiers (soldier_messages.cpp).

void JoinRoom(BattleServer& client, MsgStream& msg);
void NewPlayerEnter(BattleServer& client, MsgStream& msg);
void PlayerLeave(BattleServer& client, MsgStream& msg);
void PlayerStatus(BattleServer& client, MsgStream& msg);
void TakeDamage(BattleServer& client, MsgStream& msg);
void RespawnPlayer(BattleServer& client, MsgStream& msg);
/// The room holds the round while players gather or the map loads.
void RoomWaits(BattleServer& client, MsgStream& msg);
void GrenadeExplode(BattleServer& client, MsgStream& msg);
void CustomExplode(BattleServer& client, MsgStream& msg);

// The score, capture points and thrown objects (field_messages.cpp).

void Score(BattleServer& client, MsgStream& msg);
void CapturePointIds(BattleServer& client, MsgStream& msg);
void Capture(BattleServer& client, MsgStream& msg);
void SceneObjects(BattleServer& client, MsgStream& msg);

// Vehicles (vehicle_messages.cpp).

void VehicleSpawnerIds(BattleServer& client, MsgStream& msg);
void SpawnVehicles(BattleServer& client, MsgStream& msg);
void VehicleStatus(BattleServer& client, MsgStream& msg);
void VehicleOperation(BattleServer& client, MsgStream& msg);

/// Finite, and small enough for distances to be computed from it and bodies to be put there.
bool IsUsable(Vector3 value);
bool IsTeam(int team);
/// Answers `isSound`, and logs that a record of `command` is skipped when it is not. `command` is a literal.
bool Check(BattleServer& client, bool isSound, std::string_view command);

}  // namespace MessageHandlers
}  // namespace anvil
