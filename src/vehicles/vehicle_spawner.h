#pragma once

#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

namespace anvil {

class Renderer;
class SyncableVehicle;
class Vehicle;

/// A place where vehicles of one template appear: offline at the battle's start and then as `respawnType` says, online
/// on the room server's order.
class VehicleSpawner : public Component {
public:
    /// Soldiers on foot, ragdolls and vehicles.
    static constexpr LayerMask SPAWN_BLOCK_MASK = MaskOf(8) | MaskOf(10) | MaskOf(12);

    enum class RespawnType {
        AfterDestroyed,
        /// Once the vehicle has had its first driver, or has died without one.
        AfterMoved,
        Never,
    };

    /// Its root carries a `Vehicle`.
    Template template_;
    RespawnType respawnType = RespawnType::AfterDestroyed;
    float spawnTime = 16;

    /// Given by the room server; 0 until then.
    int syncID = 0;
    /// Offline only.
    Ref<Vehicle> lastSpawnedVehicle;
    bool lastSpawnedVehicleHasBeenUsed = false;
    float collisionCheckRadius = 0;
    /// Copied from the template: a new vehicle waits until the view does not see its place.
    bool appearsUnseen = false;

    void OnCreate() override;
    void OnFirstFrame() override;

    /// Makes a vehicle as soon as the place is free, and for a vehicle that appears unseen, out of the view's sight.
    void SpawnVehicle();
    void StartSpawnCountdown();
    bool SpawnIsBlocked() const;
    /// Whether a vehicle of this spawner that is lost or destroyed will be replaced.
    bool ReplacesLosses() const { return respawnType != RespawnType::Never; }
    SyncableVehicle* SyncSpawn(int syncid);

    void FirstDriverEntered(Vehicle* vehicle);
    void VehicleDied(Vehicle* vehicle);

private:
    Routine SpawnWhenFree();
    Vehicle& CreateVehicle();
    /// Only a vehicle in place of one before it: at the start they all stand there before anyone looks.
    bool WouldBeSeen() const;

    bool madeOne = false;
};

/// A marker in the colour of the driver's team. Its model is the one that the `QualitySwitcher` beside it has chosen.
class OwnerIndicator : public Component {
public:
    Ref<Renderer> renderer;

    void OnFirstFrame() override;
    /// No team hides it.
    void SetOwner(int team);

private:
    int owner = -1;
};

}  // namespace anvil
