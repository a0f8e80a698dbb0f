/*
 * Applies the room's messages about vehicles. VehicleOperation reads one byte for the kind and
 * passes the rest on as a seat list, a health or a shot to replay; the other handlers walk counted
 * lists. No call takes two reads as its arguments, since C++ leaves their order open, and a list
 * entry is read to its end before it can be refused.
 */
#include <set>
#include <stdexcept>

#include "actors/actor.h"
#include "actors/actor_controller.h"
#include "engine/platform/log.h"
#include "net/room/battle_server.h"
#include "net/room/message_handlers.h"
#include "net/sync/syncable_player.h"
#include "net/sync/syncable_vehicle.h"
#include "vehicles/seat.h"
#include "vehicles/vehicle.h"

namespace anvil::MessageHandlers {
namespace {

bool IsSeatedIn(const Actor& soldier, int vehicleId) {
    // The seat's own object need not carry the vehicle's component, so the search goes up through
    // its parents. A soldier on foot is in no vehicle.
    const SyncableVehicle* sync = soldier.seat ? soldier.seat->Object().GetInParents<SyncableVehicle>() : nullptr;
    return sync && sync->id == vehicleId;
}

void ApplySeatList(BattleServer& client, MsgStream& msg) {
    SyncableVehicle* vehicle = client.GetSyncableVehicle(msg.Short());
    if (!vehicle) return client.Complaints("seat_list").Warning("can not find vehicle ");

    std::vector<std::pair<int, int>> seats;
    std::set<int> listed;
    // The whole list is read before anybody moves, so an exception on the way leaves all seats as
    // they were. An id below 1 ends it.
    for (int id = msg.Short(); id >= 1; id = msg.Short()) {
        if (!listed.insert(id).second) throw std::runtime_error(Format("a seat list names player {} twice", id));
        seats.emplace_back(id, msg.Byte());
    }

    for (const SyncablePlayer* player : client.syncs) {
        Actor* soldier = player ? player->Soldier() : nullptr;
        // Those who are no longer listed get out first, which frees their seats for the players
        // put in below. With 3 and 7 aboard and a list of 7 and 9, 3 leaves before 9 is seated.
        if (soldier && IsSeatedIn(*soldier, vehicle->id) && !listed.contains(player->id)) {
            soldier->LeaveSeat(!player->HasLocalControl);
        }
    }
    for (const auto& [id, seat] : seats) {
        // Ids without a soldier here are passed over, and the rest of the crew is still seated.
        if (SyncablePlayer* player = client.GetSyncablePlayer(id))
            vehicle->SyncVehicleStatus(*player->controller, seat);
    }
}

void ApplyHealth(BattleServer& client, MsgStream& msg) {
    if (SyncableVehicle* vehicle = client.GetSyncableVehicle(msg.Short())) vehicle->SyncTakeDamage(msg.Short());
}

void ReplayShot(BattleServer& client, MsgStream& msg) {
    SyncableVehicle* vehicle = client.GetSyncableVehicle(msg.Short());
    const int weapon = msg.Byte();
    const int useMuzzle = msg.Int();
    const Vector3 position = msg.Xyz();
    const Quaternion rotation = msg.Xyzw();
    const Vector3 direction = msg.Xyz();
    // The quota is asked last, so a shot for an unknown vehicle or with bad numbers does not also
    // draw a complaint about too many shots.
    if (vehicle && Check(client, IsUsable(position) && IsFinite(rotation) && IsUsable(direction), "main_gun_shot") &&
        client.replayedShots.Allows(client.Complaints("main_gun_shot"))) {
        // Allows does not count by itself; without this call the bounds on replayed shots would
        // never be reached.
        client.replayedShots.Count();
        vehicle->SyncUserShoot(weapon, useMuzzle, position, rotation.Normalized(), direction);
    }
}

}  // namespace

void VehicleSpawnerIds(BattleServer& client, MsgStream& msg) {
    for (int count = msg.Byte(); count > 0; --count) {
        const int id = msg.Byte();
        const Vector3 position = msg.Xyz();
        // A bad position costs only its own entry, as id and position have both been read.
        if (Check(client, IsFinite(position), "upload_vehiclespawnner")) client.SyncUploadVehicleSpawnner(position, id);
    }
}

void SpawnVehicles(BattleServer& client, MsgStream& msg) {
    // A count beyond the entries would fill the spawner that has no id yet with vehicles.
    for (int count = msg.Byte(); count > 0 && msg.stream.Readable(1); --count) {
        // Read in a statement of its own, so that the spawner's id surely comes off the stream
        // before the vehicle's.
        const int spawnerId = msg.Byte();
        client.SyncSpawnVehicle(spawnerId, msg.Short());
    }
}

void VehicleStatus(BattleServer& client, MsgStream& msg) {
    for (int count = msg.Byte(); count > 0; --count) {
        SyncableVehicle* vehicle = client.GetSyncableVehicle(msg.Short());
        const Vector3 position = msg.Xyz();
        const Quaternion rotation = msg.Xyzw();
        // Only noted here and judged later: the kind byte, and for a tank four more fields, must
        // come off the stream even if the pose is refused.
        const bool poseIsSound = IsUsable(position) && IsFinite(rotation);
        if (msg.Byte() != SyncableVehicle::KIND_TANK) {
            if (vehicle && Check(client, poseIsSound, "sync_vehicle_status"))
                vehicle->SyncNewStstus(position, rotation.Normalized());
            // Other kinds end here; reading on would take the next vehicle's entry for turret
            // data.
            continue;
        }

        const Vector3 towerAngles = msg.ShortXyz();
        const float cannonAngle = msg.ShortFloat();
        const Quaternion turret = msg.Xyzw();
        const Quaternion barrel = msg.Xyzw();
        // One bad rotation refuses the tank's whole entry, so hull, turret and barrel never come
        // from different statuses.
        if (vehicle && Check(client, poseIsSound && IsFinite(turret) && IsFinite(barrel), "sync_vehicle_status")) {
            vehicle->SyncNewStstusTank(position, rotation.Normalized(), towerAngles, cannonAngle, turret.Normalized(),
                                       barrel.Normalized());
        }
    }
}

// The try spans the whole body, so whatever a part throws ends this message with a logged line and
// the function returns normally. A kind that matches none of the three does nothing.
void VehicleOperation(BattleServer& client, MsgStream& msg) try {
    const auto operation = static_cast<VehicleOptType>(msg.Byte());
    if (operation == VehicleOptType::seat_list) ApplySeatList(client, msg);
    if (operation == VehicleOptType::vehicle_health) ApplyHealth(client, msg);
    if (operation == VehicleOptType::main_gun_shot) ReplayShot(client, msg);
} catch (const std::exception& error) {
    client.Complaints("vehicle_opt").Error(LogExcerpt(error.what()));
}

}  // namespace anvil::MessageHandlers
