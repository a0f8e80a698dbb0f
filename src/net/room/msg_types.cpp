/*
 * Turns a MsgType into readable text. The names lie in an array in value order, so a type's
 * distance from MIN is its index, and the two values far above that run are tested separately.
 */
#include "net/room/msg_types.h"

namespace anvil {
namespace {

/// The names of the values from MsgType::MIN upward, which have no gaps.
constexpr const char* NAMES[] = {
    "MIN",
    "NONE",
    "CUSTOM_CMD",
    "MMSTREAM_TEST_MSG",
    "UPDATE_TRANSFORM",
    "UPDATE_PLAYER_STATUS",
    "PLAYER_ATTACK",
    "PLAYER_ATTACK_SHOOT",
    "PLAYER_TAKE_DAMAGE",
    "PLAYER_ADD_FORCE",
    "GAME_DESTROY_PIECE",
    "GAME_CHANGE_MAP",
    "GAME_START_GAME",
    "GAME_INIT_INFO",
    "GAME_PLAY_COUNT_DOWN",
    "PLAYER_CHANGE_TO_BOSS",
    "PLAYER_CHANGE_TO_BOSS_NORMAL",
    "GAME_MAP_TAKE_DAMAGE",
    "GAME_MAP_CUSTOM_CMD",
    "GAME_MAP_TRANSFORM",
    "GAME_SNAKE_NEW_TARGET",
    "GAME_SNAKE_SPAWN",
    "GAME_VOICE_MESSAGE",
    "GAME_SPAWN_OBJECT",
    "GAME_STATISTICS_SYNC",
    "GAME_PARKOUR_SYNC_STATUS",
    "GAME_PARKOUR_REACH_FINAL_POINT",
    "GAME_PARKOUR_PROCESS_RESULT",
    "GAME_PARKOUR_GAMERESTART",
    "GAME_JOIN_OR_CREATE_ROOM_SETTING_DONE_NORMAL",
    "GAME_JOIN_OR_CREATE_ROOM_SETTING_DONE_PARKOUR",
    "GAME_JOIN_OR_CREATE_ROOM_PUSH_MAP",
    "GAME_JOIN_OR_CREATE_ROOM_START_LOADING",
    "GAME_JOIN_OR_CREATE_ROOM_CHANGE_HOST",
    "GAME_PLAYER_INFO",
    "GAME_PLAYER_OVER_REWARD",
    "GAME_PLAYER_USE_FACIAL",
    "GAME_SPAWN_BLACKHOLE",
    "GAME_PHYSICE_BAD",
    "GAME_PLAYER_BLOCK_TAKE_DAMAGE",
    "GAME_JOIN_OR_CREATE_ROOM_KICK_PLAYER",
    "GAME_BOSS3_MAXHEALTH",
    "GAME_3V1BOSS_MAXHEALTH",
    "GAME_PARKOUR_ROUND",
    "GAME_PLAYER_START_BLOCK",
    "GAME_PLAYER_BLOCK_TIMEOUT",
    "GAME_BLACKHOLE_KILL_SOMEONE",
    "GAME_PLAYER_RELIVE",
    "GAME_PLAYER_OVER_SCORE",
    "GAME_SYNC_PLAYER_SKIN",
};

}  // namespace

std::string ToString(MsgType type) {
    // 240 and 255 lie beyond the run that the array covers, so without these tests they would come
    // out as numbers.
    if (type == MsgType::LUA_MSG) return "LUA_MSG";
    if (type == MsgType::MAX) return "MAX";
    // UPDATE_TRANSFORM is 9, so 9 - 5 = 4 picks the fifth name. A name missing from the middle of
    // the array would shift every later one.
    const int index = static_cast<int>(type) - static_cast<int>(MsgType::MIN);
    // Values come from received bytes and may match no enumerator: 3 gives index -2 and 55 gives
    // index 50, and both are returned as digits.
    return index >= 0 && index < std::ssize(NAMES) ? NAMES[index] : std::to_string(static_cast<int>(type));
}

}  // namespace anvil
