#include "ads/ad_slots.h"

#include <algorithm>

#include "ads/networks/audience_network.h"
#include "ads/networks/bridged_networks.h"
#include "ads/networks/gad.h"

namespace anvil {
namespace {

template <class Adapter>
AdSlot Row(const char* typeName, EADStyle style) {
    return {Adapter::TYPE,
            typeName,
            style,
            SimpleTypeName(typeid(Adapter)),
            [](SceneObject& object) -> Component& { return object.Add<Adapter>(); },
            []() -> Component& { return Adapter::Instance(); }};
}

}  // namespace

std::span<const AdSlot> AdSlot::All() {
    static const AdSlot SLOTS[] = {
        Row<GADReward>("GADReward", EADStyle::RewardVideo),
        Row<GADInterstitial>("GADInterstitial", EADStyle::FullScreenVideo),
        Row<GADBanner>("GADBanner", EADStyle::Banner),
        Row<VXRewardADMgr>("VXReward", EADStyle::RewardVideo),
        Row<VXFullscreenADMgr>("VXFullscreen", EADStyle::FullScreenVideo),
        Row<FBReward>("FBReward", EADStyle::RewardVideo),
        Row<FBInterstitial>("FBInterstitial", EADStyle::FullScreenVideo),
        Row<FBBanner>("FBBanner", EADStyle::Banner),
        Row<CSJRewardADMgr>("CSJReward", EADStyle::RewardVideo),
        Row<CSJFullscreenADMgr>("CSJFullscreen", EADStyle::FullScreenVideo),
        Row<CSJBannerADMgr>("CSJBanner", EADStyle::Banner),
        Row<ADVelkaInterstitialADMgr>("ADVelkaInterstitial", EADStyle::FullScreenVideo),
        Row<ADVelkaVideoADMgr>("ADVelkaVideo", EADStyle::RewardVideo),
        Row<ADVelkaBannerADMgr>("ADVelkaBanner", EADStyle::Banner),
        Row<IronSourceInterstitialADMgr>("IronSourceInterstitial", EADStyle::FullScreenVideo),
        Row<IronSourceVideoADMgr>("IronSourceVideo", EADStyle::RewardVideo),
        Row<GDTRewardADMgr>("GDTReward", EADStyle::RewardVideo),
        Row<GDTInterADMgr>("GDTInter", EADStyle::FullScreenVideo),
        Row<GDTBannerADMgr>("GDTBanner", EADStyle::Banner),
    };
    return SLOTS;
}

const AdSlot* AdSlot::Of(EADSDKType type) {
    const auto slot = std::ranges::find(All(), type, &AdSlot::type);
    return slot != All().end() ? &*slot : nullptr;
}

const AdSlot* AdSlot::Named(std::string_view className) {
    const auto slot = std::ranges::find(All(), className, &AdSlot::className);
    return slot != All().end() ? &*slot : nullptr;
}

std::string NameOf(EADSDKType type) {
    if (const AdSlot* slot = AdSlot::Of(type)) return slot->typeName;
    return type == EADSDKType::None ? "None" : std::to_string(static_cast<int>(type));
}

}  // namespace anvil
