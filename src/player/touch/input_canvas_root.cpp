/*
 * Drives the battle canvas from scene loads, frames, button clicks and finished ads. OnFirstFrame
 * subscribes OnLevelChange, which clears the last level's state before it enters a battle or a
 * menu, so each level starts with auto-fire off. Finished ads come back through OnAdComplete,
 * which turns auto-fire on if the toggle asked for an ad in this level. SyncAutoShotStatus derives
 * the ad badge from the same flags, so it has to follow a change to them.
 */
#include "player/touch/input_canvas_root.h"

#include <algorithm>
#include <iterator>

#include "ads/ad_mgr.h"
#include "ads/ad_mgr_helper.h"
#include "ads/ad_slots.h"
#include "ads/reporter.h"
#include "engine/core.h"
#include "engine/widgets/text.h"
#include "foundation/global_cache.h"
#include "net/room/battle_server.h"
#include "net/web/config_dyncmic_client.h"
#include "player/touch/sole_instance.h"
#include "player/touch/touch_buttons.h"
#include "ui/battle/ingame_menu_ui.h"
#include "ui/game_manager.h"
#include "ui/quality_level_settings.h"
#include "ui/run_forever.h"
#include "weapons/weapon.h"

namespace anvil {
namespace {

constexpr float FRAME_RATE_PERIOD = 2;

/// The longest battle, in seconds, of each of the events "battle_Use0" to "battle_Use5".
constexpr int BATTLE_LENGTH_LIMITS[] = {60, 180, 300, 480, 720, 1200};

/// For housekeeping that must not keep a scene from starting.
void IgnoringFailure(void (*step)()) {
    // Only exceptions derived from std::exception are swallowed; others still leave the scene
    // change half done.
    try {
        step();
    } catch (const std::exception& error) {
        Log::Info("scene change: {}", error.what());
    }
}

void CloseBanner() {
    if (ADMgr* mediator = ADMgr::Instance()) mediator->ADForceClose(EADSDKType::CSJBanner);
}

}  // namespace

void InputCancasRoot::OnCreate() {
    if (BecomeSoleInstance(*this)) CloseSliderModifierShower();
}

void InputCancasRoot::OnFirstFrame() {
    QualityLevelSettings::CheckAutoQualitySettings();
    if (sliddd) sliddd->SetActive(false);
    Object().KeepAcrossLoads();
    Scenes::loaded.Subscribe(this, [this](const SceneInfo& scene) { OnLevelChange(scene); });
    // The start of a battle has to know whether a room server runs it, which is settled here.
    if (GameManager::instance) GameManager::instance->SubscribeLast();
    SetVisible(false);
    IsNotSeat();
    OpenSliderModifierShower();
    SyncAutoShotStatus();
    for (const Ref<SceneObject>& hidden : {autoShotSuport, imgAdAutoFire, neterr}) hidden->SetActive(false);
}

void InputCancasRoot::OnFrame() {
    t += Time::Delta();
    // Frames of a paused game would be counted against no time at all.
    if (Time::Delta() > 0) ++fps;
    // The figure is an average over the period: 120 counted frames give "FPS:60". The counters
    // restart from zero, so the time beyond the two seconds is dropped.
    if (t <= FRAME_RATE_PERIOD) return;
    clientStatus->text = Format("FPS:{}", static_cast<float>(fps) / FRAME_RATE_PERIOD);
    t = 0;
    fps = 0;
}

void InputCancasRoot::SetVisible(bool visible) {
    Object().SetActive(visible);
}

void InputCancasRoot::ResetEnv() {
    Time::SetScale(1);
}

void InputCancasRoot::OnLevelChange(const SceneInfo& scene) {
    // The mediator may not exist yet at a scene change, so this is tried at each one until it
    // succeeds. The flag then prevents a second subscription, which would handle each finished ad
    // twice.
    if (ADMgr* mediator = ADMgr::Instance(); mediator && !hasAddedCallback) {
        // The subscription ends with the canvas.
        mediator->OnADComplete.Subscribe(
            this, [this](EADSDKType type, const std::string& text) { OnAdComplete(type, text); });
        hasAddedCallback = true;
    }
    IgnoringFailure(GlobalCache::CleanWhenLevelChanged);
    // Ends a pending AsyncRun, which could otherwise report its ad in the new level.
    StopAllRoutines();
    // Must come before EnterBattle, whose SyncAutoShotStatus reads these flags to decide on the
    // badge.
    hasWatchAutoShotAD = lastOpShowAD = IsAutoShot = false;
    neterr->SetActive(false);
    IgnoringFailure(CloseBanner);
    ResetEnv();

    if (GameManager::IngameLevel(scene.buildIndex)) {
        EnterBattle(scene);
    } else {
        EnterMenu();
    }

    AdMgrHelper::ShowADGeneral(ConfigDyncmicClient::ins().EnableADSceneLoading);
    if (InputRun::ins) InputRun::ins->setting_ok = false;
    if (InputJump::ins) InputJump::ins->setting_ok = false;
    setting_ok = false;
}

void InputCancasRoot::EnterMenu() {
    SetVisible(false);
    // Zero means that no battle preceded this menu, so going from one menu to another reports
    // nothing.
    if (lastBattleTime <= 0) return;
    const int seconds = TruncateToInt(Time::Real() - lastBattleTime);
    // Finds the first limit that is not below the duration, so a limit belongs to its own bucket:
    // 180 seconds gives index 1, 200 seconds gives index 2. Above 1200 the search ends past the
    // array and the index is 6.
    const auto* limit = std::ranges::lower_bound(BATTLE_LENGTH_LIMITS, seconds);
    Reporter::Event(Format("battle_Use{}", limit - std::begin(BATTLE_LENGTH_LIMITS)));
    lastBattleTime = 0;
}

void InputCancasRoot::EnterBattle(const SceneInfo& scene) {
    std::string map = scene.name;
    std::erase(map, ' ');
    Reporter::Event("scene_Map__" + map);
    SetVisible(true);
    if (BattleServer::SelectedNetworkMode) Template::Load("1New/GameLobby").Instantiate().name = "GameLobby";
    Reporter::Event("scene_LoadingDone");
    // Going from one battle straight into another restarts the clock here, and the first battle's
    // length is not reported.
    lastBattleTime = Time::Real();
    RunForever::CheckNetCondition();
    SyncAutoShotStatus();
}

void InputCancasRoot::IsSeat() {
    carswitch->SetActive(true);
    ShowCarButton(true, "get off the car");
}

void InputCancasRoot::IsInCarRange(bool val, bool /*isInSeat*/) {
    carswitch->SetActive(false);
    ShowCarButton(val, "Get in the car");
}

void InputCancasRoot::ShowCarButton(bool shown, const char* label) {
    carout->SetActive(shown);
    if (shown) carout->GetInChildren<Text>()->text = label;
}

void InputCancasRoot::ShowSensitivityPanel(bool open) {
    // The three objects are switched together or not at all; OnCreate already calls this, so
    // missing references must be tolerated.
    if (!close_slider || !open_slider || !slider) return;
    close_slider->SetActive(open);
    slider->SetActive(open);
    open_slider->SetActive(!open);
}

void InputCancasRoot::OpenSettings() {
    // The result is kept only when it is true, so a call that returned false is tried again at the
    // next click. The menu opens either way.
    if (!setting_ok) setting_ok = AdMgrHelper::ShowADGeneral(ConfigDyncmicClient::ins().EnableADBattleUISetting);
    IngameMenuUi::Show();
}

void InputCancasRoot::ShowNeterr() {
    neterr->SetActive(true);
}

void InputCancasRoot::OnClickNeterror() {
    neterr->SetActive(false);
    Scenes::Load("GameLogin");
}

bool InputCancasRoot::AutoShotNeedsAd() const {
    // Both switches must be on for an ad to be required. With either off, the toggle works at
    // once; after a watched ad it stays free until the next scene change.
    const ConfigDyncmicClient& config = ConfigDyncmicClient::ins();
    return config.EnableAdAutoFire && config.EnableADFullScreen && !hasWatchAutoShotAD;
}

void InputCancasRoot::SyncAutoShotStatus() {
    autoShotTxt->text = "unavailable";
    imgAdAutoFire->SetActive(!IsAutoShot && AutoShotNeedsAd());
}

void InputCancasRoot::OnWeaponChanged(const Weapon* wp) {
    if (!wp || !autoShotSuport) return;
    // The badge is a child of the toggle, and goes with it.
    autoShotSuport->SetActive(wp->configuration.autoFireSuport);
    SyncAutoShotStatus();
}

void InputCancasRoot::OnEnableAutoShotChanged() {
    if (!AutoShotNeedsAd()) {
        IsAutoShot = !IsAutoShot;
        SyncAutoShotStatus();
        return;
    }
    // Recorded before the mediator is looked up, because OnAdComplete ignores a finished ad unless
    // this is set.
    lastOpShowAD = true;
    if (!ADMgr::Instance()) return;
    Reporter::Event("ev_ADFullScreen");
    AdMgrHelper::ShowFullScreen();
}

void InputCancasRoot::OnAdComplete(EADSDKType type, const std::string& /*text*/) {
    Log::Info("AD: OnComplete InputCanvas{} start play ad", NameOf(type));
    if (type != EADSDKType::GDTInter && type != EADSDKType::CSJFullscreen) return;
    Reporter::Event("ev_ADFullScreenComplete");
    // Full-screen ads shown for other reasons end here too; without this check they would switch
    // auto-fire on.
    if (!lastOpShowAD) return;
    // Set before the call below, which refreshes the badge from it.
    IsAutoShot = true;
    SetHasWatchAutoShotAD();
}

void InputCancasRoot::SetHasWatchAutoShotAD() {
    hasWatchAutoShotAD = true;
    SyncAutoShotStatus();
}

// Takes the ordinary completion path, so it has no effect on auto-fire unless the toggle asked for
// an ad before.
Routine InputCancasRoot::AsyncRun() {
    co_await WaitSeconds(1);
    OnAdComplete(EADSDKType::CSJFullscreen, "");
}

}  // namespace anvil
