/*
 * Applies the room's messages about soldiers. Each handler reads its fields in the order of the
 * wire, looks the soldiers up by id, checks the numbers and passes them to SyncablePlayer or
 * BattleServer. Where a message holds several records, a record is read to its end before it can
 * be dropped, or the next one would be read from the wrong place.
 */
#include <algorithm>
#include <string_view>
#include <vector>

#include "actors/actor.h"
#include "net/room/battle_server.h"
#include "net/room/message_handlers.h"
#include "net/sync/syncable_player.h"
#include "player/fps_actor_controller.h"

namespace anvil::MessageHandlers {
namespace {

/// A slot byte above this is a negative number: no weapon.
constexpr int MAX_SLOT_BYTE = 200;
constexpr int MAX_BLAST_VICTIMS = 69;

/// The victims of one blast or grenade record. A blast strikes each soldier once, so a victim named again in the
/// same record is refused, with one line for the record.
class Victims {
public:
    Victims(BattleServer& client, std::string_view command) : client(client), command(command) {}

    /// Whether the victim is named for the first time.
    bool First(int id) {
        if (std::ranges::find(named, id) == named.end()) {
            named.push_back(id);
            return true;
        }
        // Only counted here; Report turns the count into a single warning, however many repeats
        // there were.
        ++repeated;
        return false;
    }
    /// Once the record has been read.
    void Report() const {
        if (repeated > 0) {
            client.Complaints(command).Warning("The room server names {} victims of one {} again; refused", repeated,
                                               command);
        }
    }

private:
    BattleServer& client;
    const std::string_view command;
    std::vector<int> named;
    int repeated = 0;
};

}  // namespace

// Takes the answer to our join: our own id and team, then a counted list of the members already
// there. A bad team skips only our own part; the list is still read.
void JoinRoom(BattleServer& client, MsgStream& msg) {
    const int id = msg.Byte();
    const int team = msg.Byte();
    if (Check(client, IsTeam(team), "join_room")) {
        // The keys of our throws count up from here in steps of 64: id 5 gives 69, then 133.
        client.wait_spawnid = id;
        // Also when a resupply revives him before his first frame: only a respawn puts him where he can play.
        if (!client.hasevet) client.AwaitPlacement();
        client.hasevet = true;
        FpsActorController& player = *FpsActorController::instance;
        player.sync->id = id;
        player.actor->SetTeam(team);
        FpsActorController::playerTeam = team;
        // A further answer must not enter the local player in the list twice.
        if (std::count(client.syncs.begin(), client.syncs.end(), player.sync.Get()) == 0)
            client.syncs.push_back(player.sync);
    }
    for (int count = msg.Byte(); count > 0; --count) NewPlayerEnter(client, msg);
    client.SendUploadVehicleSpawnner();
}

void NewPlayerEnter(BattleServer& client, MsgStream& msg) {
    const int id = msg.Byte();
    const int team = msg.Byte();
    if (Check(client, IsTeam(team), "new_player_enter")) client.CreateRemote(id, team);
}

void PlayerLeave(BattleServer& client, MsgStream& msg) {
    // The soldier is only switched off, so the same object can be readmitted later.
    if (SyncablePlayer* player = client.GetSyncablePlayer(msg.Int())) player->Withdraw();
}

void PlayerStatus(BattleServer& client, MsgStream& msg) {
    // The list has no count; an id of 0 ends it, so no player can have that id.
    while (const int id = msg.Byte()) {
        const Vector3 position = msg.Xyz();
        const Vector3 facing = msg.ShortXyz();
        // Braces make the two reads run from left to right; as arguments in parentheses their
        // order would be open, and x and y could change places.
        const Vector2 stick{msg.ShortFloat(), msg.ShortFloat()};
        const int bits = msg.Int();
        const int slot = msg.Byte();

        SyncablePlayer* player = client.GetSyncablePlayer(id);
        // The record has been read whole by now, so skipping it leaves the stream at the next id.
        if (!player || !Check(client, IsUsable(position), "player_status")) continue;
        // A byte of 255, which is what -1 becomes, turns into NO_SLOT; 2 stays 2.
        player->SyncNewStstus(position, facing, stick, bits, slot > MAX_SLOT_BYTE ? SyncablePlayer::NO_SLOT : slot);
    }
}

void TakeDamage(BattleServer& client, MsgStream& msg) {
    const int damageType = msg.Byte();
    SyncablePlayer* victim = client.GetSyncablePlayer(msg.Short());
    SyncablePlayer* damager = client.GetSyncablePlayer(msg.Short());
    const float damage = msg.Float();
    const int health = msg.Short();
    if (victim && damager && Check(client, std::isfinite(damage), "send_take_damage")) {
        // The direction is the last field, so nothing is lost when a refused hit leaves it unread.
        victim->SyncTakeDamage(damageType, damager, damage, health, msg.ShortXyz());
    }
}

void RespawnPlayer(BattleServer& client, MsgStream& msg) {
    SyncablePlayer* player = client.GetSyncablePlayer(msg.Byte());
    const int health = msg.Short();
    const int index = msg.Int();
    // Only a negative index is refused here. SyncRespawn decides whether the order is carried out
    // now, later or not at all.
    if (!player || !Check(client, index >= 0, "respawn_player")) return;
    player->SyncRespawn(health, index);
}

void RoomWaits(BattleServer& client, MsgStream& /*msg*/) {
    client.RoomWaits();
}

void GrenadeExplode(BattleServer& client, MsgStream& msg) {
    // The position serves only as a check: if it is not finite, the whole record is dropped before
    // any victim is read.
    if (!Check(client, IsFinite(msg.Xyz()), "grendade_explode")) return;
    Victims victims(client, "grendade_explode");
    for (int i = 0; i < MAX_BLAST_VICTIMS; ++i) {
        const int id = msg.Short();
        // An id below 1 ends the list early; otherwise it stops after MAX_BLAST_VICTIMS entries,
        // repeated ones included.
        if (id < 1) break;
        if (!victims.First(id)) continue;
        // No health comes with the id, since this blast kills whomever it names.
        if (SyncablePlayer* victim = client.GetSyncablePlayer(id)) victim->SyncGrandadeExplode();
    }
    victims.Report();
}

void CustomExplode(BattleServer& client, MsgStream& msg) {
    const Vector3 position = msg.Xyz();
    SyncablePlayer* attacker = client.GetSyncablePlayer(msg.Short());
    const float damage = msg.Float();
    if (!Check(client, IsFinite(position) && std::isfinite(damage), "explode_custom")) return;

    Victims victims(client, "explode_custom");
    for (int i = 0; i < MAX_BLAST_VICTIMS; ++i) {
        const int id = msg.Short();
        if (id < 1) break;
        // Read before the test for a repeat, because a repeated victim brings a health too, and
        // that would otherwise be taken for the next id.
        const int health = msg.Short();
        if (!victims.First(id)) continue;
        // The attacker may be null when his id is unknown; the hit still counts, but no kill is
        // credited.
        if (SyncablePlayer* victim = client.GetSyncablePlayer(id)) victim->SyncCustomExplode(attacker, damage, health);
    }
    victims.Report();
}

}  // namespace anvil::MessageHandlers
