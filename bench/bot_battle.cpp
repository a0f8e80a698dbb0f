/*
 * Sets up a battle from a few settings, as the menu would, and gives it a camera that looks
 * through a bot's eyes. Load must come first and its scene be running before Create, which takes
 * its pose and culling mask from the scenery camera there. After that OnAfterFrame moves the
 * camera along with the bot it follows, and Shoot changes its shape for the length of one drawing.
 */
#include "bench/bot_battle.h"

#include <stdexcept>

#include "actors/actor.h"
#include "actors/actor_manager.h"
#include "ai/ai_actor_controller.h"
#include "engine/core.h"
#include "net/room/battle_server.h"
#include "player/environment/scenery_camera.h"
#include "player/fps_actor_controller.h"
#include "player/touch/input_canvas_root.h"
#include "ui/battle/score_ui.h"
#include "ui/game_manager.h"
#include "ui/menu/infantry_classes.h"
#include "ui/quality_level_settings.h"

namespace anvil {
namespace {

/// Far enough ahead of the eyes to be outside the head.
constexpr float LENS_OFFSET = 0.2f;
constexpr float BATTLE_ASPECT = 1136.0f / 640;

/// The eyes of a seated bot are inside a hull.
bool HasAView(const Actor& soldier) {
    return !soldier.dead && !soldier.IsSeated();
}

/// The first with a view, or else any that lives.
AiActorController* BotToFollow() {
    AiActorController* living = nullptr;
    for (const Actor* soldier : ActorManager::instance->actors) {
        auto* brain = dynamic_cast<AiActorController*>(soldier->controller.Get());
        if (brain && HasAView(*soldier)) return brain;
        // For a living soldier who is no bot `brain` is null, so the search for a fallback goes on
        // past him.
        if (!living && !soldier->dead) living = brain;
    }
    return living;
}

}  // namespace

void BotBattle::Load() const {
    if (!Scenes::Exists(map)) throw std::runtime_error("there is no map \"" + map + "\"");
    // Made once and kept for later battles. It has to precede the lines below that write to
    // GameManager's instance.
    if (!GameManager::instance) Template::Load("_Managers").Instantiate();
    QualityLevelSettings::ApplyQualitySettings(QualityLevelSettings::Level::Normal);
    BattleServer::SelectedNetworkMode = online;
    // The menu makes it, and a network battle needs it to join its room.
    if (online && !InputCancasRoot::ins) Template::Load("Battle/InputCanvas").Instantiate();
    // The lobby's classes, from which the player's loadout comes online.
    if (online) WeaponManager::instance->m_pInfantryEntryList = MakeInfantryClasses();
    ActorManager::instance->team0Bots = bots / 2;
    // The remainder, so that no bot is lost to the division: 41 bots make 20 and 21.
    ActorManager::instance->team1Bots = bots - bots / 2;
    GameManager::instance->noVehicles = !vehicles;
    GameManager::instance->nightMode = night;
    Scenes::Load(map);
}

BotCamera& BotCamera::Create() {
    Camera& scenery = *SceneryCamera::instance->camera;
    scenery.SetEnabled(false);
    FpsActorController::instance->DisableCameras();
    // The loadout screen would wait for a player, and here there is none.
    GameManager::instance->CancelCall("OpenPlayerLoadout");

    SceneObject& object = SceneObject::Create("Bot Camera", scenery.Object().Position(), scenery.Object().Rotation());
    object.tag = Camera::MAIN_TAG;
    auto& camera = object.Add<Camera>();
    camera.cullingMask = SceneryCamera::instance->cullingMask;
    camera.aspect = BATTLE_ASPECT;
    return object.Add<BotCamera>();
}

void BotCamera::Shoot(const std::function<void()>& draw) {
    auto& camera = Object().Require<Camera>();
    camera.aspect = 0;
    draw();
    camera.aspect = BATTLE_ASPECT;
}

void BotCamera::OnAfterFrame() {
    if (ScoreUi::instance && ScoreUi::instance->GameHasBeenOver) ScoreUi::instance->HideVictoryScreen();
    // The same bot is kept for as long as he has a view, so the camera changes only when he dies
    // or takes a seat. While nobody has a view, the search is repeated every frame.
    if (!followed || !HasAView(*followed->actor)) followed = BotToFollow();
    // With no bot alive the camera stays where it was.
    if (!followed) return;
    const Quaternion facing = Quaternion::Look(followed->FacingDirection());
    Object().SetPose(followed->eyeTransform->Position() + facing * Vector3::FORWARD * LENS_OFFSET, facing);
}

}  // namespace anvil
