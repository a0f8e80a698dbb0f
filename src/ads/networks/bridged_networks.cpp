/*
 * Gives each bridged ad slot its row: the Java class and method names, argument order, log lines,
 * show manner, ids and report table that BridgeAdapter follows without knowing the network.
 * BridgeSlot::Of runs in the adapter's constructor and picks the row by type. Slots of one network
 * share their bind data, and some share a report table. Method and message names are plain strings
 * that have to agree with the Java side, so a misspelling still compiles and shows only at run
 * time.
 */
#include "ads/networks/bridged_networks.h"

#include <stdexcept>

#include "engine/platform/operator_settings.h"

namespace anvil {
namespace {

using enum AdReport::Effect;
using enum BridgeSlot::Bind::Manner;
using enum BridgeSlot::LoadArgument;
using enum BridgeSlot::Show::Manner;

/// The name under which two networks know the game's account.
constexpr const char* ACCOUNT_NAME = "纸鹤远航";
// Two of the CSJ slots bind with this name, while the CSJ reward slot gives the same bridge class
// ACCOUNT_NAME.
constexpr const char* GAME_NAME = "铁砧前线";

// CSJ.

constexpr BridgeSlot::Bind CsjBind(const char* appName) {
    // A function rather than a constant because the last bind argument differs between the CSJ
    // slots. The lines hold no `{name}`, so Line returns them unchanged.
    return {"com.zop.csjsdk.CSJAdBridge", NeedsActivity, appName, "[TTADMgr] init sdk fail.",
            "[TTADMgr] init sdk fail: "};
}

// The reward effect hangs on the close message, not on the complete one. TTADLoadOk is listed by
// name alone, as readiness is asked from the bridge with hasCachedFinished.
constexpr AdReport CSJ_REWARD_REPORTS[] = {
    {"TTADVideoShow", Show, AdText::SHOW},
    {"TTADVideoComplete", Complete, AdText::COMPLETE},
    {"TTADVideoClose", CloseAndReward, AdText::CLOSE},
    {"TTADLoadFail", LoadFail, AdText::LOAD_FAIL, nullptr},
    {"TTADLoadOk"},
    {"TTADClicked"},
};

// These messages have their own TTFull names, so the reward table cannot serve here; this one also
// has a row for skipping.
constexpr AdReport CSJ_FULLSCREEN_REPORTS[] = {
    {"TTFullADVideoShow", Show, AdText::SHOW},
    {"TTFullADVideoComplete", Complete, AdText::COMPLETE},
    {"TTFullADVideoSkip", Skip},
    {"TTFullADVideoClose", CloseAndReward, AdText::CLOSE},
    {"TTFullADLoadFail", LoadFail, AdText::LOAD_FAIL, nullptr},
    {"TTFullADLoadOk"},
    {"TTFullADVideoClicked"},
};

/// The CSJ banner's, and those of every GDT slot.
constexpr AdReport PLAIN_REPORTS[] = {
    {"OnADShow", Show},
    {"OnADComplete", Complete},
    {"OnADClose", Close, AdText::CLOSE},
    {"OnADLoadFail", LoadFail, "{text}", "{text}"},
    {"OnADLoadOk", LoadOk, AdText::LOAD_OK},
    {"OnADClicked"},
};

// GDT.

constexpr BridgeSlot::Bind GDT_BIND = {"com.mave.gdtsdkbridge.GDTADBridge", Regardless, "TEST",
                                       "Can't find GDTADBridge", "{name} init error: "};
// Giving a row any load error line also changes control flow: ADLoad then logs a JavaError and
// returns instead of rethrowing it.
constexpr const char* LOAD_ERROR = "{name} ADLoad Error: ";
constexpr const char* BANNER_LOAD_ERROR = "{name}ADLoad Error: ";

// ADVelka.

constexpr BridgeSlot::Bind ADVELKA_BIND = {"com.zop.advelka.AdVelkaBridge", Regardless, nullptr,
                                           "Can't find AdVelkaBridge", "{name} init error: "};
constexpr const char* ADVELKA_LOAD_LINE = "{name} loadAd";
constexpr const char* ADVELKA_READY_ERROR = "{name} HasCached Error:";

// OnADClose has no effect here, unlike in PLAIN_REPORTS, so the two tables are not
// interchangeable.
constexpr AdReport ADVELKA_BANNER_REPORTS[] = {
    {"OnADShow", Show, AdText::SHOW},
    {"OnADComplete", Complete, AdText::COMPLETE},
    {"OnADClose"},
    {"OnADLoadFail", LoadFail, AdText::LOAD_FAIL, "{text}"},
    {"OnADLoadOk", LoadOk, AdText::LOAD_OK},
    {"OnADClicked"},
};

// A failed show has the effect None, so it counts neither as a failed load nor as a close.
constexpr AdReport ADVELKA_INTERSTITIAL_REPORTS[] = {
    {"AdVelkaInitResult", Error, "", nullptr},
    {"AdInterstitialLoaded", None, "", "from android/ios, ADVelka FullADLoadOk:{text}"},
    {"AdInterstitialShow", Show, AdText::SHOW, "from android/ios, ADVelka FullADVideoShow"},
    {"AdInterstitialClick", None, "", "from android/ios, ADVelka FullADVideoClicked"},
    {"AdInterstitialComplete", Complete, AdText::COMPLETE, "from android/ios, ADVelka FullADVideoComplete"},
    {"AdInterstitialClosed", CloseAndReward, AdText::CLOSE, "from android/ios, ADVelka FullADVideoClose"},
    {"AdInterstitialShowFail", None, "", nullptr},
    {"AdInterstitialLoadFailed", LoadFail, AdText::LOAD_FAIL, nullptr},
};

// Follows the interstitial table under other message names, except that AdVelkaInitResult has the
// effect DebugError here and Error there.
constexpr AdReport ADVELKA_VIDEO_REPORTS[] = {
    {"AdVelkaInitResult", DebugError, "", nullptr},
    {"AdVelkaVideoAdLoaded", None, "", "from android/ios, ADVelka Reward LoadOk Msg:{text}"},
    {"AdVelkaVideoAdShow", Show, AdText::SHOW, "from android/ios, ADVelka Reward VideoShow"},
    {"AdVelkaVideoAdClick", None, "", "from android/ios, ADVelka Reward VideoClicked"},
    {"AdVelkaVideoAdComplete", Complete, AdText::COMPLETE, "from android/ios, ADVelka Reward VideoComplete"},
    {"AdVelkaVideoAdClosed", CloseAndReward, AdText::CLOSE, "from android/ios, ADVelka ADVideoClose"},
    {"AdVelkaVideoAdShowFail", None, "", nullptr},
    {"AdVelkaVideoAdFailed", LoadFail, AdText::LOAD_FAIL, nullptr},
};

// IronSource.

constexpr BridgeSlot::Bind IRONSOURCE_BIND = {"com.adbridge.ironsourceadbridge.IronSourceAdBridge", NeedsActivity,
                                              BridgeSlot::USER_ID, "[{name}] init sdk fail.",
                                              "[{name}] init sdk fail: "};
constexpr const char* IRONSOURCE_READY_ERROR = "[{name} HasCachedAll] error: ";

// Complete is tied to the message that the show succeeded, as no message in this table tells that
// the ad was watched to its end.
constexpr AdReport IRONSOURCE_INTERSTITIAL_REPORTS[] = {
    {"onInterstitialAdOpened", Show, AdText::SHOW},
    {"onInterstitialAdShowSucceeded", Complete, AdText::COMPLETE},
    {"onInterstitialAdClosed", CloseAndReward, AdText::CLOSE},
    {"onInterstitialAdLoadFailed", LoadFail, AdText::LOAD_FAIL, "from android/ios, {name}, error msg:{text}"},
    {"onInterstitialAdReady"},
    {"onInterstitialAdClicked"},
};

// No row has the effect LoadFail, so a failed load of this slot is not learned from its messages.
// The rewarded message only completes; the reward effect comes with the close.
constexpr AdReport IRONSOURCE_VIDEO_REPORTS[] = {
    {"onRewardedVideoAdOpened", Show, AdText::SHOW},
    {"onRewardedVideoAdRewarded", Complete, AdText::COMPLETE},
    {"onRewardedVideoAdClosed", CloseAndReward, AdText::CLOSE},
    {"onRewardedVideoAdShowFailed"},
    {"onRewardedVideoAdLoaded"},
    {"onRewardedVideoAdClicked"},
};

// VX.

constexpr BridgeSlot::Bind VX_BIND = {"com.wistrelon.vxsdkbridge.VXSdkBridge", NeedsActivity, ACCOUNT_NAME,
                                      "{name} init sdk fail.", "{name} init sdk fail: "};
constexpr const char* VX_LOAD_LINE = "{name} ADLoad:";

// Serves both VX slots. `OnADSkiped` is matched as text at run time, so respelling it on this side
// alone would lose the message.
constexpr AdReport VX_REPORTS[] = {
    {"OnADShow", Show, AdText::SHOW},
    {"OnADComplete", Complete, AdText::COMPLETE},
    {"OnADSkiped", Skip},
    {"OnADClose", CloseAndReward, AdText::CLOSE},
    {"OnADLoadFail", LoadFail, AdText::LOAD_FAIL, "{text}"},
    {"OnADLoadOk", LoadOk, AdText::LOAD_OK},
    {"OnADClicked"},
};

}  // namespace

// Returns a fresh row whose ids are copies, so the settings must be in place before an adapter is
// constructed, and a later change to them does not reach its slot. The report spans and line
// pointers stay valid because they refer to static arrays and literals. Designated initializers
// must keep the order of the struct's members; those left out take their defaults.
BridgeSlot BridgeSlot::Of(EADSDKType type) {
    const ServiceIds& ids = OperatorSettings::Current().serviceIds;
    switch (type) {
        // The placement id has to be present because the load lists PlacementId. There is no load
        // error line, so a JavaError from loadAd reaches the caller of ADLoad.
        case EADSDKType::CSJReward:
            return {.placementId = "",
                    .bind = CsjBind(ACCOUNT_NAME),
                    .load = {"loadAd", {PlacementId, Mode, UserId}},
                    .show = {"showAd", Asked},
                    .ready = {"hasCachedFinished", "[CSJ Reward HasCachedAll] error: "},
                    .reports = CSJ_REWARD_REPORTS};
        // Uses the same bridge class as the reward slot, kept apart by its own load, show and
        // ready methods. The load takes no user id: loadFullScreenAd(placement id, 2).
        case EADSDKType::CSJFullscreen:
            return {.placementId = "",
                    .bind = CsjBind(GAME_NAME),
                    .load = {"loadFullScreenAd", {PlacementId, Mode}},
                    .show = {"showFullScreenAd", AskedAndLogged},
                    .ready = {"hasFullScreenCachedFinished", "[CSJ FullScreen HasCachedAll] error: "},
                    .reports = CSJ_FULLSCREEN_REPORTS};
        // Told makes ADShow return true as soon as showBanner returns without throwing, whether or
        // not a banner appears. The close call is what lets ADClose do anything.
        case EADSDKType::CSJBanner:
            return {.placementId = "",
                    .bind = CsjBind(GAME_NAME),
                    .load = {"loadBanner", {PlacementId}, BANNER_LOAD_ERROR},
                    .show = {"showBanner", Told},
                    .ready = {"hasBannerCachedFinished"},
                    .closeCall = "closeBanner",
                    .reports = PLAIN_REPORTS};

        // The user id comes straight after the placement id, without a mode as in the CSJ load.
        // The GDT slots share one application id and differ in placement.
        case EADSDKType::GDTReward:
            return {.appId = ids.gdtApp,
                    .placementId = ids.gdtReward,
                    .bind = GDT_BIND,
                    .load = {"loadRewardAd", {PlacementId, UserId}, LOAD_ERROR},
                    .show = {"showRewardAd", Told},
                    .ready = {"hasCachedFinished"},
                    .reports = PLAIN_REPORTS};
        // Told does not ask for readiness first: showInter is called even while
        // hasInterCachedFinished would answer false.
        case EADSDKType::GDTInter:
            return {.appId = ids.gdtApp,
                    .placementId = ids.gdtInterstitial,
                    .bind = GDT_BIND,
                    .load = {"loadInter", {PlacementId}, LOAD_ERROR},
                    .show = {"showInter", Told},
                    .ready = {"hasInterCachedFinished"},
                    .reports = PLAIN_REPORTS};
        // The method names equal those of the CSJ banner; only the bridge class in the bind data
        // tells the calls apart.
        case EADSDKType::GDTBanner:
            return {.appId = ids.gdtApp,
                    .placementId = ids.gdtBanner,
                    .bind = GDT_BIND,
                    .load = {"loadBanner", {PlacementId}, LOAD_ERROR},
                    .show = {"showBanner", Told},
                    .ready = {"hasBannerCachedFinished"},
                    .closeCall = "closeBanner",
                    .reports = PLAIN_REPORTS};

        // The false in `ready` makes HasCachedAll answer false whatever the bridge says. ADShow
        // still works, as ToldWhenReady asks HasCached: it calls hasVideoAdCachedFinished, then
        // adShowVideoAd on true, or adLoadVideoAd and a false result otherwise.
        case EADSDKType::ADVelkaVideo:
            return {.appId = ids.advelkaApp,
                    .placementId = ids.advelkaVideo,
                    .bind = ADVELKA_BIND,
                    .load = {"adLoadVideoAd", {PlacementId}, LOAD_ERROR, ADVELKA_LOAD_LINE},
                    .show = {"adShowVideoAd", ToldWhenReady, ADVELKA_LOAD_LINE},
                    .ready = {"hasVideoAdCachedFinished", ADVELKA_READY_ERROR, false},
                    .reports = ADVELKA_VIDEO_REPORTS};
        // Also hidden from HasCachedAll, so code that waits for that answer before showing never
        // gets to this slot; ADShow has to be called directly, and loads when nothing is ready.
        case EADSDKType::ADVelkaInterstitial:
            return {.appId = ids.advelkaApp,
                    .placementId = ids.advelkaInterstitial,
                    .bind = ADVELKA_BIND,
                    .load = {"adLoadInterstitialAd", {PlacementId}, LOAD_ERROR, ADVELKA_LOAD_LINE},
                    .show = {"adShowInterstitialAd", ToldWhenReady, "Advelka adShowInterstitialAd"},
                    .ready = {"hasInterstitialCachedFinished", ADVELKA_READY_ERROR, false},
                    .reports = ADVELKA_INTERSTITIAL_REPORTS};
        // Unlike the other ADVelka slots it answers HasCachedAll and shows without a readiness
        // check. Without a close call, ADClose returns at once.
        case EADSDKType::ADVelkaBanner:
            return {.appId = ids.advelkaApp,
                    .placementId = ids.advelkaBanner,
                    .bind = ADVELKA_BIND,
                    .load = {"adLoadBanner", {PlacementId}, BANNER_LOAD_ERROR, ADVELKA_LOAD_LINE},
                    .show = {"adShowBanner", Told, "Advelka adShowBanner"},
                    .ready = {"hasBannerCachedFinished"},
                    .reports = ADVELKA_BANNER_REPORTS};

        // Has no placement id, which works only because the argument list is empty: AdLoadVideoAd
        // is called without arguments. Listing PlacementId here would make ADLoad throw.
        case EADSDKType::IronSourceVideo:
            return {.appId = ids.ironSourceApp,
                    .bind = IRONSOURCE_BIND,
                    .load = {"AdLoadVideoAd", {}},
                    .show = {"adShowVideoAd", Asked},
                    .ready = {"hasVideoAdCachedFinished", IRONSOURCE_READY_ERROR},
                    .reports = IRONSOURCE_VIDEO_REPORTS};
        // Java method names are case-sensitive, so the small l in AdloadInterstitialAd, unlike
        // AdLoadVideoAd above, must not be evened out.
        case EADSDKType::IronSourceInterstitial:
            return {.appId = ids.ironSourceApp,
                    .bind = IRONSOURCE_BIND,
                    .load = {"AdloadInterstitialAd", {}},
                    .show = {"adShowInterstitialAd", Asked},
                    .ready = {"hasInterstitialCachedFinished", IRONSOURCE_READY_ERROR},
                    .reports = IRONSOURCE_INTERSTITIAL_REPORTS};

        // The nullptr fills the place of the load's error line so that the log line lands in the
        // field after it; as a result a JavaError from loadVideoAd reaches the caller.
        case EADSDKType::VXReward:
            return {.appId = ids.vxToken,
                    .placementId = ids.vxReward,
                    .bind = VX_BIND,
                    .load = {"loadVideoAd", {PlacementId, Mode, UserId}, nullptr, VX_LOAD_LINE},
                    .show = {"showVideoAd", Asked, "VX Reward ADShow:"},
                    .ready = {"hasVideoCachedFinished"},
                    .reports = VX_REPORTS};
        // Loads as loadFullScreenAd(placement id, 2), without the user id that the reward slot
        // adds, and lets a failure through in the same way.
        case EADSDKType::VXFullscreen:
            return {.appId = ids.vxToken,
                    .placementId = ids.vxFullscreen,
                    .bind = VX_BIND,
                    .load = {"loadFullScreenAd", {PlacementId, Mode}, nullptr, VX_LOAD_LINE},
                    .show = {"showFullScreenAd", Asked, "VX Full ADShow"},
                    .ready = {"hasFullScreenCachedFinished"},
                    .reports = VX_REPORTS};

        // Thrown while the adapter is being constructed, so no adapter comes into being for a type
        // without a row. A new slot needs a case above as well as its class.
        default:
            throw std::invalid_argument("This ad slot has no Java bridge");
    }
}

}  // namespace anvil
