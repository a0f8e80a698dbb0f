#include "net/sync/syncable_scene_object.h"

#include "engine/scene/scene_object.h"
#include "net/room/battle_server.h"

namespace anvil {

void SyncableSceneObject::SyncDel() {
    Destroy(&Object());
}

void SyncableSceneObject::OnFirstFrame() {
    mPositionEnd = Object().Position();
}

void SyncableSceneObject::OnDestroy() {
    BattleServer* client = BattleServer::ins;
    // The server may have given the id to a newer object meanwhile.
    if (BattleServer::IsNetwork() && client && client->GetSyncableSceneObject(id) == this) {
        client->RemoveSyncableSceneObject(id);
    }
}

}  // namespace anvil
