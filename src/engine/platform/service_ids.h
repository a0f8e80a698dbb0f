#pragma once

#include <string>

namespace anvil {

/// The operator's accounts with the ad networks, the analytics service and the crash reporter. The defaults have the
/// right forms and belong to nobody.
struct ServiceIds {
    std::string analyticsKey = "000000000000000000000000";
    std::string crashReportsAndroid = "0000000000";
    std::string crashReportsIos = "0000000001";

    std::string gdtApp = "0000000000";
    std::string gdtReward = "0000000000000701";
    std::string gdtInterstitial = "0000000000000702";
    std::string gdtBanner = "0000000000000703";

    std::string advelkaApp = "0000";
    std::string advelkaInterstitial = "0501";
    std::string advelkaVideo = "0502";
    std::string advelkaBanner = "0503";

    std::string audienceReward = "000000000000000_000000000000301";
    std::string audienceInterstitial = "000000000000000_000000000000302";
    std::string audienceBanner = "000000000000000_000000000000303";

    std::string gadReward = "placeholder0000000000000000/0000000101";
    std::string gadInterstitial = "placeholder0000000000000000/0000000102";
    std::string gadBanner = "placeholder0000000000000000/0000000103";

    std::string ironSourceApp = "00000000";

    /// 140 characters of Base64.
    std::string vxToken = std::string(139, 'A') + "=";
    std::string vxReward = "000000201";
    std::string vxFullscreen = "000000202";
};

}  // namespace anvil
