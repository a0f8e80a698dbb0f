#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector4.h"
#include "engine/scene/component.h"
#include "foundation/action.h"
#include "weapons/weapon_manager.h"

namespace anvil {

class Actor;
class Seat;
class SpawnPoint;
class SyncablePlayer;
class Weapon;

/// Whoever drives a soldier: the local player, a bot, or the copy of a remote player. The soldier decides nothing by
/// itself; it polls these queries and reports what happens to it. Controller and soldier live and die together.
class ActorController : public Component {
public:
    Ref<Actor> actor;
    /// Between `StartRagdoll` and `EndRagdoll`; only a remote copy's controller keeps it.
    bool IsRagdoll = false;
    /// None offline.
    Ref<SyncablePlayer> sync;
    /// While it runs, the local player cannot leave the seat he has just taken.
    Action cannotLeaveAction{1};

    /// True for the local player's kind alone. A soldier with any other is `aiControlled`.
    virtual bool IsLocalPlayer() const { return false; }

    // Queries.

    virtual Vector3 FacingDirection() = 0;
    /// Shots leave along the muzzle instead of the facing direction.
    virtual bool UseMuzzleDirection() = 0;
    virtual Vector3 Velocity() = 0;
    /// False skips the soldier's movement, walk animation and crouching.
    virtual bool OnGround() = 0;
    virtual bool Fire() = 0;
    /// The soldier snaps to the ground below, and falls over where there is none.
    virtual bool ProjectToGround() = 0;
    virtual Vector3 SwimInput() = 0;
    virtual Vector2 BoatInput() = 0;
    virtual Vector2 CarInput() = 0;
    virtual Vector4 HelicopterInput() = 0;
    virtual float Lean() = 0;
    virtual bool Crouch() = 0;
    virtual bool Aiming() = 0;
    virtual bool Reload() = 0;
    virtual bool IsSprinting() = 0;
    /// None keeps the soldier dead for this wave.
    virtual SpawnPoint* SelectedSpawnPoint() = 0;
    virtual SceneObject* WeaponParent() = 0;
    virtual WeaponManager::LoadoutSet GetLoadout() = 0;
    virtual bool IsGroupedUp() = 0;

    // Notices. A spawn asks `GetLoadout` and `WeaponParent`, then sends `SwitchedToWeapon`, `EnableInput`, `SpawnAt`.
    // A fall sends `DisableInput`, `StartRagdoll`, and later `GettingUp`, `EnableInput`, `EndRagdoll`. A death sends
    // `Die`, `DisableInput`.

    virtual void SwitchedToWeapon(Weapon* weapon) = 0;
    /// Before health and balance change.
    virtual void ReceivedDamage(float damage, float balanceDamage, Vector3 point, Vector3 direction, Vector3 force) = 0;
    virtual void DisableInput() = 0;
    virtual void EnableInput() = 0;
    /// The soldier is attached to the seat, but has not yet recorded it as its own.
    virtual void StartSeated(Seat* seat) = 0;
    virtual void EndSeated(Vector3 exitPosition, Quaternion flatFacing) = 0;
    virtual void StartRagdoll() = 0;
    virtual void GettingUp() = 0;
    virtual void EndRagdoll() = 0;
    virtual void Die() = 0;
    virtual void SpawnAt(Vector3 position) = 0;
    virtual void ApplyRecoil(Vector3 impulse) = 0;
    virtual void StartCrouch() = 0;
    /// False keeps the soldier crouched, and it asks again.
    virtual bool EndCrouch() = 0;
    virtual bool IsJumping() { return false; }
};

}  // namespace anvil
