#include "engine/platform/ad_sdk.h"

namespace anvil {

void SdkAd::Load() {
    // A copy, since the callback may replace the ad that holds it.
    if (const auto callback = onLoadFailed) callback("no ads on this platform");
}

std::shared_ptr<SdkAd> AdSdk::CreateBanner(const std::string& /*placementId*/, int /*height*/) {
    return std::make_shared<SdkAd>();
}

std::shared_ptr<SdkAd> AdSdk::CreateInterstitial(const std::string& /*placementId*/) {
    return std::make_shared<SdkAd>();
}

std::shared_ptr<SdkAd> AdSdk::CreateRewardedVideo(const std::string& /*placementId*/, const AdRewardData& /*reward*/) {
    return std::make_shared<SdkAd>();
}

}  // namespace anvil
