#include "ui/game_manager.h"

#include "actors/actor.h"
#include "actors/actor_manager.h"
#include "ai/cover_manager.h"
#include "engine/core.h"
#include "engine/input/input.h"
#include "engine/platform/stored_settings.h"
#include "engine/render/camera.h"
#include "player/environment/decal_manager.h"
#include "player/environment/scenery_camera.h"
#include "player/fps_actor_controller.h"
#include "ui/battle/score_ui.h"

namespace anvil {
namespace {

/// High above the map, where the player waits, dead, for his first spawn.
constexpr Vector3 WAITING_PLACE{0, 1000, 0};
constexpr float LOADOUT_DELAY = 1;
constexpr char OPEN_LOADOUT_CALL[] = "OpenPlayerLoadout";

}  // namespace

void GameManager::OnCreate() {
    instance = this;
    Object().KeepAcrossLoads();
    SubscribeLast();
    // Every match's end stores this score, also in a run that never visits the lobby.
    if (ActorManager::instance)
        ActorManager::instance->m_iLocalPlayerScore = StoredSettings::GetInt(ScoreUi::PLAYER_SCORE_KEY);
}

void GameManager::SubscribeLast() {
    Scenes::loaded.Unsubscribe(this);
    Scenes::loaded.Subscribe(this, [this](const SceneInfo& scene) { OnLevelIndexLoaded(scene.buildIndex); });
}

void GameManager::OnLevelIndexLoaded(int buildIndex) {
    // A battle that is left in its first second must not open its deploy screen in the next scene.
    CancelCall(OPEN_LOADOUT_CALL);
    if (IngameLevel(buildIndex)) {
        StartGame();
    } else {
        ingame = false;
    }
}

void GameManager::StartGame() {
    ingame = true;
    spectating = false;
    ingameUiTemplate.Instantiate();
    FpsActorController::instance = playerTemplate.Instantiate(WAITING_PLACE, {}).Require<FpsActorController>();
    FpsActorController::instance->actor->HasControl = true;
    ActorManager::instance->StartGame();
    CoverManager::instance->StartGame();
    DecalManager::instance->StartGame();
    gameStartTime = Time::Now();
    CallLater(OPEN_LOADOUT_CALL, LOADOUT_DELAY, [this] { OpenPlayerLoadout(); });
}

void GameManager::OpenPlayerLoadout() {
    FpsActorController& player = *FpsActorController::instance;
    if (!Input::GetKey(Key::S)) {
        player.OpenLoadoutWhileDead();
        return;
    }
    SceneObject& scenery = SceneryCamera::instance->Object();
    spectatorCameraTemplate.Instantiate(scenery.Position(), scenery.Rotation());
    player.DisableCameras();
    player.DisableAudioListener();
    SceneryCamera::instance->camera->SetEnabled(false);
    spectating = true;
}

float GameManager::ElapsedGameTime() const {
    return Time::Now() - gameStartTime;
}

}  // namespace anvil
