// The objects that client and server both know, and how they come by their ids.
#include <algorithm>

#include "actors/actor.h"
#include "actors/capture_point.h"
#include "engine/core.h"
#include "net/room/battle_server.h"
#include "net/sync/remote_actor_controller.h"
#include "net/sync/syncable_player.h"
#include "net/sync/syncable_vehicle.h"
#include "vehicles/vehicle_spawner.h"

namespace anvil {
namespace {

// Where a remote soldier's copy is created, out of the battle until he is placed.
constexpr Vector3 PARKING_PLACE{0, 1000, 0};
constexpr std::size_t MAX_UPLOADED_SPAWNERS = 29;
constexpr int MAX_SYNC_ID = 100;
constexpr float MAX_MATCH_DISTANCE = 999999;

/// The templates' names, in the order of their kind bytes from 1 up.
constexpr std::string_view VEHICLE_KINDS[] = {"jeep", "tank", "helicopter", "quadbike"};

// The byte that tells the server what a spawner makes: "jeep" gives 1 and "helicopter" 3. A
// spawner without a template, or with a name not in the list, gives 0. The list's order is thus
// part of the protocol.
int KindOf(const VehicleSpawner& spawner) {
    if (!spawner.template_) return 0;
    const auto* kind = std::find(std::begin(VEHICLE_KINDS), std::end(VEHICLE_KINDS), spawner.template_.Name());
    return kind == std::end(VEHICLE_KINDS) ? 0 : static_cast<int>(kind - VEHICLE_KINDS) + 1;
}

// Skips null entries, so the lists may keep them. Of several entries with the same id only the
// first is ever found, which is why duplicates must be kept out when objects are added.
template <class T, class Field>
T* FirstWith(const std::vector<Ref<T>>& list, Field field, int id) {
    for (T* entry : list) {
        if (entry && entry->*field == id) return entry;
    }
    return nullptr;
}

// Searches the scene on the first call and keeps the answer, even an empty one. Objects that
// appear later are not picked up, so the first call must come after the map's own objects exist.
template <class T>
const std::vector<Ref<T>>& FindOnce(std::optional<std::vector<Ref<T>>>& cache) {
    if (!cache) {
        const std::vector<T*> found = Scenes::FindAll<T>();
        cache.emplace(found.begin(), found.end());
    }
    return *cache;
}

/// Among equally near ones, the last.
template <class T>
void GiveIdToNearest(const std::vector<Ref<T>>& list, Vector3 position, int id) {
    // An id outside 1 to 100 is ignored, and the object keeps the one it has.
    if (id < 1 || id > MAX_SYNC_ID) return;
    T* nearest = nullptr;
    float best = MAX_MATCH_DISTANCE;
    for (T* entry : list) {
        // A null entry counts as infinitely far, which is above the starting limit, so it can
        // never be chosen.
        const float distance = entry ? Distance(entry->Object().Position(), position) : INFINITE;
        if (distance <= best) {
            best = distance;
            nearest = entry;
        }
    }
    if (nearest) nearest->syncID = id;
}

// The cache belongs to the caller. A load that yields an empty template is tried again on the next
// call.
const Template& LoadOnce(Template& cache, std::string_view path) {
    if (!cache) cache = Template::Load(path);
    return cache;
}

}  // namespace

SyncablePlayer* BattleServer::GetSyncablePlayer(int id) const {
    return FirstWith(syncs, &SyncableBase::id, id);
}

SyncableVehicle* BattleServer::GetSyncableVehicle(int id) const {
    return FirstWith(vehivles, &SyncableBase::id, id);
}

SyncableSceneObject* BattleServer::GetSyncableSceneObject(int id) const {
    const auto found = sceneobjs.find(id);
    return found == sceneobjs.end() ? nullptr : found->second.Get();
}

CapturePoint* BattleServer::GetCapturePoint(int id) {
    return FirstWith(CapturePoints(), &CapturePoint::syncID, id);
}

VehicleSpawner* BattleServer::GetVehicleSpawner(int id) {
    return FirstWith(VehicleSpawners(), &VehicleSpawner::syncID, id);
}

const std::vector<Ref<CapturePoint>>& BattleServer::CapturePoints() {
    return FindOnce(caplist);
}

const std::vector<Ref<VehicleSpawner>>& BattleServer::VehicleSpawners() {
    return FindOnce(vehlist);
}

const Template& BattleServer::GetMedicPackTemplate() {
    return LoadOnce(remoteMedicPack, "1New/RemoteMedicPack");
}

const Template& BattleServer::GetAmmoPackTemplate() {
    return LoadOnce(remoteAmmoPack, "1New/RemoteAmmoPack");
}

const Template& BattleServer::GetGrenadeTemplate() {
    return LoadOnce(remoteGrenade, "1New/RemoteGrenade");
}

// Makes sure that one copy stands for each id. A known remote player is readmitted to the given
// team, and the local player's own entry is left alone.
void BattleServer::CreateRemote(int id, int team) {
    if (SyncablePlayer* known = GetSyncablePlayer(id)) {
        // The id of a player who has left is in use again. Look-ups would never reach a second copy.
        if (!known->HasLocalControl) known->Readmit(team);
        return;
    }

    // The quota is asked before anything is built and counted right after, so a refused soldier
    // leaves nothing behind in the scene.
    if (!builtSoldiers.Allows(Complaints("new_player_enter"))) return;
    SceneObject& copy = Template::Load("1New/RemoteCharacter").Instantiate(PARKING_PLACE, Quaternion::IDENTITY);
    builtSoldiers.Count(copy);
    auto& controller = copy.Require<RemoteActorController>();
    auto& sync = copy.Add<SyncablePlayer>();
    sync.id = id;
    controller.actor->SetTeam(team);
    controller.sync = sync;
    // Look-ups by id find the copy only from here on, once its id and team are set.
    syncs.emplace_back(sync);
}

// Positions are all that identifies a point here. The ids come back with positions, and
// SyncUploadCapturePoint matches them to the same list.
void BattleServer::SendUploadCapturePoint() {
    MsgStream msg = MsgStream::Create(CustomMsgType::upload_capturepoint);
    msg.WriteByte(static_cast<int>(CapturePoints().size()));
    // Owners travel as 0 for nobody, 1 for blue and 2 for red.
    for (const auto& point : CapturePoints()) msg.WriteXyz(point->Object().Position()).WriteByte(point->owner + 1);
    Send(std::move(msg));
}

void BattleServer::SendUploadVehicleSpawnner() {
    const auto& spawners = VehicleSpawners();
    // With no spawners, or more than 29, nothing is sent at all; the list is never cut short.
    if (spawners.empty() || spawners.size() > MAX_UPLOADED_SPAWNERS) return;

    MsgStream msg = MsgStream::Create(CustomMsgType::upload_vehiclespawnner);
    msg.WriteByte(static_cast<int>(spawners.size()));
    for (const auto& spawner : spawners) {
        // The field order, kind, position, rotation, is what the receiver has to read, so it
        // cannot be changed on one side alone.
        msg.WriteByte(KindOf(*spawner)).WriteXyz(spawner->Object().Position()).WriteXyzw(spawner->Object().Rotation());
    }
    Send(std::move(msg));
}

// The server returns the position with the id, and the nearest point takes it. Exact equality is
// not required, so rounding on the way does no harm.
void BattleServer::SyncUploadCapturePoint(Vector3 position, int id) {
    GiveIdToNearest(CapturePoints(), position, id);
}

void BattleServer::SyncUploadVehicleSpawnner(Vector3 position, int id) {
    GiveIdToNearest(VehicleSpawners(), position, id);
}

// Refuses three cases in turn: a spawner id that no spawner carries, a vehicle id already in use,
// and a build beyond the room's quota. Spawners get their ids through SyncUploadVehicleSpawnner,
// so an order that comes before those ids finds none.
void BattleServer::SyncSpawnVehicle(int spawnerId, int syncId) {
    VehicleSpawner* spawner = GetVehicleSpawner(spawnerId);
    if (!spawner) return Complaints("spawn_vehicle").Error("can not find spawn car spawnner-id {}", spawnerId);

    // A vehicle registers itself only before its first frame, so those built this frame are asked too.
    const auto& built = builtVehicles.Built();
    // The registered vehicles are asked first; the list of built ones is searched only when they
    // do not know the id.
    const bool known = GetSyncableVehicle(syncId) || std::any_of(built.begin(), built.end(), [&](SceneObject* vehicle) {
                           return vehicle->Require<SyncableVehicle>().id == syncId;
                       });
    if (known) return Complaints("spawn_vehicle").Warning("The room server orders vehicle {} again; refused", syncId);
    // The quota is checked before SyncSpawn runs, and the new vehicle is counted at once, so a
    // second order for the same id within this frame is already caught above.
    if (builtVehicles.Allows(Complaints("spawn_vehicle"))) builtVehicles.Count(spawner->SyncSpawn(syncId)->Object());
}

}  // namespace anvil
