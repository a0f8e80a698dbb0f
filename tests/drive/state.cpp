#include "drive/state.h"

#include <nlohmann/json.hpp>

#include "actors/actor.h"
#include "actors/actor_manager.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/widgets.h"
#include "net/room/battle_server.h"
#include "player/fps_actor_controller.h"
#include "ui/battle/score_ui.h"
#include "weapons/weapon.h"

namespace anvil {
namespace {

using Json = nlohmann::ordered_json;

Json Describe(Vector3 vector) {
    return {vector.x, vector.y, vector.z};
}

Json DescribePlayer(FpsActorController& controller) {
    const Actor& soldier = *controller.actor;
    const Weapon* weapon = soldier.activeWeapon;
    return {
        {"dead", soldier.dead},
        {"health", soldier.health},
        {"team", soldier.team},
        {"position", Describe(soldier.Position())},
        {"facing", Describe(controller.FacingDirection())},
        {"seated", soldier.IsSeated()},
        {"weapon", weapon ? weapon->Object().name : ""},
        {"ammo", weapon ? weapon->ammo : 0},
    };
}

}  // namespace

std::string DescribeState() {
    Json state = {
        {"scene", Scenes::Current().name},
        {"controls", Widgets::ReachableControls()},
        {"texts", Widgets::VisibleTexts()},
    };
    if (const ScoreUi* board = ScoreUi::instance; board && FpsActorController::instance) {
        state["network"] = BattleServer::IsNetwork();
        state["ended"] = board->gameEnded;
        state["score"] = {board->blueScore, board->redScore};
        state["flags"] = {board->blueFlags, board->redFlags};
        state["actors"] = ActorManager::instance->actors.size();
        state["vehicles"] = ActorManager::instance->vehicles.size();
        state["player"] = DescribePlayer(*FpsActorController::instance);
    }
    // Texts may come from a server, and need not be valid UTF-8.
    return state.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace anvil
