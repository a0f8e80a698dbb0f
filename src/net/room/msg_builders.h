/*
 * Declares free functions that each return a new message by value, owned by the caller and holding
 * its header and the given fields. They keep no state and can be called in any order. The caller
 * may still append fields to the result before sending it, and a reader has to take the fields in
 * parameter order.
 */
#pragma once

#include <cstdint>
#include <string>

#include "net/room/msg_stream.h"

/// Builders of the earlier message set, which the room server still knows but the game no longer
/// sends. Its vectors are flat: only y and z travel.
namespace anvil::Msg {

// The x of both vectors is dropped, and MsgStream::Vector3 reads it back as 0.
MsgStream Transform(int id, const Vector3& position, const Vector3& rotation);
// yValue and the y and z of aim must stay within about 327 either way, since they travel as 16-bit
// hundredths.
MsgStream PlayerStatus(const Vector3& position, float yValue, std::uint8_t move, const Vector3& aim);
MsgStream MsgPlayerAttack(int id, const Vector3& position, const Vector3& direction);
MsgStream MsgPlayerAttackShoot(int id, const Vector3& position, const Vector3& direction);
// Four ints in a row: the compiler will not notice two that are swapped.
MsgStream MsgPlayerTakeDamage(int id, int attacker, int newHp, int damage);
MsgStream MsgPlayerAddForce(int id, int index, const Vector3& force, std::uint8_t mode);
MsgStream MsgGameDestroyPiece(int spawnId, const Vector3& force, float multiplier, bool networkForce);
MsgStream MsgGameChangeMap(int nextLevel, int kingId, std::int64_t customsId);
MsgStream MsgGameInitInfo(int currentLevelIndex, bool isInLobby);
MsgStream MsgPlayerChangeToBoss(int id);
MsgStream MsgPlayerChangeToBossNormal(int id);
MsgStream MsgGameMapTakeDamage(int id, int damageType, std::int64_t whoUuid, int newHp);
MsgStream MsgGameMapCustomCmd(int id, std::int64_t cmd);
MsgStream MsgGameMapTransform(int id, const Vector3& position, const Vector3& rotation);
MsgStream MsgGameSnakeNewTarget(int id, int targetId);
MsgStream MsgGameSnakeSpawn(int id, int type, const Vector3& position, const Vector3& rotation, std::int64_t ownerUuid,
                            int ownerIdInRoom);
// A fileid of more than 20480 bytes is left out whole, count included, so the message then ends
// after id.
MsgStream MsgGameVoiceMessage(int id, const std::string& fileid);
MsgStream MsgGameSpawnObject(int id, int assetId, const Vector3& position, const Vector3& rotation);
MsgStream MsgGameParkourSyncStatus();
MsgStream MsgGameParkourReachFinalPoint(std::uint8_t idInRoom, float time);
MsgStream MsgGameParkourProcessResult();
MsgStream MsgGameParkourGameStart();
// The flags and the small numbers convert into one another silently, so check the argument order
// at each call.
MsgStream MsgGameJoinOrCreateRoomSettingDoneNormal(bool map1, bool map2, bool map3, bool map4, std::uint8_t resultType,
                                                   std::uint8_t resultValue, std::uint8_t killScore,
                                                   std::uint8_t kingScore, bool isRoomOpen);
MsgStream MsgGameJoinOrCreateRoomSettingDoneParkour(int resultTime, std::uint8_t reviveType, std::uint8_t reviveTime,
                                                    bool isRoomOpen, std::uint8_t roundnum);
MsgStream MsgGameBlackHole(const Vector3& position, int type);
MsgStream MsgGameJoinOrCreateRoomKickPlayer(std::int64_t luuid);
MsgStream MsgBoss3Maxhealth(int maxhealth);
// An int argument converts to float without complaint, and the field is then read with Float, not
// Int.
MsgStream Msg3V1BossMaxhealth(float maxhealth);
MsgStream MsgGameParkourRound();
// Holds no field yet; a caller with content appends it to the returned message.
MsgStream MsgLuaMsg();
MsgStream MsgLuaMsgCustom();
MsgStream MsgGameModeParkour();
// A constant 16-bit 1 precedes weaponIndex on the wire, so a reader must take it first.
MsgStream GameLogicSpawnWeapon(std::int16_t weaponIndex, const Vector3& position);
MsgStream GameLogicPickUpWeapon(int objectId);
// weaponId is 16 bits wide; a larger int passed here is narrowed before it is written.
MsgStream GameLogicThrowWeapon(std::int16_t weaponId, const Vector3& position, const Vector3& direction);

}  // namespace anvil::Msg
