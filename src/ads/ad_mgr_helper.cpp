#include "ads/ad_mgr_helper.h"

#include "ads/ad_mgr.h"
#include "ads/ad_slots.h"
#include "ads/reporter.h"
#include "engine/math/background_random.h"
#include "net/web/config_dyncmic_client.h"

namespace anvil {
namespace {

constexpr int MAX_USER_ID = 9999999;

bool ShowFirstReady(const std::vector<std::string>& order, EADSDKType csj, EADSDKType gdt, const char* event) {
    for (const std::string& network : order) {
        if (network != "CSJ" && network != "GDT") continue;
        const EADSDKType type = network == "CSJ" ? csj : gdt;
        auto& adapter = dynamic_cast<IADManager&>(AdSlot::Of(type)->instance());
        if (adapter.HasCached()) {
            Reporter::Event(event);
            adapter.ADShow();
            return true;
        }
        AdMgrHelper::Load(type);
    }
    return false;
}

}  // namespace

void AdMgrHelper::Load(EADSDKType type) {
    if (ADMgr* mediator = ADMgr::Instance())
        mediator->LoadAD(type, std::to_string(BackgroundRandom().RangeInt(1, MAX_USER_ID + 1)));
}

bool AdMgrHelper::ShowADGeneral(int placement) {
    if (placement == BANNER) return ShowBanner();
    if (placement == FULL_SCREEN) return ShowFullScreen();
    return placement == REWARD && ShowReward();
}

bool AdMgrHelper::ShowBanner() {
    const ConfigDyncmicClient& config = ConfigDyncmicClient::ins();
    return config.EnableADBanner &&
           ShowFirstReady(config.OrderADBanner, EADSDKType::CSJBanner, EADSDKType::GDTBanner, "ev_ADBanner");
}

bool AdMgrHelper::ShowFullScreen() {
    const ConfigDyncmicClient& config = ConfigDyncmicClient::ins();
    return config.EnableADFullScreen &&
           ShowFirstReady(config.OrderADFullScreen, EADSDKType::CSJFullscreen, EADSDKType::GDTInter, "ev_ADFullScreen");
}

bool AdMgrHelper::ShowReward() {
    const ConfigDyncmicClient& config = ConfigDyncmicClient::ins();
    return config.EnableADReward &&
           ShowFirstReady(config.OrderADReward, EADSDKType::CSJReward, EADSDKType::GDTReward, "ev_ADReward");
}

}  // namespace anvil
