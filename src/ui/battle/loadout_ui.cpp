/*
 * Runs the deploy screen: opening and closing it, switching between overview and weapon list,
 * deploying, and reacting to finished ads. The static `Show` and `Hide` forward to the current
 * instance, and each moves the minimap to the screen that is now in view. Closing also commits a
 * weapon choice still pending. In a network battle `OnFrame` deploys without waiting for the
 * player.
 */
#include "ui/battle/loadout_ui.h"

#include <utility>

#include "ads/ad_mgr.h"
#include "ads/ad_mgr_helper.h"
#include "ads/ad_slots.h"
#include "ads/reporter.h"
#include "engine/core.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "net/room/battle_server.h"
#include "net/web/config_dyncmic_client.h"
#include "player/fps_actor_controller.h"
#include "ui/battle/minimap_ui.h"
#include "ui/run_forever.h"

namespace anvil {
namespace {

constexpr float NET_ERROR_SECONDS = 3;

/// Once the list is scrolled below this, the player knows that there is more.
constexpr float SCROLLED_POSITION = 0.95f;
constexpr float SCROLL_INDICATOR_SWING = 10;
constexpr float SCROLL_INDICATOR_RATE = 3;

}  // namespace

void LoadoutUi::OnCreate() {
    instance = this;
    uiCanvas = Object().Require<Canvas>();
}

void LoadoutUi::OnFirstFrame() {
    // The set-up runs with the screen open, and it is closed again before the frame ends. Since
    // opening sets `hasBeenOpen`, the flag is cleared afterwards, so that this does not count as a
    // visit.
    Show();
    SetupGameUi();
    Hide();
    hasBeenOpen = false;

    if (ADMgr* mediator = ADMgr::Instance()) {
        // The subscription ends with the screen.
        mediator->OnADComplete.Subscribe(
            this, [this](EADSDKType type, const std::string& text) { OnAdComplete(type, text); });
    } else {
        Log::Info("ADMgr is null");
    }
    neterror->SetActive(false);
}

void LoadoutUi::OnFrame() {
    if (BattleServer::SelectedNetworkMode) {
        // Scaled to nothing instead of deactivated, and repeated each frame while the network mode
        // is on.
        if (SceneObject* panel = Object().FindChild("Background Panel")) panel->SetLocalScale(Vector3::ZERO);
        // The event and the ad of a deployment come once in a battle.
        if (std::exchange(deployedOnline, true)) {
            ReturnToBattle();
        } else {
            OnDeployClick();
        }
    }

    if (scrollIndicator->Object().IsActiveSelf()) {
        // The sine plus 1 runs from 0 to 2, so the indicator moves between 0 and 20 in height
        // while x stays at 10.
        const float swing = std::sin(SCROLL_INDICATOR_RATE * Time::Now()) + 1;
        scrollIndicator->SetAnchoredPosition(Vector2(1, swing) * SCROLL_INDICATOR_SWING);
    }
}

void LoadoutUi::Show() {
    if (!instance) return;
    RunForever::CheckNetCondition();
    instance->ShowCanvas();
    if (instance->txt_in) instance->txt_in->text = ConfigDyncmicClient::ins().str_loadout;
}

void LoadoutUi::Hide() {
    if (instance) instance->HideCanvas();
}

bool LoadoutUi::IsOpen() {
    return instance && instance->uiCanvas->IsEnabled();
}

void LoadoutUi::ShowCanvas() {
    hasBeenOpen = true;
    // A screen already open is left as it is; going on would throw the player from a weapon list
    // back to the overview.
    if (uiCanvas->IsEnabled()) return;
    MinimapUi::PinToLoadoutScreen();
    uiCanvas->SetEnabled(true);
    ShowOverview(true);
    if (MinimapUi::instance) MinimapUi::instance->SetMapMode(MiniMapMode::Loadout);
}

void LoadoutUi::HideCanvas() {
    // An open slot means a choice not yet committed. This is skipped in the overview, where the
    // key is empty.
    if (!targetSlot.empty()) FinalizeSelection();
    MinimapUi::PinToIngameScreen();
    uiCanvas->SetEnabled(false);
}

void LoadoutUi::ShowOverview(bool shown) const {
    loadoutContainer->SetActive(shown);
    minimapContainer->SetActive(shown);
    inspectorContainer->SetActive(!shown);
    // The lists and the indicator go off in both modes, so opening a slot has to switch its own
    // list on after this call.
    for (const Ref<RectTransform>& part : {primaryContainer, secondaryContainer, gearContainer, scrollIndicator}) {
        part->Object().SetActive(false);
    }
}

void LoadoutUi::OnScrolled(Vector2 position) const {
    // Only ever hides the indicator; scrolling back up does not bring it back.
    if (position.y < SCROLLED_POSITION) scrollIndicator->Object().SetActive(false);
}

void LoadoutUi::OnDeployClick() {
    Reporter::Event("ev_Go1");
    ReturnToBattle();
    AdMgrHelper::ShowADGeneral(ConfigDyncmicClient::ins().EnableADBattleStart);
}

void LoadoutUi::ReturnToBattle() const {
    // Requires a living controller instance, unlike the minimap, which may be absent.
    FpsActorController::instance->CloseLoadout();
    if (MinimapUi::instance) MinimapUi::instance->ForceMiniMap();
}

void LoadoutUi::OnAdComplete(EADSDKType type, const std::string& /*message*/) {
    Log::Info("AD: OnComplete {} start play ad", NameOf(type));
    if (type == EADSDKType::CSJReward || type == EADSDKType::GDTReward) {
        Reporter::Event("ev_ADRewardComplete");
        // Taking the button out lets one finished ad count for one weapon; another completion
        // finds null and unlocks nothing. The button's object name is what gets recorded.
        if (const Ref<SceneObject> button = std::exchange(last_ad_ui_object, nullptr)) {
            RunForever::SetHasWatchAD(button->name);
        }
    } else if (type == EADSDKType::CSJFullscreen || type == EADSDKType::GDTInter) {
        Reporter::Event("ev_ADFullScreenComplete");
    } else if (type == EADSDKType::CSJBanner) {
        Reporter::Event("ev_ADBannerComplete");
    }
}

void LoadoutUi::ShowNetError() {
    neterror->SetActive(true);
    StartRoutine(HideNetErrorLater());
}

Routine LoadoutUi::HideNetErrorLater() {
    co_await WaitSeconds(NET_ERROR_SECONDS);
    neterror->SetActive(false);
}

Routine LoadoutUi::Runs() {
    co_await WaitSeconds(0.1f);
    // Takes the same path as a real completion, so it reports the event and uses up the waiting
    // button too.
    OnAdComplete(EADSDKType::CSJReward, "");
}

}  // namespace anvil
