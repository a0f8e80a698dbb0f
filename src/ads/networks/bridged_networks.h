/*
 * Declares one adapter class for each slot reached through a Java bridge. The classes are empty
 * because their behaviour comes from BridgeAdapter and the row that BridgeSlot::Of returns for the
 * enumerator.
 */
#pragma once

#include "ads/networks/bridge_adapter.h"

namespace anvil {

// The networks behind a Java bridge class. What sets each slot apart is its row in bridged_networks.cpp.

class VXRewardADMgr final : public CADManager<VXRewardADMgr, EADSDKType::VXReward, BridgeAdapter> {};
// Each class names itself as the first template argument, so a copied declaration needs both its
// name and its enumerator changed.
class VXFullscreenADMgr final : public CADManager<VXFullscreenADMgr, EADSDKType::VXFullscreen, BridgeAdapter> {};
class CSJRewardADMgr final : public CADManager<CSJRewardADMgr, EADSDKType::CSJReward, BridgeAdapter> {};
class CSJFullscreenADMgr final : public CADManager<CSJFullscreenADMgr, EADSDKType::CSJFullscreen, BridgeAdapter> {};
class CSJBannerADMgr final : public CADManager<CSJBannerADMgr, EADSDKType::CSJBanner, BridgeAdapter> {};
class ADVelkaInterstitialADMgr final
    : public CADManager<ADVelkaInterstitialADMgr, EADSDKType::ADVelkaInterstitial, BridgeAdapter> {};
class ADVelkaVideoADMgr final : public CADManager<ADVelkaVideoADMgr, EADSDKType::ADVelkaVideo, BridgeAdapter> {};
class ADVelkaBannerADMgr final : public CADManager<ADVelkaBannerADMgr, EADSDKType::ADVelkaBanner, BridgeAdapter> {};
class IronSourceInterstitialADMgr final
    : public CADManager<IronSourceInterstitialADMgr, EADSDKType::IronSourceInterstitial, BridgeAdapter> {};
class IronSourceVideoADMgr final : public CADManager<IronSourceVideoADMgr, EADSDKType::IronSourceVideo, BridgeAdapter> {
};
// The GDT classes reach the same Java class, yet each adapter keeps its own slot and `bound`, so
// InitSDK has to run on each of them.
class GDTRewardADMgr final : public CADManager<GDTRewardADMgr, EADSDKType::GDTReward, BridgeAdapter> {};
class GDTInterADMgr final : public CADManager<GDTInterADMgr, EADSDKType::GDTInter, BridgeAdapter> {};
class GDTBannerADMgr final : public CADManager<GDTBannerADMgr, EADSDKType::GDTBanner, BridgeAdapter> {};

}  // namespace anvil
