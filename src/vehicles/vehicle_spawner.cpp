/*
 * Places vehicles in the level and times their replacements. Offline, SpawnVehicle starts a
 * routine that waits for a free place, makes the vehicle and remembers it; FirstDriverEntered and
 * VehicleDied may then start the countdown that leads back to SpawnVehicle. Online that loop stays
 * idle, and SyncSpawn makes a vehicle at once and gives it its network id. OwnerIndicator tints a
 * marker by team.
 */
#include "vehicles/vehicle_spawner.h"

#include <array>

#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "foundation/sight.h"
#include "net/room/battle_server.h"
#include "net/sync/syncable_vehicle.h"
#include "ui/game_manager.h"
#include "ui/quality_level_settings.h"
#include "vehicles/vehicle.h"

namespace anvil {
namespace {

constexpr float BLOCKED_RETRY_PERIOD = 1;
constexpr float INDICATOR_DARKENING = 0.2f;

/// A template shows its values only once built. Under an inactive parent the copy never comes to life.
template <class Read>
void ReadAuthored(const Template& vehicle, Read read) {
    SceneObject& shelf = SceneObject::Create("Vehicle Sample");
    shelf.SetActive(false);
    // `read` has to copy what it needs, because the sample is destroyed together with its shelf
    // right afterwards.
    read(vehicle.Instantiate(&shelf).Require<Vehicle>());
    DestroyNow(&shelf);
}

}  // namespace

void VehicleSpawner::OnCreate() {
    if (auto* marker = Object().Get<Renderer>()) marker->SetEnabled(false);
    ReadAuthored(template_, [&](const Vehicle& sample) {
        // The length of the size vector serves as a radius: (2, 1, 2) gives 3.
        collisionCheckRadius = sample.avoidanceSize.Length();
        appearsUnseen = sample.appearsUnseen;
    });
}

void VehicleSpawner::OnFirstFrame() {
    SpawnVehicle();
}

void VehicleSpawner::SpawnVehicle() {
    const bool forbidden = GameManager::instance && GameManager::instance->noVehicles;
    if (!BattleServer::IsNetwork() && !forbidden) StartRoutine(SpawnWhenFree());
}

Routine VehicleSpawner::SpawnWhenFree() {
    while (SpawnIsBlocked() || WouldBeSeen()) co_await WaitSeconds(BLOCKED_RETRY_PERIOD);
    // Nothing suspends the routine between the last check and this line, so the place is still
    // free.
    lastSpawnedVehicle = CreateVehicle();
    lastSpawnedVehicleHasBeenUsed = false;
    madeOne = true;
}

bool VehicleSpawner::WouldBeSeen() const {
    return appearsUnseen && madeOne && Sighting::Of(Object().Position(), collisionCheckRadius).seen;
}

Vehicle& VehicleSpawner::CreateVehicle() {
    auto& vehicle = template_.Instantiate(Object().Position(), Object().Rotation()).Require<Vehicle>();
    vehicle.SetSpawner(this);
    return vehicle;
}

bool VehicleSpawner::SpawnIsBlocked() const {
    // Room for one collider is enough, since only the presence of an overlap matters.
    std::array<Collider*, 1> spawnCollisions;
    return Physics::OverlapSphere(Object().Position(), collisionCheckRadius, SPAWN_BLOCK_MASK, spawnCollisions) > 0;
}

void VehicleSpawner::StartSpawnCountdown() {
    CallLater("SpawnVehicle", spawnTime, [this] { SpawnVehicle(); });
}

void VehicleSpawner::FirstDriverEntered(Vehicle* vehicle) {
    if (vehicle != lastSpawnedVehicle) return;
    lastSpawnedVehicleHasBeenUsed = true;
    if (respawnType == RespawnType::AfterMoved) StartSpawnCountdown();
}

void VehicleSpawner::VehicleDied(Vehicle* vehicle) {
    // Under AfterMoved, the first driver has already started the countdown, so the death of a used
    // vehicle must not start a second one.
    const bool diedUnused = vehicle == lastSpawnedVehicle && !lastSpawnedVehicleHasBeenUsed;
    if (respawnType == RespawnType::AfterDestroyed || (respawnType == RespawnType::AfterMoved && diedUnused))
        StartSpawnCountdown();
}

SyncableVehicle* VehicleSpawner::SyncSpawn(int syncid) {
    auto& sync = CreateVehicle().Object().Add<SyncableVehicle>();
    sync.id = syncid;
    return &sync;
}

void OwnerIndicator::OnFirstFrame() {
    renderer = Object().Require<QualitySwitcher>().activeObject->Require<Renderer>();
    // Online a driver may be seated in the very frame in which the vehicle is made.
    SetOwner(owner);
}

void OwnerIndicator::SetOwner(int team) {
    // Stored before the renderer is tested, so that a team set ahead of OnFirstFrame is kept and
    // applied there.
    owner = team;
    if (!renderer) return;
    renderer->SetEnabled(team != TEAM_NONE);
    if (team != TEAM_NONE)
        renderer->OwnMaterial().color = Lerp(ColorScheme::TeamColor(team), Color::BLACK, INDICATOR_DARKENING);
}

}  // namespace anvil
