/*
 * Answers the soldier's questions about aim, movement and fire from the snapshot that
 * SyncablePlayer fills with each status, and from the speed it works out each frame. Between two
 * statuses the snapshot's answers stay the same. The one thing decided here is the end of a
 * soldier who stays fallen over.
 */
#include "net/sync/remote_actor_controller.h"

#include "actors/actor.h"
#include "actors/actor_manager.h"
#include "engine/math/random.h"
#include "net/sync/syncable_player.h"
#include "weapons/weapon.h"

namespace anvil {
namespace {

/// The other spawns are at the front line.
constexpr float ANY_SPAWN_POINT_SHARE = 0.3f;

}  // namespace

void RemoteActorController::OnCreate() {
    actor->isRemote = true;
}

void RemoteActorController::OnFrame() {
    start = true;
    if (actor->dead) return;
    if (!actor->fallenOver) {
        // Started anew in each frame he stands, so the time runs from the last of them.
        ragdollAutokillAction.Start();
    } else if (ragdollAutokillAction.TrueDone()) {
        // Full health as damage ends a copy that does not get up.
        actor->Damage(Actor::MAX_HEALTH, 0, true, actor->Position(), Vector3::ZERO, Vector3::ZERO, nullptr, 0);
    }
}

Vector3 RemoteActorController::FacingDirection() {
    return sync->snapshot.facing;
}

Vector3 RemoteActorController::Velocity() {
    // Zero before the first frame, and in a seat, where the vehicle carries him.
    return start && !actor->IsSeated() ? sync->speed : Vector3::ZERO;
}

bool RemoteActorController::Fire() {
    return sync->snapshot.isFire;
}

Vector2 RemoteActorController::CarInput() {
    return sync->snapshot.joyStick;
}

Vector4 RemoteActorController::HelicopterInput() {
    // A status holds only one stick, so the other two axes stay at rest.
    return {sync->snapshot.joyStick.x, sync->snapshot.joyStick.y, 0, 0};
}

bool RemoteActorController::Crouch() {
    return sync->snapshot.isSquat;
}

bool RemoteActorController::Reload() {
    // No message tells of a reload, so it is inferred from an empty weapon in hand.
    return actor->HasUnholsteredWeapon() && actor->activeWeapon->IsEmpty();
}

bool RemoteActorController::IsSprinting() {
    return sync->snapshot.isRunning && !actor->IsSeated();
}

SpawnPoint* RemoteActorController::SelectedSpawnPoint() {
    // A draw of 0.2 picks among all of the team's points, 0.5 among those at the front.
    return Random().Value() < ANY_SPAWN_POINT_SHARE ? ActorManager::RandomSpawnPointForTeam(actor->team)
                                                    : ActorManager::RandomFrontlineSpawnPointForTeam(actor->team);
}

WeaponManager::LoadoutSet RemoteActorController::GetLoadout() {
    return {.primary = WeaponManager::EntryNamed("M1"),
            .secondary = WeaponManager::EntryNamed("S-IND7"),
            .gear1 = WeaponManager::EntryNamed("WRENCH"),
            .gear2 = WeaponManager::EntryNamed("SPEARHEAD"),
            .gear3 = WeaponManager::EntryNamed("FRAG")};
}

void RemoteActorController::Die() {
    // Nothing begun in life may go on working on the dead soldier.
    StopAllRoutines();
    CancelAllCalls();
}

}  // namespace anvil
