/*
 * Downloads the client configuration and hands it on: it is installed, compared with this client's
 * version, used to start the ads, and then announced to the menu. The object survives scene loads
 * and runs the routines, whose findings are left in the flags NetError and VersionOut. It also
 * counts the ads watched for each weapon in the stored settings.
 */
#include "ui/run_forever.h"

#include "ads/ad_mgr.h"
#include "ads/ad_mgr_helper.h"
#include "engine/core.h"
#include "engine/platform/operator_settings.h"
#include "engine/platform/stored_settings.h"
#include "engine/platform/web_request.h"
#include "net/dev_config.h"
#include "net/web/config_dyncmic_client.h"
#include "ui/menu/scene_game_login.h"

namespace anvil {
namespace {

constexpr float PRELOAD_DELAY = 0.1f;
constexpr EADSDKType PRELOADED_SLOTS[] = {EADSDKType::CSJFullscreen, EADSDKType::CSJReward, EADSDKType::CSJBanner,
                                          EADSDKType::GDTInter,      EADSDKType::GDTBanner, EADSDKType::GDTReward};
/// A probe's answer of this length or less counts as none.
constexpr std::size_t LONGEST_EMPTY_ANSWER = 3;

std::string WatchedAdsKey(const std::string& weaponName) {
    return "wp_ad_" + weaponName;
}

}  // namespace

// Clears the process's state only; the stored ad counts stay.
void RunForever::ResetStatics() {
    ins = nullptr;
    VersionOut = NetError = false;
    AILevel = 0;
    IsFirstGameLogin = true;
    hasWatchAD.clear();
}

std::string RunForever::GetURLPre() {
    return OperatorSettings::Current().webBase;
}

void RunForever::CheckWeaponConfig() {
    if (ins) ins->StartRoutine(ins->CheckWeapon());
}

void RunForever::CheckNetCondition() {
    if (ins) ins->StartRoutine(CheckNetError());
}

void RunForever::SetHasWatchAD(const std::string& weaponName) {
    hasWatchAD.insert(weaponName);
    // The set notes the weapon for this process, while the stored number goes on counting: 2
    // becomes 3.
    StoredSettings::SetInt(WatchedAdsKey(weaponName), StoredSettings::GetInt(WatchedAdsKey(weaponName)) + 1);
    StoredSettings::Save();
}

bool RunForever::HasTimesLimitUp(const std::string& weaponName) {
    // With a limit of 3, a stored count of 3 is up and 2 is not.
    return StoredSettings::GetInt(WatchedAdsKey(weaponName)) >= ConfigDyncmicClient::ins().GetLimitTimes(weaponName);
}

void RunForever::OnCreate() {
    if (ins) {
        DestroyNow(&Object());
        return;
    }
    ins = this;
    Object().KeepAcrossLoads();
}

Routine RunForever::CheckWeapon() {
    const WebRequest request = WebRequest::Get(
        Format("{}/kv/{}/client_config_{}.json", GetURLPre(), DevConfig::ClientVersion, DevConfig::DownloadSources));
    while (!request.IsDone()) co_await WaitNextFrame();
    // Whatever standard exception parsing or applying throws counts as a network error. The log
    // names the request's own error if the request failed, and the exception's text otherwise.
    try {
        ApplyConfiguration(request.Text());
    } catch (const std::exception& failure) {
        NetError = true;
        Log::Warning("No client configuration: {}", request.Succeeded() ? failure.what() : request.Error());
    }
    Log::Info("SyncWeaponConfig");
}

void RunForever::ApplyConfiguration(const std::string& document) {
    const ConfigDyncmicClient config = ConfigDyncmicClient::FromJson(document);
    // A document without this list isn't installed, and the configuration in use stays; the steps
    // below still run.
    if (!config.weapon1_ad_list1.empty()) ConfigDyncmicClient::Install(config);
    if (DevConfig::Version < config.version) VersionOut = true;
    if (ADMgr::Instance()) StartAds(document);
    // Comes after Install, since the menu reads its picture's address from the installed
    // configuration.
    if (SceneGameLogin::ins) SceneGameLogin::ins->CheckNewGameStatus();
}

void RunForever::StartAds(const std::string& document) {
    // Caught here so that a failing ad start doesn't reach CheckWeapon, where it would set
    // NetError and skip the menu's update.
    try {
        Log::Info("AD init ");
        ADMgr::Instance()->InitSDK(document);
        StartRoutine(AsyncLoadAD());
    } catch (const std::exception& failure) {
        Log::Info("AD init Err:{}", failure.what());
    }
}

Routine RunForever::AsyncLoadAD() {
    co_await WaitSeconds(PRELOAD_DELAY);
    for (const EADSDKType slot : PRELOADED_SLOTS) AdMgrHelper::Load(slot);
}

Routine RunForever::CheckNetError() {
    for (const std::string& address : OperatorSettings::Current().probeUrls) {
        const WebRequest request = WebRequest::Get(address);
        while (!request.IsDone()) co_await WaitNextFrame();
        // One answer of 4 bytes or more is enough, and the remaining probes aren't asked. NetError
        // is set only after each probe has failed, or when the list is empty.
        if (request.Text().size() > LONGEST_EMPTY_ANSWER) co_return;
    }
    NetError = true;
}

}  // namespace anvil
