/*
 * Ties the local soldier's body, walking capsule and cameras together through his life. Creation
 * gathers the parts and leaves him standing; the first frame shows the scenery and switches input
 * off. A spawn places the capsule, turns input on and goes to first person. Death goes to the
 * third-person view and, offline, to the loadout. Crouching changes the capsule's height, and each
 * change of height passes through one method that sets the body back on the capsule's lower end.
 */
#include "player/fps_actor_controller.h"

#include "actors/active_raggy.h"
#include "actors/actor.h"
#include "actors/spawn_point.h"
#include "engine/core.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "net/room/battle_server.h"
#include "net/sync/syncable_player.h"
#include "player/environment/scenery_camera.h"
#include "player/first_person_controller.h"
#include "player/touch/player_operation.h"
#include "ui/battle/loadout_ui.h"
#include "ui/battle/minimap_ui.h"
#include "ui/game_manager.h"
#include "weapons/weapon.h"

namespace anvil {
namespace {

void ShowScenery(bool shown) {
    if (SceneryCamera::instance) SceneryCamera::instance->camera->SetEnabled(shown);
}

}  // namespace

void FpsActorController::OnCreate() {
    instance = this;
    actor->HasControl = true;
    controller = Object().Require<FirstPersonController>();
    characterController = Object().Require<CharacterController>();
    thirdpersonRenderers = actor->ragdoll->AnimatedRenderers();
    std::vector<Renderer*> parts =
        actor->ragdoll->ragdollObject->GetAllInChildren<Renderer>(SceneObject::Search::IncludeInactive);
    parts.insert(parts.begin(), thirdpersonRenderers.begin(), thirdpersonRenderers.end());
    for (Renderer* part : parts) ownBody.push_back({part, part->shadowCasting});
    fpCameraParent = fpCamera->Object().Parent();
    fpCameraParentOffset = fpCameraParent->LocalPosition();
    fpNoise = fpCamera->Object().Get<FilmGrain>();
    tpNoise = tpCamera->Object().Get<FilmGrain>();
    // Must come before ForceEndCrouch, which places the body relative to this origin.
    actorLocalOrigin = actor->Object().LocalPosition();
    ForceEndCrouch();
}

void FpsActorController::OnFirstFrame() {
    playerTeam = actor->team;
    ShowScenery(true);
    DisableInput();
    if (BattleServer::IsNetwork()) {
        sync = Object().Add<SyncablePlayer>();
        sync->HasLocalControl = actor->HasControl;
    }
}

void FpsActorController::OnFixedStep() {
    const bool inTheAir = characterController->IsEnabled() && !characterController->IsGrounded();
    // Restarted on every step on the ground, in a seat, fallen or dead, so only 1.5 unbroken
    // seconds in the air make him fall over. A disabled capsule counts as not in the air.
    if (!inTheAir || actor->fallenOver || actor->dead || actor->IsSeated()) hasNotBeenGroundedAction.Start();
    if (hasNotBeenGroundedAction.TrueDone() && !actor->fallenOver) actor->FallOver();
}

Vector3 FpsActorController::FacingDirection() {
    return fpCamera->Object().Forward();
}

Vector3 FpsActorController::Velocity() {
    return controller->Velocity();
}

bool FpsActorController::OnGround() {
    return controller->OnGround();
}

bool FpsActorController::IsReloading() const {
    return actor->HasUnholsteredWeapon() && actor->activeWeapon->reloading;
}

void FpsActorController::SetInputEnabled(bool value) {
    // The capsule goes with the input: without it the soldier neither walks nor falls, and the
    // airborne timer keeps restarting.
    characterController->SetEnabled(value);
    controller->inputEnabled = value;
    inputEnabled = value;
}

// Answers null while spectating, before the loadout has first been open, and when the chosen point
// is not his team's.
SpawnPoint* FpsActorController::SelectedSpawnPoint() {
    if (GameManager::instance->spectating || !LoadoutUi::HasBeenOpen()) return nullptr;
    SpawnPoint* point = MinimapUi::SelectedSpawnPoint();
    return point && point->owner == actor->team ? point : nullptr;
}

WeaponManager::LoadoutSet FpsActorController::GetLoadout() {
    if (!BattleServer::SelectedNetworkMode) return LoadoutUi::instance->loadout;

    const auto& classes = WeaponManager::instance->m_pInfantryEntryList;
    const auto& entries = classes.at(BattleServer::SelectedArms).m_pWeaponEntryArray;
    return {entries[0], entries[1], entries[2], entries[3], entries[4]};
}

// Checks for death again because he may have respawned during the delay that Die sets.
void FpsActorController::OpenLoadoutWhileDead() {
    if (actor->dead) OpenLoadout();
}

void FpsActorController::OpenLoadout() {
    LoadoutUi::Show();
    controller->SetMouseEnabled(false);
}

void FpsActorController::CloseLoadout() {
    LoadoutUi::Hide();
    controller->SetMouseEnabled(true);
}

void FpsActorController::SpawnAt(Vector3 position) {
    if (!hassend && BattleServer::IsNetwork()) {
        hassend = true;
        BattleServer::Send(MsgStream::Create(CustomMsgType::game_self_has_create));
    }
    ShowScenery(false);
    EnableInput();
    // The position given is at his feet, while the object's origin is the capsule's centre.
    Object().SetPosition(position + Vector3::UP * (characterController->height / 2));
    // Speed left from the last fall would otherwise carry into the new life.
    controller->ResetVelocity();
    controller->SetMouseEnabled(true);
    FirstPersonCamera();
    ForceEndCrouch();
}

void FpsActorController::Die() {
    if (actor->HasControl) PlayerOperation::Die();
    ThirdPersonCamera();
    UpdateThirdPersonCamera(true);
    if (!BattleServer::IsNetwork()) {
        CallLater("OpenLoadoutWhileDead", DEATH_TO_LOADOUT_TIME, [this] { OpenLoadoutWhileDead(); });
    }
}

void FpsActorController::GettingUp() {
    Object().SetPosition(actor->ragdoll->Position() + Vector3::UP * (characterController->height / 2));
    RestBody();
}

void FpsActorController::StartCrouch() {
    SetCapsuleHeight(CROUCH_HEIGHT);
    crouching = true;
}

bool FpsActorController::EndCrouch() {
    // The probe's length counts from where a standing soldier's feet would be. That lies under the ground now, and the
    // ground has two sides, so the stretch below the capsule's centre is left out.
    const float length = UNCROUCH_SPHERECAST_DISTANCE + actorLocalOrigin.y;
    const Ray upwards(Object().Position(), Vector3::UP);
    // With the feet 0.9 below the centre, the length is 2.1 - 0.9 = 1.2. Anything struck leaves
    // him crouched, and the caller gets false.
    if (Physics::SphereCast(upwards, UNCROUCH_SPHERECAST_RADIUS, length, UNCROUCH_SPHERECAST_MASK)) return false;

    crouching = false;
    ForceEndCrouch();
    return true;
}

void FpsActorController::ForceEndCrouch() {
    SetCapsuleHeight(STAND_HEIGHT);
    // Growing about its centre lowers the capsule's bottom by up to (1.8 - 0.5) / 2 = 0.65, so the
    // object rises by that much to keep it out of the ground.
    Object().Move(Vector3::UP * ((STAND_HEIGHT - CROUCH_HEIGHT) / 2));
}

void FpsActorController::SetCapsuleHeight(float height) {
    characterController->height = height;
    RestBody();
}

void FpsActorController::RestBody() {
    // The capsule shrinks about its centre; the body follows its lower end, or it would crouch inside the ground.
    const float halfHeight = Max(characterController->height / 2, characterController->radius);
    // The radius sets the least half height, as a capsule is no shorter than its two caps.
    // Standing adds 0.9 - 0.9 = 0; crouched, with a radius of 0.3, the body goes up by 0.9 - 0.3 =
    // 0.6.
    actor->parentOffset = actorLocalOrigin + Vector3::UP * (STAND_HEIGHT / 2 - halfHeight);
    actor->Object().SetLocalPosition(actor->parentOffset);
}

}  // namespace anvil
