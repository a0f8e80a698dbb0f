#pragma once

#include "net/sync/syncable_base.h"

namespace anvil {

class ActorController;
class Vehicle;

/// The network state of one vehicle. The client whose player last took the driver's seat simulates
/// it and sends its pose; the others hold it kinematic. A wreck is simulated by all and sent by none.
class SyncableVehicle : public SyncableBase {
public:
    /// The kind byte of a status; a boat counts as a car.
    static constexpr int KIND_CAR = 1;
    static constexpr int KIND_TANK = 2;
    static constexpr int KIND_HELICOPTER = 3;
    /// The weapon byte of a main-gun shot.
    static constexpr int HELICOPTER_GUN = 1;
    static constexpr int TANK_GUN = 2;

    /// Sends nothing unless the vehicle has moved.
    void SendNewStatus();
    /// Reports crash damage.
    void SendTakeDamage(int how);

    void SyncNewStstus(Vector3 position, Quaternion rotation);
    void SyncNewStstusTank(Vector3 position, Quaternion rotation, Vector3 towerAngles, float cannonAngle,
                           Quaternion turretRotation, Quaternion turretChildRotation);
    /// Seats the player's soldier as the server's seat list says.
    void SyncVehicleStatus(ActorController& player, int seatId);
    /// Replays a main-gun shot, along the muzzle when `user` is 1.
    void SyncUserShoot(int type, int user, Vector3 position, Quaternion rotation, Vector3 direction);
    void SyncTakeDamage(int newHealth);

    void SetHasControll(bool value);
    void LocalLerpDummy();
    void TickSyncStatus();
    void Tick();
    /// After a second, holds the vehicle still again if it is empty and not this client's.
    Routine AsyncDisable();

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnAfterFrame() override;
    void OnDestroy() override;

    Ref<Vehicle> vehicle;
    /// The velocity of a kinematic copy.
    Vector3 speed;

private:
    int Kind() const;
    bool HasMovedSinceLastSend() const;
    void RecordPose();

    Vector3 lastSendPosition;
    Quaternion lastSendRotation;
    /// Until the first frame, no status is sent.
    bool localsimulate = true;
    bool _willSend = false;
};

}  // namespace anvil
