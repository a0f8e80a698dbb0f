/*
 * Defines the codes that a message header is made of and that a receiver branches on, level by
 * level. MsgType comes first, and its CUSTOM_CMD leads on to CustomMsgType, two of whose values
 * lead on to a finer code, MsgTypeGameLogic or VehicleOptType. The underlying types match the
 * widths on the wire, one byte each except for the 16-bit MsgTypeGameLogic. A changed number or
 * width breaks agreement with the other end.
 */
#pragma once

#include <cstdint>
#include <string>

// The vocabulary of the battle-room protocol. The room server shares these values.
namespace anvil {

/// The second byte of a battle message. The game itself sends only CUSTOM_CMD.
enum class MsgType : std::uint8_t {
    // The base that ToString subtracts to find a name.
    MIN = 5,
    // Also the type of a MsgStream that has had no header set or parsed.
    NONE = 6,
    // The one value after which MsgStream::Create writes and reads a third header byte.
    CUSTOM_CMD = 7,
    MMSTREAM_TEST_MSG = 8,
    UPDATE_TRANSFORM = 9,
    UPDATE_PLAYER_STATUS = 10,
    PLAYER_ATTACK = 11,
    PLAYER_ATTACK_SHOOT = 12,
    PLAYER_TAKE_DAMAGE = 13,
    PLAYER_ADD_FORCE = 14,
    GAME_DESTROY_PIECE = 15,
    GAME_CHANGE_MAP = 16,
    GAME_START_GAME = 17,
    GAME_INIT_INFO = 18,
    GAME_PLAY_COUNT_DOWN = 19,
    PLAYER_CHANGE_TO_BOSS = 20,
    PLAYER_CHANGE_TO_BOSS_NORMAL = 21,
    GAME_MAP_TAKE_DAMAGE = 22,
    GAME_MAP_CUSTOM_CMD = 23,
    GAME_MAP_TRANSFORM = 24,
    GAME_SNAKE_NEW_TARGET = 25,
    GAME_SNAKE_SPAWN = 26,
    GAME_VOICE_MESSAGE = 27,
    GAME_SPAWN_OBJECT = 28,
    GAME_STATISTICS_SYNC = 29,
    GAME_PARKOUR_SYNC_STATUS = 30,
    GAME_PARKOUR_REACH_FINAL_POINT = 31,
    GAME_PARKOUR_PROCESS_RESULT = 32,
    GAME_PARKOUR_GAMERESTART = 33,
    GAME_JOIN_OR_CREATE_ROOM_SETTING_DONE_NORMAL = 34,
    GAME_JOIN_OR_CREATE_ROOM_SETTING_DONE_PARKOUR = 35,
    GAME_JOIN_OR_CREATE_ROOM_PUSH_MAP = 36,
    GAME_JOIN_OR_CREATE_ROOM_START_LOADING = 37,
    GAME_JOIN_OR_CREATE_ROOM_CHANGE_HOST = 38,
    GAME_PLAYER_INFO = 39,
    GAME_PLAYER_OVER_REWARD = 40,
    GAME_PLAYER_USE_FACIAL = 41,
    GAME_SPAWN_BLACKHOLE = 42,
    GAME_PHYSICE_BAD = 43,
    GAME_PLAYER_BLOCK_TAKE_DAMAGE = 44,
    GAME_JOIN_OR_CREATE_ROOM_KICK_PLAYER = 45,
    GAME_BOSS3_MAXHEALTH = 46,
    GAME_3V1BOSS_MAXHEALTH = 47,
    GAME_PARKOUR_ROUND = 48,
    GAME_PLAYER_START_BLOCK = 49,
    GAME_PLAYER_BLOCK_TIMEOUT = 50,
    GAME_BLACKHOLE_KILL_SOMEONE = 51,
    GAME_PLAYER_RELIVE = 52,
    GAME_PLAYER_OVER_SCORE = 53,
    // The last value of the unbroken run from MIN. A new value 55 needs its name at the end of the
    // array behind ToString, or it prints as a number.
    GAME_SYNC_PLAYER_SKIN = 54,
    // Stands apart from the run, so ToString names it by a test of its own, as it does MAX.
    LUA_MSG = 240,
    MAX = 255,
};

/// The third byte of a CUSTOM_CMD message.
enum class CustomMsgType : std::uint8_t {
    // The default of MsgStream::Create. It reaches the wire only with CUSTOM_CMD; with other types
    // the argument is ignored.
    none = 1,
    // Opens a second level: MsgStream::Create adds a 16-bit MsgTypeGameLogic right after it.
    _game_logic_root_ = 2,
    you_are_host = 3,
    kick_you_host = 4,
    join_room = 5,
    new_player_enter = 6,
    player_leave = 7,
    enter_room_error = 8,
    ping = 9,
    load_scene_level = 10,
    sync_king_ids = 11,
    game_round_over = 12,
    game_round_count = 13,
    // Sent behind CUSTOM_CMD, so it does not clash with MsgType::LUA_MSG, which is a header type
    // itself.
    lua_msg = 14,
    game_mode_parkour = 15,
    game_self_has_create = 16,
    game_join_or_create_push_map = 17,
    game_join_or_create_room_setting_normal = 18,
    game_join_or_create_room_setting_parkour = 19,
    game_sync_time = 20,
    game_round_over_force = 21,
    game_boss_info = 22,
    game_state_load_done = 23,
    game_state_game = 24,
    game_sync_background = 25,
    udp_info = 26,
    game_load_map_waiting = 27,
    game_preloading_map = 28,
    // Not the player_status of MsgTypeGameLogic, which is 3 and sits one level deeper.
    player_status = 29,
    send_take_damage = 30,
    respawn_player = 31,
    sync_score = 32,
    upload_capturepoint = 33,
    sync_capture = 34,
    upload_vehiclespawnner = 35,
    sync_vehicle_status = 36,
    spawn_vehicle = 37,
    sync_sceneobject = 38,
    spawn_projectile_validate = 39,
    grendade_explode = 40,
    // The sender writes a VehicleOptType byte next, as MsgStream::Create does not add it.
    vehicle_opt = 41,
    sync_custom_player_status = 42,
    game_sync_object_transform = 43,
    game_state_preloading = 44,
    explode_custom = 45,
    game_state_game_tick100ms = 46,
    benchmark_first = 240,
    benchmark_datapack = 241,
    max = 255,
};

/// The first field of a `_game_logic_root_` command.
enum class MsgTypeGameLogic : std::int16_t {
    // Also what a reader gets when the 16-bit field is missing, since a failed read yields 0.
    _invalid_ = 0,
    _min_ = 1,
    _none_ = 2,
    player_status = 3,
    spawn_weapon = 4,
    pcik_up_weapon = 5,
    throw_weapon = 6,
    drop_weapon = 7,
    set_boss_status = 8,
    // Still fits the signed 16-bit field, whose highest value is 32767.
    _max_ = 28671,
};

/// The first field of a `vehicle_opt` command.
enum class VehicleOptType : std::uint8_t {
    // Numbering starts at 1, so the 0 of a failed read matches no operation.
    enter_seat = 1,
    leave_seat = 2,
    seat_list = 3,
    // A message with this operation begins 1, 7, 41, 4, and its own fields follow.
    switch_seat = 4,
    vehicle_health = 5,
    crash_damage = 6,
    turret_rotation = 7,
    main_gun_shot = 8,
};

/// The channel that a sender asks for. UdpReliable travels over TCP.
enum class NetTransferrType { Udp = 0, UdpReliable = 1, Tcp = 2 };

/// The type's name, or its number when it has none.
std::string ToString(MsgType type);

}  // namespace anvil
