/*
 * Turns typed arguments into finished messages. Nearly all the work is in Build, which lets the
 * header's type pick the MsgStream::Create overload and then writes the arguments in the order
 * given. The C++ type of each parameter therefore fixes its width on the wire: int takes 4 bytes,
 * std::int64_t 8, std::int16_t 2, bool and std::uint8_t 1, and a Vector3 8. Changing a parameter's
 * type or place changes the message layout.
 */
#include "net/room/msg_builders.h"

namespace anvil::Msg {
namespace {

/// Each field is written in the form of its C++ type.
template <class Header, class... Fields>
MsgStream Build(Header header, const Fields&... fields) {
    // A MsgType gives a 2-byte header, a CustomMsgType 3 bytes, and a MsgTypeGameLogic 5. The fold
    // over the comma operator below then runs strictly left to right, which keeps the fields in
    // argument order.
    MsgStream msg = MsgStream::Create(header);
    (msg.Write(fields), ...);
    return msg;
}

}  // namespace

MsgStream Transform(int id, const Vector3& position, const Vector3& rotation) {
    // 22 bytes in all: 2 of header, 4 of id and 8 for each flat vector.
    return Build(MsgType::UPDATE_TRANSFORM, id, position, rotation);
}

MsgStream PlayerStatus(const Vector3& position, float yValue, std::uint8_t move, const Vector3& aim) {
    MsgStream msg = Build(CustomMsgType::player_status, position);
    // These fields are written by hand because Build would send yValue and aim as full floats.
    // Here they shrink to hundredths in 2 bytes each, so an aim.y of 1.5 travels as 150, while
    // position keeps its floats.
    msg.WriteShortFloat(yValue).WriteByte(move).WriteShortVector3(aim);
    return msg;
}

MsgStream MsgPlayerAttack(int id, const Vector3& position, const Vector3& direction) {
    return Build(MsgType::PLAYER_ATTACK, id, position, direction);
}

MsgStream MsgPlayerAttackShoot(int id, const Vector3& position, const Vector3& direction) {
    // The body is laid out as in MsgPlayerAttack; only the type byte, 12 instead of 11, tells them
    // apart.
    return Build(MsgType::PLAYER_ATTACK_SHOOT, id, position, direction);
}

MsgStream MsgPlayerTakeDamage(int id, int attacker, int newHp, int damage) {
    return Build(MsgType::PLAYER_TAKE_DAMAGE, id, attacker, newHp, damage);
}

MsgStream MsgPlayerAddForce(int id, int index, const Vector3& force, std::uint8_t mode) {
    // mode stays a std::uint8_t so that it takes one byte; as an int it would take four and
    // lengthen the message.
    return Build(MsgType::PLAYER_ADD_FORCE, id, index, force, mode);
}

MsgStream MsgGameDestroyPiece(int spawnId, const Vector3& force, float multiplier, bool networkForce) {
    return Build(MsgType::GAME_DESTROY_PIECE, spawnId, force, multiplier, networkForce);
}

MsgStream MsgGameChangeMap(int nextLevel, int kingId, std::int64_t customsId) {
    // customsId takes 8 bytes after two 4-byte fields, so a reader needs Int, Int, Long in that
    // order.
    return Build(MsgType::GAME_CHANGE_MAP, nextLevel, kingId, customsId);
}

MsgStream MsgGameInitInfo(int currentLevelIndex, bool isInLobby) {
    return Build(MsgType::GAME_INIT_INFO, currentLevelIndex, isInLobby);
}

MsgStream MsgPlayerChangeToBoss(int id) {
    return Build(MsgType::PLAYER_CHANGE_TO_BOSS, id);
}

MsgStream MsgPlayerChangeToBossNormal(int id) {
    // Differs from MsgPlayerChangeToBoss only in the type byte, 21 instead of 20.
    return Build(MsgType::PLAYER_CHANGE_TO_BOSS_NORMAL, id);
}

MsgStream MsgGameMapTakeDamage(int id, int damageType, std::int64_t whoUuid, int newHp) {
    return Build(MsgType::GAME_MAP_TAKE_DAMAGE, id, damageType, whoUuid, newHp);
}

MsgStream MsgGameMapCustomCmd(int id, std::int64_t cmd) {
    return Build(MsgType::GAME_MAP_CUSTOM_CMD, id, cmd);
}

MsgStream MsgGameMapTransform(int id, const Vector3& position, const Vector3& rotation) {
    return Build(MsgType::GAME_MAP_TRANSFORM, id, position, rotation);
}

MsgStream MsgGameSnakeNewTarget(int id, int targetId) {
    return Build(MsgType::GAME_SNAKE_NEW_TARGET, id, targetId);
}

MsgStream MsgGameSnakeSpawn(int id, int type, const Vector3& position, const Vector3& rotation, std::int64_t ownerUuid,
                            int ownerIdInRoom) {
    // The longest fixed layout here, 38 bytes: the header, two ints, two flat vectors, the 8-byte
    // ownerUuid and a last int.
    return Build(MsgType::GAME_SNAKE_SPAWN, id, type, position, rotation, ownerUuid, ownerIdInRoom);
}

MsgStream MsgGameVoiceMessage(int id, const std::string& fileid) {
    // The string carries its own count and closing zero, so an "ab" makes the message 2 + 4 + 4 +
    // 3 = 13 bytes long.
    return Build(MsgType::GAME_VOICE_MESSAGE, id, fileid);
}

MsgStream MsgGameSpawnObject(int id, int assetId, const Vector3& position, const Vector3& rotation) {
    return Build(MsgType::GAME_SPAWN_OBJECT, id, assetId, position, rotation);
}

MsgStream MsgGameParkourSyncStatus() {
    // Only the header goes out, the bytes 1 and 30.
    return Build(MsgType::GAME_PARKOUR_SYNC_STATUS);
}

MsgStream MsgGameParkourReachFinalPoint(std::uint8_t idInRoom, float time) {
    // idInRoom takes one byte here, unlike the 4-byte id of most other builders, so the message is
    // 7 bytes long.
    return Build(MsgType::GAME_PARKOUR_REACH_FINAL_POINT, idInRoom, time);
}

MsgStream MsgGameParkourProcessResult() {
    return Build(MsgType::GAME_PARKOUR_PROCESS_RESULT);
}

MsgStream MsgGameParkourGameStart() {
    // The type sent is the restart one, 33.
    return Build(MsgType::GAME_PARKOUR_GAMERESTART);
}

MsgStream MsgGameJoinOrCreateRoomSettingDoneNormal(bool map1, bool map2, bool map3, bool map4, std::uint8_t resultType,
                                                   std::uint8_t resultValue, std::uint8_t killScore,
                                                   std::uint8_t kingScore, bool isRoomOpen) {
    // Nine one-byte fields follow the header, each bool as 0 or 1. Nothing marks which is which,
    // so the order is the only key.
    return Build(MsgType::GAME_JOIN_OR_CREATE_ROOM_SETTING_DONE_NORMAL, map1, map2, map3, map4, resultType, resultValue,
                 killScore, kingScore, isRoomOpen);
}

MsgStream MsgGameJoinOrCreateRoomSettingDoneParkour(int resultTime, std::uint8_t reviveType, std::uint8_t reviveTime,
                                                    bool isRoomOpen, std::uint8_t roundnum) {
    // isRoomOpen comes before roundnum, so it is not the last field as it is in the normal
    // variant.
    return Build(MsgType::GAME_JOIN_OR_CREATE_ROOM_SETTING_DONE_PARKOUR, resultTime, reviveType, reviveTime, isRoomOpen,
                 roundnum);
}

MsgStream MsgGameBlackHole(const Vector3& position, int type) {
    // The position leads and no id is sent.
    return Build(MsgType::GAME_SPAWN_BLACKHOLE, position, type);
}

MsgStream MsgGameJoinOrCreateRoomKickPlayer(std::int64_t luuid) {
    return Build(MsgType::GAME_JOIN_OR_CREATE_ROOM_KICK_PLAYER, luuid);
}

MsgStream MsgBoss3Maxhealth(int maxhealth) {
    return Build(MsgType::GAME_BOSS3_MAXHEALTH, maxhealth);
}

MsgStream Msg3V1BossMaxhealth(float maxhealth) {
    // A float, where MsgBoss3Maxhealth sends an int. Both take 4 bytes, so a reader must choose by
    // the type byte.
    return Build(MsgType::GAME_3V1BOSS_MAXHEALTH, maxhealth);
}

MsgStream MsgGameParkourRound() {
    return Build(MsgType::GAME_PARKOUR_ROUND);
}

MsgStream MsgLuaMsg() {
    return Build(MsgType::LUA_MSG);
}

MsgStream MsgLuaMsgCustom() {
    // Travels as 1, 7, 14, while MsgLuaMsg travels as 1, 240; the two need separate handling at
    // the receiver.
    return Build(CustomMsgType::lua_msg);
}

MsgStream MsgGameModeParkour() {
    return Build(CustomMsgType::game_mode_parkour);
}

MsgStream GameLogicSpawnWeapon(std::int16_t weaponIndex, const Vector3& position) {
    // The braces give the constant its std::int16_t type. A plain 1 would be an int, take 4 bytes
    // and shift the fields after it.
    return Build(MsgTypeGameLogic::spawn_weapon, std::int16_t{1}, weaponIndex, position);
}

MsgStream GameLogicPickUpWeapon(int objectId) {
    // objectId is a full int, though the weapon numbers in the two neighbouring builders are 16
    // bits wide.
    return Build(MsgTypeGameLogic::pcik_up_weapon, objectId);
}

MsgStream GameLogicThrowWeapon(std::int16_t weaponId, const Vector3& position, const Vector3& direction) {
    return Build(MsgTypeGameLogic::throw_weapon, weaponId, position, direction);
}

}  // namespace anvil::Msg
