/*
 * Gathers what a script can observe into one JSON object. The scene, its reachable controls and
 * its visible texts are there at all times, while battle figures are added only when a score board
 * and a player controller exist, and room data only when there is a battle server object. Keys
 * keep the order in which they are added. Nothing here changes the game or runs a frame.
 */
#include "drive/state.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "actors/actor.h"
#include "actors/actor_manager.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/widgets.h"
#include "net/room/battle_server.h"
#include "net/sync/syncable_player.h"
#include "net/sync/syncable_vehicle.h"
#include "player/fps_actor_controller.h"
#include "ui/battle/score_ui.h"
#include "vehicles/tank_turret.h"
#include "vehicles/vehicle.h"
#include "weapons/projectile.h"
#include "weapons/weapon.h"

namespace anvil {
namespace {

using Json = nlohmann::ordered_json;

// Gives an array of three numbers, x, y and z.
Json Describe(Vector3 vector) {
    return {vector.x, vector.y, vector.z};
}

// The controller must have an actor, which is used unchecked. Health below zero is shown as 0, and
// without an active weapon the name is empty and the ammo 0.
Json DescribePlayer(FpsActorController& controller) {
    const Actor& soldier = *controller.actor;
    const Weapon* weapon = soldier.activeWeapon;
    return {
        {"dead", soldier.dead},
        {"health", Max(soldier.health, 0)},
        {"team", soldier.team},
        {"position", Describe(soldier.Position())},
        {"facing", Describe(controller.FacingDirection())},
        {"seated", soldier.IsSeated()},
        {"weapon", weapon ? weapon->Object().name : ""},
        {"ammo", weapon ? weapon->ammo : 0},
    };
}

/// What this client has made of the room server's messages.
Json DescribeRoom(const BattleServer& client) {
    // The lists are created up front, so a reader finds all three keys even when nothing is in
    // them.
    Json room = {{"remotes", Json::array()}, {"vehicles", Json::array()}, {"projectiles", Json::array()}};
    for (const SyncablePlayer* player : client.syncs) {
        // Slots may be null, and players controlled on this client are not remotes.
        if (!player || player->HasLocalControl) continue;
        const Actor& soldier = *player->Soldier();
        room["remotes"].push_back({{"id", player->id},
                                   {"dead", soldier.dead},
                                   {"position", Describe(soldier.Position())},
                                   {"seated", soldier.IsSeated()}});
    }
    for (const SyncableVehicle* sync : client.vehivles) {
        if (!sync) continue;
        const Weapon* gun = sync->vehicle->tankMainTurrent.Get();
        // A vehicle without a main turret reports a zero vector for its gun, which no real
        // direction can equal.
        room["vehicles"].push_back({{"id", sync->id},
                                    {"position", Describe(sync->Object().Position())},
                                    {"gun", Describe(gun ? gun->configuration.muzzle->Forward() : Vector3::ZERO)}});
    }
    for (const Projectile* flying : Scenes::FindAll<Projectile>()) room["projectiles"].push_back(flying->Object().name);
    return room;
}

}  // namespace

// The dump has no indentation, which keeps it on one line. Invalid UTF-8 is replaced, since the
// default handling would throw and lose the whole answer.
std::string DescribeState() {
    Json state = {
        {"scene", Scenes::Current().name},
        {"controls", Widgets::ReachableControls()},
        {"texts", Widgets::VisibleTexts()},
    };
    // Readers must expect the keys below to be missing outside a battle.
    if (const ScoreUi* board = ScoreUi::instance; board && FpsActorController::instance) {
        state["network"] = BattleServer::IsNetwork();
        state["ended"] = board->gameEnded;
        // Score and flags are arrays of two, blue first.
        state["score"] = {board->blueScore, board->redScore};
        state["flags"] = {board->blueFlags, board->redFlags};
        state["actors"] = ActorManager::instance->actors.size();
        // The registry lists none online.
        state["vehicles"] = std::ranges::count(Scenes::FindAll<Vehicle>(), false, &Vehicle::dead);
        state["player"] = DescribePlayer(*FpsActorController::instance);
        if (BattleServer::ins) state["room"] = DescribeRoom(*BattleServer::ins);
    }
    // Texts may come from a server, and need not be valid UTF-8.
    return state.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace anvil
