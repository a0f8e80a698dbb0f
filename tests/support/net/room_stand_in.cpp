/*
 * Plays a room server that takes its clients' reports at their word, keeps the state of the battle
 * and sends out the results. Messages, closes and ticks come in through the wire's handlers. A
 * client has to join before its other messages count, and to upload capture points before it is
 * respawned. Injuries go through one method, which also scores deaths, while ticks bring back the
 * dead and settle captures. Methods with which tests read or change this state take the server's
 * lock, because the handlers work on the same state from another thread.
 */
#include "support/net/room_stand_in.h"

#include <set>

#include "engine/platform/log.h"
#include "support/net/gateway_stand_in.h"

namespace anvil {
namespace {

using Type = CustomMsgType;

constexpr int FULL_HEALTH = 100;
constexpr auto RESPAWN_DELAY = std::chrono::seconds(2);
constexpr float CAPTURE_RANGE = 10;
// The progress that CaptureStatus reports for a point with an owner; a neutral one has 0.
constexpr float CAPTURE_COMPLETE = 5;
constexpr float GRENADE_RANGE = 2;
constexpr int SCENE_OBJECT_SPAWN = 1;
constexpr int KIND_TANK = 2;
constexpr int HEADER_BYTES = 3;

/// Copies the fields of a received message that follow its header.
void AppendFields(MsgStream& to, const MsgStream& from) {
    const Bytes payload = RoomWire::PayloadOf(from);
    to.stream.WriteBytes(ByteView(payload).subspan(HEADER_BYTES));
}

MsgStream RespawnOrder(int id, int spawnPointIndex) {
    MsgStream order = MsgStream::Create(Type::respawn_player);
    order.WriteByte(id).WriteInt16(FULL_HEALTH).WriteInt32(spawnPointIndex);
    return order;
}

}  // namespace

// The wire counts clients from 0 and the room counts players from 1. That leaves 0 free to mean
// nobody: it ends the lists of ids, and as SendAll's default it leaves no player out.
RoomStandIn::RoomStandIn(Rules rules)
    : rules(rules),
      wire({.onMessage = [this](int client, MsgStream& msg) { OnMessage(client + 1, msg); },
            .onClosed = [this](int client) { Leave(client + 1); },
            .onTick = [this] { OnTick(); }}) {}

std::vector<RoomStandIn::Point> RoomStandIn::Points() const {
    const auto lock = wire.Server().Lock();
    return points;
}

std::vector<RoomStandIn::Spawner> RoomStandIn::Spawners() const {
    const auto lock = wire.Server().Lock();
    return spawners;
}

// Sends nothing itself: the next ticks respawn whoever is due. Until it is first called nobody is
// respawned, newcomers included.
void RoomStandIn::RespawnAt(int spawnPointIndex) {
    const auto lock = wire.Server().Lock();
    respawnIndex = spawnPointIndex;
}

void RoomStandIn::HoldRespawns() {
    const auto lock = wire.Server().Lock();
    respawnIndex.reset();
}

void RoomStandIn::SetCapturesByPresence(bool on) {
    const auto lock = wire.Server().Lock();
    rules.capturesByPresence = on;
}

void RoomStandIn::DeclareWinner(int team) {
    const auto lock = wire.Server().Lock();
    SendScore(team);
}

void RoomStandIn::OnMessage(int id, MsgStream& msg) {
    // Joining is the one message taken from a client that is not yet a player; anything else from
    // it is dropped.
    if (msg.CustomType() == Type::join_room) return Join(id, msg);
    if (!players.contains(id)) return;
    switch (msg.CustomType()) {
        case Type::upload_capturepoint:
            return TakePoints(id, msg);
        case Type::upload_vehiclespawnner:
            return TakeSpawners(id, msg);
        case Type::player_status:
            return RelayStatus(id, msg);
        case Type::send_take_damage:
            return Hit(id, msg);
        case Type::spawn_projectile_validate:
            return Throw(msg);
        case Type::grendade_explode:
            return ExplodeGrenade(msg);
        case Type::explode_custom:
            return Explode(id, msg);
        case Type::sync_vehicle_status:
            return RelayVehicleStatus(id, msg);
        case Type::vehicle_opt:
            return OperateVehicle(id, msg);
        default:
            return;
    }
}

void RoomStandIn::OnTick() {
    for (auto& [id, player] : players) {
        // A newcomer starts with health 0 too, so his first spawn comes from here as well, once he
        // has uploaded his points and a spawn index is set.
        if (!respawnIndex || !player.isReady || player.health > 0 || Clock::now() < player.diedAt + RESPAWN_DELAY)
            continue;
        // Restored at once, so that the next tick does not order the same respawn again.
        player.health = FULL_HEALTH;
        SendAll(RespawnOrder(id, *respawnIndex));
    }
    if (rules.capturesByPresence) UpdateCaptures();
}

void RoomStandIn::Join(int id, MsgStream& msg) {
    const std::string room = msg.String();
    msg.Long();
    // The fields are read in the order they were sent: the room as text, a long that is not used,
    // then the token. Only "77" with 424242 gets in.
    if (room != std::to_string(GatewayStandIn::ROOM_ID) || msg.Int() != GatewayStandIn::ROOM_TOKEN) {
        Log::Error("The room stand-in refuses a wrong room id or token");
        return wire.Server().HangUp(id - 1);
    }

    // Ids 1, 2 and 3 get teams 0, 1 and 0. It goes by connection number, so neither a departure
    // nor a refused client shifts the others.
    const int team = (id - 1) % 2;
    MsgStream reply = MsgStream::Create(Type::join_room);
    reply.WriteByte(id).WriteByte(team).WriteByte(static_cast<int>(players.size()));
    for (const auto& [otherId, other] : players) reply.WriteByte(otherId).WriteByte(other.team);
    // Sent before the newcomer is added, so that it reaches only those already there. He learns of
    // them from the reply, which was filled before he was added and so does not list him.
    SendAll(MsgStream::Create(Type::new_player_enter).WriteByte(id).WriteByte(team));
    players[id].team = team;
    SendTo(id, reply);
    wire.OfferUdp(id - 1);
}

void RoomStandIn::Leave(int id) {
    // A client that never joined has nothing to erase, so its going is not announced.
    if (players.erase(id)) SendAll(MsgStream::Create(Type::player_leave).WriteInt32(id));
}

void RoomStandIn::TakePoints(int id, MsgStream& msg) {
    // Only the first upload that has points is kept. Later ones are left unread, and their senders
    // get the stored list with the same ids.
    for (int count = points.empty() ? msg.Byte() : 0; count > 0; --count) {
        // Braces evaluate from left to right, so the position is read before the owner. The owner
        // byte counts from 1, with 0 for neutral: 0 becomes -1 and 2 becomes team 1.
        points.push_back({msg.Xyz(), msg.Byte() - 1});
        if (rules.startNeutral) points.back().owner = -1;
    }
    MsgStream reply = MsgStream::Create(Type::upload_capturepoint);
    reply.WriteByte(static_cast<int>(points.size()));
    for (int i = 0; i < std::ssize(points); ++i) reply.WriteByte(i + 1).WriteXyz(points[i].position);
    SendTo(id, reply);
    SendTo(id, CaptureStatus());
    // Set only after the ids have been sent, since OnTick may respawn him from now on.
    players[id].isReady = true;
    // The copies of those who were there before him are dead until he is told otherwise.
    for (const auto& [otherId, other] : players) {
        if (other.health > 0) SendTo(id, RespawnOrder(otherId, 0));
    }
}

void RoomStandIn::TakeSpawners(int id, MsgStream& msg) {
    for (int count = spawners.empty() ? msg.Byte() : 0; count > 0; --count) {
        spawners.push_back({msg.Byte(), msg.Xyz()});
        // The rotation is not kept, but must be read to reach the next spawner.
        msg.Xyzw();
    }
    MsgStream reply = MsgStream::Create(Type::upload_vehiclespawnner);
    MsgStream order = MsgStream::Create(Type::spawn_vehicle);
    reply.WriteByte(static_cast<int>(spawners.size()));
    order.WriteByte(static_cast<int>(spawners.size()));
    for (int i = 0; i < std::ssize(spawners); ++i) {
        reply.WriteByte(i + 1).WriteXyz(spawners[i].position);
        order.WriteByte(i + 1).WriteInt16(i + 1);
    }
    SendTo(id, reply);
    SendTo(id, order);
}

void RoomStandIn::RelayStatus(int id, MsgStream& msg) {
    // Captures and explosions measure from this last reported position.
    players[id].position = msg.Xyz();
    MsgStream relay = MsgStream::Create(Type::player_status);
    AppendFields(relay.WriteByte(id), msg);
    SendAll(relay.WriteByte(0), id, NetTransferrType::Udp);
}

int RoomStandIn::Wound(int id, float damage) {
    Player& victim = players[id];
    // Damage is rounded up, so 30.2 takes 31 and leaves 69 of 100, and health stops at 0. Callers
    // pass only living players; a dead one would score again.
    victim.health = std::max(0, victim.health - CeilToInt(damage));
    if (victim.health == 0) {
        victim.diedAt = Clock::now();
        victim.vehicle = 0;
        // The point goes to the other team: a death in team 0 raises score[1]. The score is sent
        // from here, so it goes out before the caller's own message about the hit.
        ++score[1 - victim.team];
        SendScore(std::nullopt);
    }
    return victim.health;
}

void RoomStandIn::Hit(int attacker, MsgStream& msg) {
    const int victim = msg.Short();
    const int type = msg.Byte();
    const float damage = msg.Float();
    if (!players.contains(victim) || players[victim].health == 0) return;

    MsgStream result = MsgStream::Create(Type::send_take_damage);
    result.WriteByte(type).WriteInt16(victim).WriteInt16(attacker).WriteFloat(damage);
    // Carries the health that is left after the hit, not the loss.
    SendAll(result.WriteInt16(Wound(victim, damage)).WriteShortXyz(msg.ShortXyz()));
}

void RoomStandIn::Throw(MsgStream& msg) {
    msg.Int();   // the shot's number
    msg.Byte();  // the slot
    const int kind = msg.Byte();
    // Kind 0 puts no object into the scene, so there is nothing to announce.
    if (kind == 0) return;
    const int waitingKey = msg.Int();
    const Vector3 dropPoint = msg.Xyz();
    // A second position, read only to reach the rotation that is sent on below.
    msg.Xyz();

    MsgStream spawn = MsgStream::Create(Type::sync_sceneobject);
    // Object ids count up from 1, and the thrower's key goes back unchanged.
    spawn.WriteByte(SCENE_OBJECT_SPAWN).WriteInt16(++lastObjectId).WriteByte(kind).WriteInt32(waitingKey);
    SendAll(spawn.WriteXyz(dropPoint).WriteXyzw(msg.Xyzw()));
}

void RoomStandIn::ExplodeGrenade(MsgStream& msg) {
    const Vector3 centre = msg.Xyz();
    MsgStream result = MsgStream::Create(Type::grendade_explode);
    result.WriteXyz(centre);
    for (const auto& [id, player] : players) {
        // Someone exactly 2 away is still hit. Unlike in Explode, sitting in a vehicle does not
        // protect.
        if (player.health == 0 || Distance(player.position, centre) > GRENADE_RANGE) continue;
        // Health never exceeds this, so a grenade always kills.
        Wound(id, FULL_HEALTH);
        result.WriteInt16(id);
    }
    SendAll(result.WriteInt16(0));
}

void RoomStandIn::Explode(int attacker, MsgStream& msg) {
    msg.Byte();
    const Vector3 centre = msg.Xyz();
    const float damage = msg.Short();
    const float rangeSquared = msg.Float();

    MsgStream result = MsgStream::Create(Type::explode_custom);
    result.WriteXyz(centre).WriteInt16(attacker).WriteFloat(damage);
    for (const auto& [id, player] : players) {
        const bool exposed = player.health > 0 && player.vehicle == 0;
        // The message gives the range already squared, so it is compared with the squared
        // distance: 25 reaches 5 units. Each victim is listed with his remaining health, and a 0
        // in place of an id ends the list.
        if (exposed && (player.position - centre).LengthSquared() <= rangeSquared)
            result.WriteInt16(id).WriteInt16(Wound(id, damage));
    }
    SendAll(result.WriteInt16(0));
}

void RoomStandIn::RelayVehicleStatus(int id, MsgStream& msg) {
    const int vehicle = msg.Short();
    // Position and rotation are read only to get to the kind that is checked below.
    msg.Xyz();
    msg.Xyzw();
    MsgStream relay = MsgStream::Create(Type::sync_vehicle_status);
    AppendFields(relay.WriteByte(1), msg);
    // A tank's relay also carries the turret pose last stored by OperateVehicle, or a default one
    // if none has come yet.
    if (msg.Byte() == KIND_TANK) relay.WriteXyzw(turrets[vehicle].mount).WriteXyzw(turrets[vehicle].barrel);
    SendAll(relay, id, NetTransferrType::Udp);
}

void RoomStandIn::OperateVehicle(int id, MsgStream& msg) {
    const auto operation = static_cast<VehicleOptType>(msg.Byte());
    const int vehicle = msg.Short();
    if (operation == VehicleOptType::enter_seat || operation == VehicleOptType::switch_seat) {
        Seat(id, vehicle, msg.Byte());
    } else if (operation == VehicleOptType::leave_seat) {
        // The seat is cleared before the list is built, so the list no longer names him. If he had
        // none, SendSeats gets 0 and does nothing.
        SendSeats(std::exchange(players[id].vehicle, 0));
    } else if (operation == VehicleOptType::turret_rotation) {
        // Only stored; the others get it with the tank's next status.
        turrets[vehicle] = {msg.Xyzw(), msg.Xyzw()};
    } else if (operation == VehicleOptType::main_gun_shot) {
        SendAll(msg, id);
    }
}

void RoomStandIn::Seat(int playerId, int vehicleId, int seat) {
    // Tests call this directly and OperateVehicle calls it with the lock already held, which the
    // recursive mutex allows.
    const auto lock = wire.Server().Lock();
    for (const auto& [id, player] : players) {
        // A taken seat stays with its holder, and the request goes unanswered.
        if (player.vehicle == vehicleId && player.seat == seat) return;
    }
    players.at(playerId).vehicle = vehicleId;
    players.at(playerId).seat = seat;
    SendSeats(vehicleId);
}

void RoomStandIn::UpdateCaptures() {
    for (Point& point : points) {
        std::set<int> present;
        for (const auto& [id, player] : players) {
            if (player.health > 0 && Distance(player.position, point.position) < CAPTURE_RANGE)
                present.insert(player.team);
        }
        // A point changes hands at once when exactly one team has living players near it and does
        // not own it yet. With both teams there, or nobody, it stays as it is.
        if (present.size() != 1 || present.contains(point.owner)) continue;
        point.owner = *present.begin();
        SendAll(CaptureStatus());
    }
}

MsgStream RoomStandIn::CaptureStatus() const {
    MsgStream msg = MsgStream::Create(Type::sync_capture);
    msg.WriteByte(static_cast<int>(points.size()));
    for (int i = 0; i < std::ssize(points); ++i) {
        msg.WriteByte(i + 1).WriteInt16(points[i].owner).WriteFloat(points[i].owner < 0 ? 0 : CAPTURE_COMPLETE);
    }
    return msg;
}

void RoomStandIn::SendSeats(int vehicle) {
    if (vehicle == 0) return;
    MsgStream list = MsgStream::Create(Type::vehicle_opt);
    list.WriteByte(VehicleOptType::seat_list).WriteInt16(vehicle);
    for (const auto& [id, player] : players) {
        if (player.vehicle == vehicle) list.WriteInt16(id).WriteByte(player.seat);
    }
    // Sent even when the last occupant has left; the list is then just the closing 0.
    SendAll(list.WriteInt16(0));
}

void RoomStandIn::SendScore(std::optional<int> winner) {
    MsgStream msg = MsgStream::Create(Type::sync_score);
    msg.WriteInt32(score[0]).WriteInt32(score[1]).WriteBool(winner.has_value());
    // The winner's byte follows only when the flag before it is true, and counts teams from 1, so
    // team 0 is sent as 1.
    if (winner) msg.WriteByte(*winner + 1);
    SendAll(msg);
}

void RoomStandIn::SendAll(const MsgStream& msg, int except, NetTransferrType channel) {
    for (const auto& [id, player] : players) {
        if (id != except) wire.Send(id - 1, msg, channel);
    }
}

}  // namespace anvil
