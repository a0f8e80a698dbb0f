#pragma once

#include <limits>
#include <optional>
#include <utility>

#include "net/sync/syncable_base.h"
#include "net/sync/syncable_scene_object.h"

namespace anvil {

class Actor;
class ActorController;
class Projectile;

/// The network state of one soldier, on the object of his controller. The local player's sends his
/// status and reports his shots; a remote copy's receives that player's status. Both apply what the
/// server decides about the soldier.
class SyncablePlayer : public SyncableBase {
public:
    static constexpr int NO_SLOT = -1;
    /// The damage types of a hit report.
    static constexpr int PROJECTILE_HIT = 1;
    static constexpr int MELEE_HIT = 2;
    /// A soldier comes back at most once in this many seconds: a room waits a wave or more between a death and the
    /// respawn, and each return builds his whole loadout. An order that comes sooner is carried out once they have
    /// passed, while the room's link lasts.
    static constexpr double RESPAWN_SPACING = 1;

    /// The last status. It carries neither crouching nor reloading, so those two stay false.
    struct Snapshot {
        Vector3 position;
        Vector3 facing;
        int slot = NO_SLOT;
        bool isRunning = false;
        bool isFire = false;
        Vector2 joyStick;
        bool isRagdoll = false;
        bool isSquat = false;
        bool isReload = false;
        bool isJump = false;
    };

    // Reports to the server. `mask` is the shooter's running number of the shot.

    void SendNewPlayerStatus();
    void SendSpawnProject(int mask, int slot, Vector3 position, Vector3 direction, int type);
    /// Also puts `thrown` on the list of objects that wait for their server id.
    void SendSpawnProjectSceneObject(int mask, int slot, Vector3 dropPoint, SyncableSceneObject::Type type,
                                     Projectile& thrown);
    /// The local player has hit this soldier.
    void SendTakeDamage(float damage, Vector3 direction, int mask, int damageType);

    // What the server sends.

    void SyncNewStstus(Vector3 position, Vector3 facing, Vector2 stick, int bits, int slot);
    void SyncTakeDamage(int damageType, SyncablePlayer* killer, float damage, int health, Vector3 direction);
    void SyncCustomExplode(SyncablePlayer* killer, float damage, int health);
    void SyncGrandadeExplode();
    /// Waits for `RESPAWN_SPACING` since the last, if need be.
    void SyncRespawn(int health, int spawnPointIndex);
    /// The player has left the room: his copy is hidden, and stays registered.
    void Withdraw();
    /// A player has entered under the id of this copy.
    void Readmit(int team);

    /// The held jump, run and fire buttons as the bits of a status.
    static int GenBitsMask();
    static void ParseBitsMask(Snapshot& snapshot, int bits);

    void LocalLerpDummy();
    void TickSyncPlayerStatus();
    void Tick();

    bool GetOperationFire() const { return snapshot.isFire; }
    bool GetOperationRunning() const { return snapshot.isRunning; }
    bool GetOperationSquat() const { return snapshot.isSquat; }
    Vector2 GetJoyStick() const { return snapshot.joyStick; }
    bool GetIsReload() const { return snapshot.isReload; }
    bool GetIsJump() const { return snapshot.isJump; }
    bool GetIsRagdoll() const { return snapshot.isRagdoll; }

    /// None without a controller.
    Actor* Soldier() const;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnAfterFrame() override;

    Ref<ActorController> controller;
    Snapshot snapshot;
    /// The velocity by which the soldier's own movement step carries a remote copy to its target.
    Vector3 speed;

private:
    void ApplyHit(SyncablePlayer* killer, float damage, int health);
    void CreditKill(const SyncablePlayer& killer) const;
    void Respawn(int health, int spawnPointIndex);

    bool _willSend = false;
    /// In real time.
    double lastRespawn = -std::numeric_limits<double>::infinity();
    /// The health and spawn point of an order that waits.
    std::optional<std::pair<int, int>> deferredRespawn;
};

}  // namespace anvil
