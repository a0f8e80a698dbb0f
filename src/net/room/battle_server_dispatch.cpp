/*
 * Routes each received message to the code that applies it, and holds the checks that handlers
 * share for values sent by the room. ProcessMsg looks a custom command up in a table of types and
 * handlers, and a handler reads its fields from the stream in the order they were written. A new
 * command needs a row in that table, or it is ignored silently.
 */
#include <algorithm>

#include "engine/platform/log.h"
#include "foundation/color_scheme.h"
#include "net/room/battle_server.h"
#include "net/room/message_handlers.h"

namespace anvil {
namespace {

using namespace MessageHandlers;

/// Metres: a hundred times the largest map.
constexpr float MAX_COORDINATE = 100000;

// The first two fields are read into locals because C++ leaves the order of evaluating arguments
// open; three reads inside the call could swap them.
void UdpInfo(BattleServer& client, MsgStream& msg) {
    const int sessionId = msg.Int();
    const int token = msg.Int();
    client.CheckUdpServer(sessionId, token, msg.Int());
}

struct Command {
    CustomMsgType type;
    void (*handle)(BattleServer&, MsgStream&);
};

/// Every other command is dropped without a word.
constexpr Command COMMANDS[] = {
    {CustomMsgType::join_room, JoinRoom},
    {CustomMsgType::new_player_enter, NewPlayerEnter},
    {CustomMsgType::player_leave, PlayerLeave},
    {CustomMsgType::udp_info, UdpInfo},
    {CustomMsgType::player_status, PlayerStatus},
    {CustomMsgType::send_take_damage, TakeDamage},
    {CustomMsgType::respawn_player, RespawnPlayer},
    {CustomMsgType::game_load_map_waiting, RoomWaits},
    {CustomMsgType::game_preloading_map, RoomWaits},
    {CustomMsgType::game_state_preloading, RoomWaits},
    {CustomMsgType::sync_score, Score},
    {CustomMsgType::upload_capturepoint, CapturePointIds},
    {CustomMsgType::sync_capture, Capture},
    {CustomMsgType::upload_vehiclespawnner, VehicleSpawnerIds},
    {CustomMsgType::sync_vehicle_status, VehicleStatus},
    {CustomMsgType::spawn_vehicle, SpawnVehicles},
    {CustomMsgType::sync_sceneobject, SceneObjects},
    {CustomMsgType::grendade_explode, GrenadeExplode},
    {CustomMsgType::vehicle_opt, VehicleOperation},
    {CustomMsgType::explode_custom, CustomExplode},
};

/// Messages of the earlier set that a server may still send.
constexpr MsgType IGNORED_TYPES[] = {MsgType::UPDATE_TRANSFORM, MsgType::UPDATE_PLAYER_STATUS, MsgType::GAME_CHANGE_MAP,
                                     MsgType::GAME_INIT_INFO, MsgType::GAME_MAP_CUSTOM_CMD};

}  // namespace

// The loop does not stop at a match, so a type listed twice would have both handlers run on the
// same stream, the second after the first has read from it.
void BattleServer::ProcessMsg(MsgStream& msg) {
    if (msg.Type() == MsgType::CUSTOM_CMD) {
        for (const Command& command : COMMANDS) {
            if (command.type == msg.CustomType()) command.handle(*this, msg);
        }
    } else if (std::count(std::begin(IGNORED_TYPES), std::end(IGNORED_TYPES), msg.Type()) == 0) {
        Complaints("parse type").Error("parse type:{}", ToString(msg.Type()));
    }
}

// Written as "at most" so that NaN fails as well, since every comparison with it is false. An
// infinite coordinate, or one whose square overflows to infinity, fails too.
bool MessageHandlers::IsUsable(Vector3 value) {
    return value.LengthSquared() <= Square(MAX_COORDINATE);
}

bool MessageHandlers::IsTeam(int team) {
    return team == TEAM_BLUE || team == TEAM_RED;
}

// Hands isSound back, so that a handler can log and decide in one condition. The command doubles
// as the key of the log throttle and must therefore outlive the client, as a literal does.
bool MessageHandlers::Check(BattleServer& client, bool isSound, std::string_view command) {
    if (!isSound) {
        client.Complaints(command).Warning("Skipped a {} record of the room server: it holds an impossible value",
                                           command);
    }
    return isSound;
}

}  // namespace anvil
