/*
 * Registers the builders for the battle-room client and for copies of remote soldiers, bags and
 * grenades. The soldier and bag copies start from the same builders as the local ones, and are
 * then changed so that something else moves them: a remote controller drives the soldier, and the
 * bags lose their throwing speed. The grenade's builder is used unchanged.
 */
#include "content/net/online.h"

#include "actors/actor.h"
#include "actors/resupply_bags.h"
#include "content/soldier/soldier.h"
#include "content/weapons/projectiles.h"
#include "net/room/battle_server.h"
#include "net/sync/remote_actor_controller.h"
#include "ui/markers.h"

namespace anvil {
namespace {

void BuildGameLobby(SceneObject& root) {
    root.Add<GameLobby>();
    root.Add<BattleServer>();
}

void BuildRemoteCharacter(SceneObject& root) {
    const SoldierParts parts = BuildSoldier(root);
    auto& controller = root.Add<RemoteActorController>();
    controller.actor = parts.actor;
    controller.weaponParent = parts.weaponMount;
    // The actor and its controller point at each other, so both must exist before this link is
    // made.
    parts.actor.controller = controller;
    parts.actor.autoMoveActor = true;
}

/// The server says where a bag is, so its copy is not thrown again.
void BuildRemoteMedicPack(SceneObject& root) {
    BuildMedipack(root);
    // Must follow BuildMedipack, which supplies the bag component that Require expects.
    root.Require<ResupplyBag>().configuration.speed = 0;
    root.Add<RemoteMedicPack>();
}

void BuildRemoteAmmoPack(SceneObject& root) {
    BuildAmmoBag(root);
    root.Require<ResupplyBag>().configuration.speed = 0;
}

}  // namespace

void RegisterOnlineTemplates() {
    Template::Register("1New/GameLobby", BuildGameLobby);
    Template::Register("1New/RemoteCharacter", BuildRemoteCharacter);
    Template::Register("1New/RemoteMedicPack", BuildRemoteMedicPack);
    Template::Register("1New/RemoteAmmoPack", BuildRemoteAmmoPack);
    Template::Register("1New/RemoteGrenade", BuildFragGrenade);
}

}  // namespace anvil
