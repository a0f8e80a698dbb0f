/*
 * Applies the room server's messages about the score, the capture points and thrown objects. Each
 * handler takes its fields off the message in order and passes them to the score display, a
 * capture point or the scene. Spawning files an object under the server's id, and deletion finds
 * it again by that id. The capture point lists read a whole record before judging it, so a refused
 * one does not shift the next.
 */
#include "actors/actor.h"
#include "actors/capture_point.h"
#include "engine/core.h"
#include "foundation/color_scheme.h"
#include "net/room/battle_server.h"
#include "net/room/message_handlers.h"
#include "net/sync/syncable_scene_object.h"
#include "player/fps_actor_controller.h"
#include "ui/battle/score_ui.h"
#include "weapons/projectile.h"

namespace anvil::MessageHandlers {
namespace {

using Kind = SyncableSceneObject::Type;
using Opt = SyncableSceneObject::Opt;

constexpr int NO_VERDICT = -1;
constexpr int EFFECT_HEALTH = 1;
constexpr int EFFECT_AMMO = 2;
constexpr int MAX_DELETIONS = 100;

void Register(BattleServer& client, SceneObject& object, int id) {
    auto& sync = object.Add<SyncableSceneObject>();
    sync.id = id;
    client.sceneobjs[id] = sync;
}

// Any kind but the grenade and the medic pack gets the ammo pack, so the caller must rule out
// other kinds first.
const Template& TemplateOf(BattleServer& client, Kind kind) {
    if (kind == Kind::grenade) return client.GetGrenadeTemplate();
    return kind == Kind::medicpack ? client.GetMedicPackTemplate() : client.GetAmmoPackTemplate();
}

void SpawnObject(BattleServer& client, MsgStream& msg) {
    const int id = msg.Short();
    const auto kind = static_cast<Kind>(msg.Byte());
    const int waitingKey = msg.Int();
    const Vector3 position = msg.Xyz();
    const Quaternion rotation = msg.Xyzw();
    if (!Check(client, IsUsable(position) && IsFinite(rotation), "sync_sceneobject")) return;

    // Extracting the entry lets a key match once; the same key again falls to the branches below.
    // An entry whose object is null ends here too, with nothing registered and no copy built.
    if (const auto ownThrow = client.waitsceneobjs.extract(waitingKey)) {
        if (ownThrow.mapped()) Register(client, ownThrow.mapped()->Object(), id);
    } else if (kind != Kind::grenade && kind != Kind::medicpack && kind != Kind::ammopack) {
        client.Complaints("sync_sceneobject").Error("error");
    } else if (kind != Kind::grenade && client.GetSyncableSceneObject(id)) {
        client.Complaints("sync_sceneobject").Warning("The room server throws pack {} again; refused", id);
    } else if (client.builtFieldItems.Allows(client.Complaints("sync_sceneobject"))) {
        SceneObject& copy = TemplateOf(client, kind).Instantiate(position, rotation.Normalized());
        client.builtFieldItems.Count(copy);
        // A grenade's copy has no id: nothing is ever asked of it.
        if (kind != Kind::grenade) Register(client, copy, id);
    }
}

// The effect byte decides what follows: one short for health, or one for each weapon slot for
// ammo.
void Resupply(MsgStream& msg) {
    msg.Short();  // the pack's id
    const int effect = msg.Byte();
    if (!FpsActorController::instance) return;

    Actor& soldier = *FpsActorController::instance->actor;
    if (effect == EFFECT_HEALTH) soldier.SyncResupplyHealth(msg.Short());
    if (effect != EFFECT_AMMO) return;
    for (int slot = 0; slot < Actor::WEAPON_SLOTS; ++slot) soldier.SyncResupplyAmmo(slot, msg.Short());
}

// The list ends at the first id below 1, or after MAX_DELETIONS: 7, 9, 0 deletes 7 and 9 and stops
// at the 0.
void DeleteObjects(BattleServer& client, MsgStream& msg) {
    for (int i = 0; i < MAX_DELETIONS; ++i) {
        const int id = msg.Short();
        if (id < 1) return;
        if (SyncableSceneObject* object = client.GetSyncableSceneObject(id)) object->SyncDel();
        client.RemoveSyncableSceneObject(id);
    }
}

}  // namespace

// The scores go into locals first because C++ does not fix the order in which arguments are
// evaluated.
void Score(BattleServer& /*client*/, MsgStream& msg) {
    const int blue = msg.Int();
    const int red = msg.Int();
    // The verdict is no team id: 1 stands for blue, and every other byte for red.
    ScoreUi::SyncScore(blue, red, msg.Bool() ? msg.Byte() : NO_VERDICT);
}

void CapturePointIds(BattleServer& client, MsgStream& msg) {
    // Set before any record is read, so a count of 0 or a refused position still leaves it true.
    client.hasBeenUploadCapturePoint = true;
    for (int count = msg.Byte(); count > 0; --count) {
        const int id = msg.Byte();
        const Vector3 position = msg.Xyz();
        if (Check(client, IsFinite(position), "upload_capturepoint")) client.SyncUploadCapturePoint(position, id);
    }
}

void Capture(BattleServer& client, MsgStream& msg) {
    for (int count = msg.Byte(); count > 0; --count) {
        CapturePoint* point = client.GetCapturePoint(msg.Byte());
        const int owner = msg.Short();
        const float progress = msg.Float();
        // `point` is tested first, so an unknown id is skipped without a log line.
        if (point && Check(client, std::isfinite(progress) && (IsTeam(owner) || owner == TEAM_NONE), "sync_capture")) {
            // The flag stays on its pole, whatever the server says.
            point->SyncStatus(Clamp(progress, 0, CapturePoint::CAPTURE_COMPLETE), owner);
        }
    }
}

void SceneObjects(BattleServer& client, MsgStream& msg) {
    const auto operation = static_cast<Opt>(msg.Byte());
    if (operation == Opt::spawn) SpawnObject(client, msg);
    if (operation == Opt::effect) Resupply(msg);
    if (operation == Opt::del) DeleteObjects(client, msg);
}

}  // namespace anvil::MessageHandlers
