#pragma once

namespace anvil {

/// One slot of one ad network: the hundreds name the network, the units its slot.
enum class EADSDKType {
    None = -1,
    GADReward = 101,
    GADInterstitial = 102,
    GADBanner = 103,
    VXReward = 201,
    VXFullscreen = 202,
    FBReward = 301,
    FBInterstitial = 302,
    FBBanner = 303,
    CSJReward = 401,
    CSJFullscreen = 402,
    CSJBanner = 403,
    ADVelkaInterstitial = 501,
    ADVelkaVideo = 502,
    ADVelkaBanner = 503,
    IronSourceInterstitial = 601,
    IronSourceVideo = 602,
    GDTReward = 701,
    GDTInter = 702,
    GDTBanner = 703,
};

/// How an ad is presented. Interstitial slots report `FullScreenVideo`.
enum class EADStyle { None = -1, Banner = 0, Interstitial = 1, RewardVideo = 2, FullScreenVideo = 3 };

}  // namespace anvil
