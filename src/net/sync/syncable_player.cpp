/*
 * Joins a soldier to the room in both directions. For the local player it sends a status at a
 * steady pace, along with reports of shots and hits. For copies it stores the statuses received in
 * the snapshot, which their controller reads, and glides them along. Damage, deaths and respawns
 * come as the room's orders and apply to both; the health it names is taken over, not computed
 * here.
 */
#include "net/sync/syncable_player.h"

#include <algorithm>

#include "actors/actor.h"
#include "actors/actor_controller.h"
#include "actors/actor_manager.h"
#include "actors/take_damage_effect.h"
#include "engine/core.h"
#include "foundation/color_scheme.h"
#include "net/room/battle_server.h"
#include "player/environment/decal_manager.h"
#include "player/touch/player_operation.h"
#include "ui/battle/ingame_ui.h"
#include "ui/battle/overlay_ui.h"
#include "weapons/projectile.h"

namespace anvil {
namespace {

constexpr int JUMP_BIT = 1;
constexpr int RUN_BIT = 2;
constexpr int FIRE_BIT = 4;

/// From the middle of the player's capsule down to his feet.
constexpr float CENTRE_HEIGHT = 0.98f;
/// Keys start at the player's room id, so those of two players never meet while ids stay below this.
constexpr int WAITING_KEY_STEP = 64;

constexpr float KILL_TEXT_SECONDS = 1;
constexpr float VIGNETTE_AT_NO_HEALTH = 1.3f;
constexpr float VIGNETTE_SECONDS = 6;

void ShowHealth(int health) {
    IngameUi* hud = IngameUi::instance;
    if (!hud) return;
    hud->SetHealth(static_cast<float>(std::max(0, health)));
    // Full health gives 1.3 - 1 = 0.3; from three tenths of the maximum downward the strength is
    // clamped to 1.
    hud->ShowVignette(Clamp01(VIGNETTE_AT_NO_HEALTH - static_cast<float>(health) / Actor::MAX_HEALTH),
                      VIGNETTE_SECONDS);
}

// The part that both kinds of shot report begin with; the caller adds the type byte and the rest.
MsgStream ShotReport(int mask, int slot) {
    MsgStream msg = MsgStream::Create(CustomMsgType::spawn_projectile_validate);
    msg.WriteInt32(mask).WriteByte(slot);
    return msg;
}

}  // namespace

Actor* SyncablePlayer::Soldier() const {
    // Null without a controller or while the controller has no actor, so callers have to test it.
    return controller ? controller->actor.Get() : nullptr;
}

void SyncablePlayer::OnCreate() {
    controller = Object().Get<ActorController>();
}

void SyncablePlayer::OnFirstFrame() {
    // Otherwise a copy would glide toward the origin until its first status came.
    mPositionEnd = Object().Position();
}

void SyncablePlayer::OnFrame() {
    // An order of a room whose link is gone is not carried out: the battle goes on by the offline rules.
    if (deferredRespawn && !BattleServer::HasLink()) deferredRespawn.reset();
    // Carries out the order that SyncRespawn put off, once the spacing has passed.
    if (deferredRespawn && Time::PreciseReal() - lastRespawn >= RESPAWN_SPACING)
        Respawn(deferredRespawn->first, deferredRespawn->second);
    if (HasLocalControl) {
        TickSyncPlayerStatus();
    } else {
        LocalLerpDummy();
    }
}

void SyncablePlayer::OnAfterFrame() {
    // Sent once the frame's updates are done. The exchange clears the mark, so one due status goes
    // out once.
    if (std::exchange(_willSend, false)) SendNewPlayerStatus();
}

void SyncablePlayer::TickSyncPlayerStatus() {
    // The mark is added to, not overwritten: a second call before the sending would otherwise wipe
    // out a status already due.
    _willSend |= CountSendTime();
}

void SyncablePlayer::Tick() {
    if (HasLocalControl) TickSyncPlayerStatus();
}

void SyncablePlayer::LocalLerpDummy() {
    // The object is not moved here; the remote controller hands this speed on as the soldier's
    // velocity.
    speed = GlideVelocity();
    const Actor* soldier = Soldier();
    // A driver is not turned by his own status, as his heading belongs to the vehicle.
    if (!soldier || !soldier->IsDriver()) TurnTowardTarget();
}

int SyncablePlayer::GenBitsMask() {
    // Jump and fire without running give 1 + 4 = 5, which ParseBitsMask takes apart at the other
    // end.
    return (PlayerOperation::IsJumpPressed() ? JUMP_BIT : 0) | (PlayerOperation::IsRunPressed() ? RUN_BIT : 0) |
           (PlayerOperation::IsFirePressed() ? FIRE_BIT : 0);
}

void SyncablePlayer::ParseBitsMask(Snapshot& snapshot, int bits) {
    snapshot.isJump = bits & JUMP_BIT;
    snapshot.isRunning = bits & RUN_BIT;
    snapshot.isFire = bits & FIRE_BIT;
}

void SyncablePlayer::SendNewPlayerStatus() {
    const Actor* soldier = Soldier();
    if (!soldier) return;

    // In a seat the soldier's own object tells where he is. The height is lowered below, so the
    // status carries the position of his feet.
    const Vector3 centre = (soldier->IsSeated() ? soldier->Object() : Object()).Position();
    snapshot.facing = controller->FacingDirection();

    MsgStream msg = MsgStream::Create(CustomMsgType::player_status);
    msg.WriteXyz(centre.WithY(centre.y - CENTRE_HEIGHT)).WriteShortXyz(snapshot.facing);
    msg.WriteShortFloat(PlayerOperation::StickX()).WriteShortFloat(PlayerOperation::StickY());
    msg.WriteInt32(GenBitsMask()).WriteByte(soldier->ActiveWeaponSlot());
    // The next status replaces this one within about a tenth of a second, so a lost one need not
    // be repeated.
    BattleServer::Send(std::move(msg), NetTransferrType::Udp);
}

void SyncablePlayer::SendSpawnProject(int mask, int slot, Vector3 position, Vector3 direction, int type) {
    MsgStream msg = ShotReport(mask, slot);
    // Marks a plain shot, which leaves no object behind and so needs no waiting key.
    msg.WriteByte(static_cast<int>(SyncableSceneObject::Type::none));
    msg.WriteXyz(position).WriteXyz(direction).WriteByte(type);
    BattleServer::Send(std::move(msg));
}

void SyncablePlayer::SendSpawnProjectSceneObject(int mask, int slot, Vector3 dropPoint, SyncableSceneObject::Type type,
                                                 Projectile& thrown) {
    using Kind = SyncableSceneObject::Type;
    BattleServer* client = BattleServer::ins;
    if (!client) return;

    MsgStream msg = ShotReport(mask, slot);
    if (type == Kind::medicpack || type == Kind::ammopack || type == Kind::grenade) {
        // Keys stay apart because each keeps its owner's remainder by 64: player 5 uses 69, 133,
        // 197, player 6 uses 70, 134, 198.
        client->wait_spawnid += WAITING_KEY_STEP;
        // Entered before the report goes out, so the object is already waiting under its key when
        // the room answers.
        client->waitsceneobjs[client->wait_spawnid] = thrown;
        msg.WriteByte(static_cast<int>(type)).WriteInt32(client->wait_spawnid);
    } else {
        Log::Error("error");
    }
    msg.WriteXyz(dropPoint).WriteXyz(thrown.Object().Position()).WriteXyzw(thrown.Object().Rotation());
    BattleServer::Send(std::move(msg));
}

void SyncablePlayer::SendTakeDamage(float damage, Vector3 direction, int mask, int damageType) {
    MsgStream msg = MsgStream::Create(CustomMsgType::send_take_damage);
    msg.WriteInt16(id).WriteByte(damageType).WriteFloat(damage).WriteShortXyz(direction).WriteInt32(mask);
    BattleServer::Send(std::move(msg));
}

void SyncablePlayer::SyncNewStstus(Vector3 position, Vector3 facing, Vector2 stick, int bits, int slot) {
    Actor* soldier = Soldier();
    // The local player's own state is never overwritten by a status, and a dead copy stays where
    // it fell.
    if (!soldier || soldier->dead || HasLocalControl) return;

    // The copy of a fast vehicle trails far enough for its crew to be torn from their seats.
    if (soldier->IsSeated()) {
        // Only the target is set here, without the jump that HeadFor makes beyond 10 units.
        mPositionEnd = position;
    } else {
        HeadFor(position);
    }
    // The snapshot is not yet overwritten, so the body trails the aim by one status.
    mRotationEnd = Quaternion::Euler(0, Quaternion::Look(controller->FacingDirection()).EulerAngles().y, 0);

    snapshot.position = position;
    snapshot.joyStick = stick;
    snapshot.isRagdoll = controller->IsRagdoll;
    snapshot.slot = slot;
    snapshot.facing = facing;
    ParseBitsMask(snapshot, bits);
    // NO_SLOT and numbers outside the weapon slots leave the weapon as it is; the comparison
    // avoids switching again with every status.
    if (slot >= 0 && slot < Actor::WEAPON_SLOTS && slot != soldier->ActiveWeaponSlot()) soldier->SwitchWeapon(slot);
}

void SyncablePlayer::SyncTakeDamage(int /*damageType*/, SyncablePlayer* killer, float damage, int health,
                                    Vector3 /*direction*/) {
    ApplyHit(killer, damage, health);
}

void SyncablePlayer::SyncCustomExplode(SyncablePlayer* killer, float damage, int health) {
    ApplyHit(killer, damage, health);
}

// The health given replaces the old one, while the damage only goes into the bleeding. A hit of 30
// with health 45 leaves 45, whatever the soldier had before.
void SyncablePlayer::ApplyHit(SyncablePlayer* killer, float damage, int health) {
    Actor* soldier = Soldier();
    if (!soldier) return;

    if (soldier->HasControl) TakeDamageEffect::Play(soldier->team);
    soldier->health = static_cast<float>(health);

    // A copy may still trail its target, so the blood goes where the room last placed him.
    const Vector3 wound = soldier->HasControl ? soldier->Object().Position() : mPositionEnd;
    DecalManager::Bleed(wound, Object().Forward(), soldier->team, damage);

    // The dead are neither killed nor counted again, however often a record names them.
    if (health <= 0 && !soldier->dead) {
        soldier->Die(Vector3::ZERO);
        // An unknown killer does not prevent the death; only the credit is left out.
        if (killer) CreditKill(*killer);
    }
    if (soldier->HasControl) ShowHealth(health);
}

void SyncablePlayer::CreditKill(const SyncablePlayer& killer) const {
    const Actor* shooter = killer.Soldier();
    // Only the local player's kills are scored and shown on this screen.
    if (!shooter || !shooter->HasControl) return;

    const int victimTeam = Soldier()->team;
    // A teammate costs a point, and so does killing oneself, since the teams are then equal.
    ActorManager::instance->m_iLocalPlayerScore += victimTeam == shooter->team ? -1 : 1;
    OverlayUi::ShowOverlayText(Format("{}defeat{}", killer.id, id), victimTeam == TEAM_BLUE ? Color::BLUE : Color::RED,
                               KILL_TEXT_SECONDS);
}

void SyncablePlayer::SyncGrandadeExplode() {
    Actor* soldier = Soldier();
    if (!soldier) return;
    soldier->health = 0;
    // The test keeps a repeated record from killing him twice; the health is set to 0 either way.
    if (!soldier->dead) soldier->Die(Vector3::ZERO);
    if (soldier->HasControl) ShowHealth(0);
}

void SyncablePlayer::SyncRespawn(int health, int spawnPointIndex) {
    const Actor* soldier = Soldier();
    // An order for a living soldier is dropped, not kept for his next death.
    if (!soldier || !soldier->dead) return;
    if (Time::PreciseReal() - lastRespawn >= RESPAWN_SPACING) return Respawn(health, spawnPointIndex);
    // There is room for one order, so a later one replaces it and the last health and spawn point
    // count.
    deferredRespawn = {health, spawnPointIndex};
    if (BattleServer::ins) {
        BattleServer::ins->Complaints("respawn_player")
            .Warning("The room server respawns player {} again within {} s; deferred", id, RESPAWN_SPACING);
    }
}

void SyncablePlayer::Respawn(int health, int spawnPointIndex) {
    // The arguments are copies, so they outlive the stored pair they may have come from. Clearing
    // it first also keeps an old order from running after this one.
    deferredRespawn.reset();
    Actor* soldier = Soldier();
    // Asked again because a deferred order may arrive here after he has come back to life.
    if (!ActorManager::instance || !soldier || !soldier->dead) return;
    // The spacing runs from attempts, so an order that finds no spawn point starts it too.
    lastRespawn = Time::PreciseReal();
    ActorManager::instance->SyncRespawnPlayer(soldier, health, spawnPointIndex);
    // A scene without spawn points leaves him dead.
    if (soldier->HasControl && !soldier->dead && BattleServer::ins) BattleServer::ins->PlacedPlayer();
}

void SyncablePlayer::Withdraw() {
    Object().SetActive(false);
}

void SyncablePlayer::Readmit(int team) {
    // Comes before the test of the team, so a player who returns to the same team is switched on
    // again as well.
    Object().SetActive(true);
    Actor* soldier = Soldier();
    if (!soldier || soldier->team == team) return;
    // The registry keeps the living by team.
    if (!soldier->dead) ActorManager::SetDead(soldier);
    // The team changes between the two calls, so he is taken out under the old team and entered
    // under the new one. A dead soldier is not among the living and only changes team.
    soldier->SetTeam(team);
    if (!soldier->dead) ActorManager::SetAlive(soldier);
}

}  // namespace anvil
