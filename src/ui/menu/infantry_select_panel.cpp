/*
 * Runs the online lobby, from choosing a class to loading the battle scene. Paging moves an index
 * in the weapon catalogue, and the slots are redrawn from the class it points to. A tap on the
 * match button starts a count and sends a request to queue, at once if a gateway is connected or
 * else from a routine that waits for one. The answers, the loss of the connection and the time-out
 * all act through the match state, from which each frame derives the button. A finished ad reopens
 * the class on display.
 */
#include "ui/menu/infantry_select_panel.h"

#include <algorithm>

#include "actors/actor_manager.h"
#include "ads/ad_mgr.h"
#include "ads/ad_mgr_helper.h"
#include "engine/core.h"
#include "engine/platform/stored_settings.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "foundation/pacing.h"
#include "net/gateway/gateway_server.h"
#include "net/gateway/rpc_client.h"
#include "net/room/battle_server.h"
#include "net/web/config_dyncmic_client.h"
#include "ui/battle/loadout_ui.h"
#include "ui/battle/score_ui.h"
#include "ui/game_manager.h"
#include "ui/menu/infantry_classes.h"
#include "ui/menu/main_menu.h"
#include "ui/ui_manager.h"

namespace anvil {
namespace {

constexpr float ONLINE_SPAWN_TIME = 5;

/// The gateway's answers to a request to queue.
constexpr std::string_view QUEUED = "0";
constexpr std::string_view IGNORED = "1";
constexpr std::string_view FEATURE_CLOSED = "3";

constexpr EADSDKType REWARDED_SLOTS[] = {EADSDKType::GADReward, EADSDKType::VXReward, EADSDKType::FBReward,
                                         EADSDKType::CSJReward, EADSDKType::GDTReward};

// `at` throws when the list is empty or the index is out of range, so the list has to be filled
// before anything is shown.
WeaponManager::InfantryEntry& ClassOnDisplay() {
    return WeaponManager::instance->m_pInfantryEntryList.at(WeaponManager::instance->m_iDisplayIndex);
}

void ShowWeapon(Image& slot, const WeaponManager::EntryPtr& entry) {
    slot.SetEnabled(entry != nullptr);
    if (entry) slot.sprite = entry->image;
}

}  // namespace

void UIInfantrySelectPanel::OnFirstFrame() {
    // The list and the index come before `UpdateSlot`, which reads the class they point to.
    WeaponManager::instance->m_pInfantryEntryList = MakeInfantryClasses();
    WeaponManager::instance->m_iDisplayIndex = 0;
    UpdateSlot();
    OnClickRandomName();
    ActorManager::instance->m_iLocalPlayerScore = StoredSettings::GetInt(ScoreUi::PLAYER_SCORE_KEY);
    m_pMilitaryRankText->text = ActorManager::instance->GetMilitaryRank();
    if (ADMgr* mediator = ADMgr::Instance()) {
        mediator->OnADComplete.Subscribe(this, std::bind_front(&UIInfantrySelectPanel::OnAdComplete, this));
    } else {
        Log::Info("ADMgr is null");
    }
    m_pMainButton->interactable = true;
}

void UIInfantrySelectPanel::OnFrame() {
    // Known at once for a gateway that closes, and within the keep-alive's limit for one that falls silent.
    if (m_eMatchState == EMatchState::Matching && askedOn != 0 && RpcClient::ins().Link() != askedOn) OnGatewayLost();
    // Comes after the check for a lost gateway, so that the button is given back in the same
    // frame.
    m_pMainButton->interactable = m_eMatchState == EMatchState::None;
    // Whatever ends a match only has to set the state to `None`: the text, the count, the
    // connection and the confirmation are reset here.
    if (m_eMatchState == EMatchState::None) {
        m_pMainButtonText->text = "开始游戏";
        time = 0;
        askedOn = 0;
        queued = false;
    } else if (time != 0) {
        const float waited = Time::Now() - time;
        ShowWaited(waited);
        if (waited > MATCH_TIMEOUT) {
            LeaveQueue();
            UIManager::Instance()->ShowDialog("匹配超时，请稍后再试，去玩玩单人版吧");
        }
    }
}

void UIInfantrySelectPanel::Page(int step) const {
    WeaponManager& catalogue = *WeaponManager::instance;
    const int count = static_cast<int>(catalogue.m_pInfantryEntryList.size());
    // Adding `count` keeps the left side of % from going negative: with eight classes, a step of
    // -1 from class 0 gives (0 - 1 + 8) % 8 = 7.
    catalogue.m_iDisplayIndex = (catalogue.m_iDisplayIndex + step + count) % count;
    UpdateSlot();
}

void UIInfantrySelectPanel::UpdateSlot() const {
    const WeaponManager::InfantryEntry& infantry = ClassOnDisplay();
    // A locked class leaves the earlier selection standing. `OnClickMatching` relies on this
    // difference between selection and display.
    if (!infantry.m_bEnableAD) BattleServer::SelectedArms = WeaponManager::instance->m_iDisplayIndex;
    m_pAdMaskButton->SetActive(infantry.m_bEnableAD);
    m_pInfantryTypeText->text = infantry.m_sDisplayName;

    const auto& [primary, secondary, gear1, gear2, gear3] = infantry.m_pWeaponEntryArray;
    // A large second gear takes the room of both small gear slots, so their parents are hidden and
    // its picture goes to the large slot.
    const bool large = IsLargeEntry(gear2);
    largeGear2Button->Object().Parent()->SetActive(large);
    gear2Button->Object().Parent()->SetActive(!large);
    gear3Button->Object().Parent()->SetActive(!large);
    ShowWeapon(*primaryButton, primary);
    ShowWeapon(*secondaryButton, secondary);
    ShowWeapon(*gear1Button, gear1);
    ShowWeapon(large ? *largeGear2Button : *gear2Button, gear2);
    ShowWeapon(*gear3Button, gear3);
}

bool UIInfantrySelectPanel::IsLargeEntry(const WeaponManager::EntryPtr& entry) {
    return LoadoutUi::IsLargeEntry(entry);
}

void UIInfantrySelectPanel::OnClickRandomName() const {
    const std::vector<std::string>& names = RandomNames::RandomNameArray();
    ActorManager::instance->m_sLocalPlayerName = names[Random().RangeInt(0, static_cast<int>(names.size()))];
    m_pRandomNameInputField->SetValue(ActorManager::instance->m_sLocalPlayerName);
}

void UIInfantrySelectPanel::OnClickMatching() {
    const Ref<UIInfantrySelectPanel> lobby = this;
    // `UpdateSlot` selects the class on display if it is open, so a difference here means that it
    // is locked, and the tap offers the ad instead of a match.
    if (BattleServer::SelectedArms == WeaponManager::instance->m_iDisplayIndex) {
        m_eMatchState = EMatchState::Matching;
        time = Time::Now();
        // Before an answer can stop the count.
        ShowWaited(0);
        // Raised before the request or the routine takes its copy, which makes whatever is still
        // pending from an earlier tap stale.
        ++ticket;
        if (RpcClient::ins().Link() != 0) return Enqueue();
        GatewayServer::DialWhenAsked();
        StartRoutine(EnqueueWhenReached(ticket));
        return;
    }
    const auto close = [] { UIManager::Instance()->HideDialog(); };
    // The lobby may be gone by the time the dialog is answered, so the reference is tested before
    // use.
    const auto watch = [lobby, close] {
        if (lobby) lobby->OnWatchUnlockInfantryAD();
        close();
    };
    UIManager::Instance()->ShowDialog("是否观看广告解锁这个兵种？", watch, close);
}

void UIInfantrySelectPanel::Enqueue() {
    // Noted before sending: `OnFrame` takes any other link from now on, or none, as the loss of
    // the gateway that was asked.
    askedOn = RpcClient::ins().Link();
    const auto answered = [lobby = Ref(this), asked = ticket](const RpcRespone& reply) {
        // Not once the player has gone back, or the gateway has been found gone.
        if (lobby && lobby->ticket == asked && lobby->m_eMatchState == EMatchState::Matching)
            lobby->OnEnqueueReply(reply);
    };
    RpcClient::ins().SendRequest("match", "parkour_enqueue", "", answered);
}

Routine UIInfantrySelectPanel::EnqueueWhenReached(int asked) {
    const PacingClock::Clock::time_point since = PacingClock::Now();
    while (RpcClient::ins().Link() == 0) {
        // The player has gone back, and may have tapped again.
        if (m_eMatchState != EMatchState::Matching || ticket != asked) co_return;
        // Giving up early, when nobody is trying to connect any more, spares the player the full
        // ten seconds. Both cases are passed on as a call that timed out, so that failures are
        // handled in one place.
        if (!GatewayServer::IsTrying() || PacingClock::Now() - since > GATEWAY_WAIT) {
            OnEnqueueReply(RpcRespone::TimedOut());
            co_return;
        }
        co_await WaitNextFrame();
    }
    // The link may have come up since the last check in the loop, which then ends without testing
    // this tap again. Without this test, a player who has gone back would still be queued.
    if (m_eMatchState == EMatchState::Matching && ticket == asked) Enqueue();
}

void UIInfantrySelectPanel::OnEnqueueReply(const RpcRespone& reply) {
    // A failed call becomes an empty answer, which equals none of the codes and so falls through
    // to the dialogs.
    const std::string answer = reply.ok ? reply.Json() : "";
    // Queued, the count goes on from the tap. Ignored, the button keeps what it says, and nothing is counted.
    if (answer == QUEUED) {
        queued = true;
        return;
    }
    if (answer == IGNORED) {
        // Stops the count and its time-out in `OnFrame`. The state stays `Matching`, so the button
        // remains disabled.
        time = 0;
        return;
    }
    m_eMatchState = EMatchState::None;
    if (!reply.ok) return UIManager::Instance()->ShowDialog(NO_GATEWAY.Local());
    UIManager::Instance()->ShowDialog(answer == FEATURE_CLOSED ? "功能关闭" : SERVER_FULL);
}

void UIInfantrySelectPanel::ShowWaited(float seconds) const {
    // The fraction is cut off, not rounded: 12.9 seconds show as 12.
    m_pMainButtonText->text = Format("匹配中({})", TruncateToInt(seconds));
}

// Sends no request to leave, unlike `LeaveQueue`, since the connection that was asked is no longer
// there.
void UIInfantrySelectPanel::OnGatewayLost() {
    m_eMatchState = EMatchState::None;
    UIManager::Instance()->ShowDialog(NO_GATEWAY.Local());
}

void UIInfantrySelectPanel::LeaveQueue() {
    m_eMatchState = EMatchState::None;
    // The answer is ignored: the lobby has left the matching state already, whether or not the
    // gateway confirms.
    RpcClient::ins().SendRequest("match", "parkour_dequeue", "", [](const RpcRespone&) {});
}

void UIInfantrySelectPanel::OnWatchUnlockInfantryAD() {
    // Set before the ad is shown, because `OnAdComplete` learns only from this mark which button
    // the ad was for.
    m_eADMark = EADMark::WatchUnlockInfantryAD;
    AdMgrHelper::ShowReward();
}

void UIInfantrySelectPanel::OnClickPriorityQueueAD() {
    m_eADMark = EADMark::ClickPriorityQueueAD;
    AdMgrHelper::ShowReward();
}

void UIInfantrySelectPanel::OnAdComplete(EADSDKType type, const std::string&) const {
    // An ad for the priority queue, or one of a type outside the rewarded slots, unlocks nothing.
    if (m_eADMark != EADMark::WatchUnlockInfantryAD || std::ranges::count(REWARDED_SLOTS, type) == 0) return;
    // Opened in the list as well as in the stored setting: `UpdateSlot` reads only the list, and
    // so selects the class and lifts its mask at once.
    ClassOnDisplay().m_bEnableAD = false;
    StoreUnlockForToday(ClassOnDisplay().m_iId);
    UpdateSlot();
}

void UIInfantrySelectPanel::OnCallBackGameStart() const {
    SaveGameSettings();
    Scenes::Load(BattleServer::SelectedNetworkMode ? MainMenu::NETWORK_LEVEL : m_sLevelName);
}

// Overwrites whatever the main menu's form has left in these shared settings, so that an online
// match starts without its modes and without bots.
void UIInfantrySelectPanel::SaveGameSettings() {
    GameManager& game = *GameManager::instance;
    game.assaultMode = game.reverseMode = game.nightMode = game.noVehicles = false;
    game.victoryPoints = ConfigDyncmicClient::ins().victoryPoints;
    ActorManager& actors = *ActorManager::instance;
    actors.team0Bots = actors.team1Bots = 0;
    actors.spawnTime = ONLINE_SPAWN_TIME;
}

}  // namespace anvil
