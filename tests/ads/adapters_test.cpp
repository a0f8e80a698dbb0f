/*
 * Drives the ad adapters through the mediator, over a scripted Java bridge and a scripted
 * in-process SDK, and compares the calls they make and the events they raise. The bridged networks
 * share one table of expectations, whose rows run through three parameterised tests: a normal
 * view, a throwing bridge and a missing activity. The tests after the table cover behaviour that
 * does not fit it. Messages go in through Report, which also runs frames, and results come out of
 * TakeEvents and TakeCalls. Both empty what they return, so a check sees what happened since the
 * previous one and the order of the statements matters.
 */
#include "ads/ads_test.h"
#include "ads/networks/audience_network.h"
#include "ads/networks/gad.h"
#include "engine/engine.h"
#include "engine/platform/screen.h"

namespace anvil {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

/// A view of one bridged slot, configured with the ids "app" and "pos" where it takes any.
struct BridgedCase {
    // This is the key of the adapter's section in the document, the name that Java messages are
    // addressed to, and the name of the test instance. As a test name it must be unique and hold
    // nothing but letters, digits and underscores.
    std::string adapter;
    // The number of the EADSDKType, which is also how events print it, as in "show 401
    // ADVIDEO_SHOW".
    int type;
    // The bind call is compared whole, but load is matched as the end of a call, so it leaves out
    // the bridge class and keeps the arguments. The ready and show entries are bare method names
    // because they are also handed to the bridge's answersTrue and fails lists.
    std::string bind, load, ready, show;
    // The messages Java sends for these three steps, in the order of the name; the tests pick them
    // by index 0, 1 and 2.
    std::array<std::string, 3> showCompleteClose;
    /// The texts of the three events; "-" for one that is not raised.
    std::array<std::string, 3> eventTexts;
    // Whether the listener holds one reward request, rather than none, after the close has been
    // reported twice.
    bool queuesReward;
    /// With a bridge that throws. An empty load line: the failures of load and show reach the caller.
    std::string bindLine, readyLine, loadLine;
    // Set to false where the section has to stay empty. A document that gives SetAPPKEY to
    // IronSourceVideoADMgr, for instance, is refused with an exception.
    bool takesIds = true;
};

// These three arrays are copied into the table when it is initialised, so they must stay above it
// in the file.
const std::array<std::string, 3> PLAIN = {"OnADShow", "OnADComplete", "OnADClose"};
// For slots whose three events all carry a text.
const std::array<std::string, 3> TEXTS = {"ADVIDEO_SHOW", "ADVideoComplete", "ADVIDEO_CLOSE"};
// An empty text differs from "-": the event is still raised, and its expected line ends in a
// space, as in "show 403 ".
const std::array<std::string, 3> BARE = {"", "", "ADVIDEO_CLOSE"};

// clang-format off
const BridgedCase BRIDGED[] = {
    {"CSJRewardADMgr", 401, "CSJAdBridge.bind(activity, app, 纸鹤远航)", "loadAd(pos, 2, UUID)", "hasCachedFinished",
     "showAd", {"TTADVideoShow", "TTADVideoComplete", "TTADVideoClose"}, TEXTS, true,
     "[TTADMgr] init sdk fail: ", "[CSJ Reward HasCachedAll] error: ", ""},
    {"CSJFullscreenADMgr", 402, "CSJAdBridge.bind(activity, app, 铁砧前线)", "loadFullScreenAd(pos, 2)",
     "hasFullScreenCachedFinished", "showFullScreenAd", {"TTFullADVideoShow", "TTFullADVideoSkip", "TTFullADVideoClose"},
     TEXTS, true, "[TTADMgr] init sdk fail: ", "[CSJ FullScreen HasCachedAll] error: ", ""},
    {"CSJBannerADMgr", 403, "CSJAdBridge.bind(activity, app, 铁砧前线)", "loadBanner(pos)", "hasBannerCachedFinished",
     "showBanner", PLAIN, BARE, false,
     "[TTADMgr] init sdk fail: ", "CSJBannerADMgr[HasCachedAll] error: ", "CSJBannerADMgrADLoad Error: "},
    {"GDTRewardADMgr", 701, "GDTADBridge.bind(activity, app, TEST)", "loadRewardAd(pos, UUID)", "hasCachedFinished",
     "showRewardAd", PLAIN, BARE, false,
     "GDTRewardADMgr init error: ", "GDTRewardADMgr[HasCachedAll] error: ", "GDTRewardADMgr ADLoad Error: "},
    {"GDTInterADMgr", 702, "GDTADBridge.bind(activity, app, TEST)", "loadInter(pos)", "hasInterCachedFinished",
     "showInter", PLAIN, BARE, false,
     "GDTInterADMgr init error: ", "GDTInterADMgr[HasCachedAll] error: ", "GDTInterADMgr ADLoad Error: "},
    {"GDTBannerADMgr", 703, "GDTADBridge.bind(activity, app, TEST)", "loadBanner(pos)", "hasBannerCachedFinished",
     "showBanner", PLAIN, BARE, false,
     "GDTBannerADMgr init error: ", "GDTBannerADMgr[HasCachedAll] error: ", "GDTBannerADMgr ADLoad Error: "},
    {"ADVelkaInterstitialADMgr", 501, "AdVelkaBridge.bind(activity, app)", "adLoadInterstitialAd(pos)",
     "hasInterstitialCachedFinished", "adShowInterstitialAd",
     {"AdInterstitialShow", "AdInterstitialComplete", "AdInterstitialClosed"}, TEXTS, true,
     "ADVelkaInterstitialADMgr init error: ", "ADVelkaInterstitialADMgr HasCached Error:",
     "ADVelkaInterstitialADMgr ADLoad Error: "},
    {"ADVelkaVideoADMgr", 502, "AdVelkaBridge.bind(activity, app)", "adLoadVideoAd(pos)", "hasVideoAdCachedFinished",
     "adShowVideoAd", {"AdVelkaVideoAdShow", "AdVelkaVideoAdComplete", "AdVelkaVideoAdClosed"}, TEXTS, true,
     "ADVelkaVideoADMgr init error: ", "ADVelkaVideoADMgr HasCached Error:", "ADVelkaVideoADMgr ADLoad Error: "},
    {"ADVelkaBannerADMgr", 503, "AdVelkaBridge.bind(activity, app)", "adLoadBanner(pos)", "hasBannerCachedFinished",
     "adShowBanner", PLAIN, {"ADVIDEO_SHOW", "ADVideoComplete", "-"}, false,
     "ADVelkaBannerADMgr init error: ", "ADVelkaBannerADMgr[HasCachedAll] error: ", "ADVelkaBannerADMgrADLoad Error: "},
    {"IronSourceInterstitialADMgr", 601, "IronSourceAdBridge.bind(activity, 00000000, rnfw864)",
     "AdloadInterstitialAd()", "hasInterstitialCachedFinished", "adShowInterstitialAd",
     {"onInterstitialAdOpened", "onInterstitialAdShowSucceeded", "onInterstitialAdClosed"}, TEXTS, true,
     "[IronSourceInterstitialADMgr] init sdk fail: ", "[IronSourceInterstitialADMgr HasCachedAll] error: ", "", false},
    {"IronSourceVideoADMgr", 602, "IronSourceAdBridge.bind(activity, 00000000, rnfw864)", "AdLoadVideoAd()",
     "hasVideoAdCachedFinished", "adShowVideoAd",
     {"onRewardedVideoAdOpened", "onRewardedVideoAdRewarded", "onRewardedVideoAdClosed"}, TEXTS, true,
     "[IronSourceVideoADMgr] init sdk fail: ", "[IronSourceVideoADMgr HasCachedAll] error: ", "", false},
    {"VXRewardADMgr", 201, "VXSdkBridge.bind(activity, app, 纸鹤远航)", "loadVideoAd(pos, 2, UUID)",
     "hasVideoCachedFinished", "showVideoAd", {"OnADShow", "OnADSkiped", "OnADClose"}, TEXTS, true,
     "VXRewardADMgr init sdk fail: ", "VXRewardADMgr[HasCachedAll] error: ", ""},
    {"VXFullscreenADMgr", 202, "VXSdkBridge.bind(activity, app, 纸鹤远航)", "loadFullScreenAd(pos, 2)",
     "hasFullScreenCachedFinished", "showFullScreenAd", PLAIN, TEXTS, true,
     "VXFullscreenADMgr init sdk fail: ", "VXFullscreenADMgr[HasCachedAll] error: ", ""},
};
// clang-format on

class BridgedAdapterTest : public AdsTest, public testing::WithParamInterface<BridgedCase> {
protected:
    // Doubled braces are literal ones, so the document reads {"GDTInterADMgr": {"SetAPPKEY":
    // "app", "SetPOSID": "pos"}}, or has an empty section for a slot without ids. Tests call this
    // themselves because the bridge's failures and its activity must be scripted before the
    // adapter binds.
    void Configure() {
        mediator.InitSDK(Format(R"({{"{}": {{{}}}}})", slot.adapter,
                                slot.takesIds ? R"("SetAPPKEY": "app", "SetPOSID": "pos")" : ""));
    }

    // Must stay above type, whose initialiser reads it.
    const BridgedCase& slot = GetParam();
    const EADSDKType type = static_cast<EADSDKType>(slot.type);
};

TEST_P(BridgedAdapterTest, CarriesAViewFromBindToClose) {
    Configure();
    // Just the last call is compared, since an enableDebug call may come before the bind.
    EXPECT_EQ(bridge.TakeCalls().back(), slot.bind);
    mediator.ADLoad(type);
    // The load asks for a cached ad first. The bridge has not been told to answer true yet, so the
    // real load follows.
    EXPECT_THAT(bridge.TakeCalls(), ElementsAre(EndsWith(slot.ready + "()"), EndsWith(slot.load)));

    // From here the bridge has an ad ready and accepts the show.
    bridge.answersTrue = {slot.ready, slot.show};
    EXPECT_TRUE(mediator.HasCachedByType(type));
    EXPECT_TRUE(mediator.ShowADByADType(type));
    // The leading dot pins the whole method name, so a longer name with the same ending does not
    // pass.
    EXPECT_THAT(bridge.TakeCalls().back(), EndsWith("." + slot.show + "()"));

    Lines expected;
    // The three words match the event names that the fixture puts at the start of its lines.
    for (int step = 0; const char* event : {"show", "complete", "close"}) {
        Report(slot.adapter, slot.showCompleteClose[step]);
        // The close of slot 503 raises no event, so two lines are expected there instead of three.
        if (slot.eventTexts[step] != "-")
            expected.push_back(Format("{} {} {}", event, slot.type, slot.eventTexts[step]));
        ++step;
    }
    EXPECT_EQ(TakeEvents(), expected);
    // One load for all three messages: the show and the close add none, and the reload does not
    // ask for a cached ad first.
    EXPECT_THAT(bridge.TakeCalls(), ElementsAre(EndsWith(slot.load))) << "a completion loads the next ad";
    // A repeated close must not leave a second request in the queue.
    Report(slot.adapter, slot.showCompleteClose[2]);
    EXPECT_EQ(listener._requestQueue.size(), slot.queuesReward ? 1u : 0u);

    mediator.ADForceClose(type);
    // A forced close reaches Java for banners 403 and 703. For the others, banner 503 included, it
    // makes no call.
    EXPECT_EQ(bridge.TakeCalls().size(), slot.type == 403 || slot.type == 703 ? 1u : 0u);
}

TEST_P(BridgedAdapterTest, SurvivesAFailingBridge) {
    // Has to come before Configure, because the bind happens inside InitSDK.
    bridge.fails = {"*"};
    Configure();
    EXPECT_EQ(log.Count(slot.bindLine + "boom"), 1);
    // Adapters whose line says "init error: " log it as an error, which has to be announced. The
    // "init sdk fail: " lines need no such announcement.
    if (slot.bindLine.ends_with("error: ")) ExpectError(slot.bindLine);
    // A failing readiness check is logged and answered with false instead of being thrown.
    ExpectError(slot.readyLine + "boom");
    EXPECT_FALSE(mediator.HasCachedByType(type));

    // Adapters fall into two groups: those that let a failed load or show through to the caller,
    // and those that catch and log it.
    if (slot.loadLine.empty()) {
        EXPECT_THROW(mediator.LoadAD(type, "7"), JavaError);
        EXPECT_THROW(mediator.ShowADByADType(type), JavaError);
        // The completion reported below starts a reload that fails as well. No caller of the
        // test's own is there to catch it, so it is expected in the log.
        ExpectError("boom");
    } else {
        mediator.LoadAD(type, "7");
        EXPECT_EQ(log.Count(slot.loadLine + "boom"), 1);
        // Narrows the failure to the show call, so that the readiness check can succeed and the
        // show is what fails.
        bridge.fails = {slot.show};
        bridge.answersTrue = {slot.ready};
        ExpectError(slot.adapter + " ADShow Error:boom");
        EXPECT_FALSE(mediator.ShowADByADType(type));
    }
    Report(slot.adapter, slot.showCompleteClose[1]);
    EXPECT_EQ(TakeEvents().size(), 1u) << "a failed reload must not cost the player his reward";
}

TEST_P(BridgedAdapterTest, BindsAsTheActivityAndTheBuildAllow) {
    const bool development = Engine::IsDevelopmentBuild();
    // These two bridges are told about diagnostics in every build, and bound even without an activity.
    const bool bindsRegardless = slot.bind.starts_with("GDTADBridge") || slot.bind.starts_with("AdVelkaBridge");
    // Takes what stands before the first dot: "GDTADBridge.bind(activity, app, TEST)" gives
    // "GDTADBridge".
    const std::string bridgeClass = slot.bind.substr(0, slot.bind.find('.'));
    Lines binding;
    // A development build expects "CSJAdBridge.enableDebug(true, true)" before the bind. Any other
    // build expects the bind alone for that slot, but enableDebug(false, false) and the bind for a
    // GDT slot.
    if (development || bindsRegardless)
        binding.push_back(Format("{}.enableDebug({}, {})", bridgeClass, development, development));
    binding.push_back(slot.bind);

    bridge.hasActivity = false;
    Configure();
    if (bindsRegardless) {
        Lines withoutActivity = binding;
        // The 8 is the length of "activity", so the line becomes "GDTADBridge.bind(null, app,
        // TEST)".
        withoutActivity.back().replace(withoutActivity.back().find("activity"), 8, "null");
        EXPECT_EQ(bridge.TakeCalls(), withoutActivity);
    } else {
        // Asking, loading and showing are all tried, since none of them may reach a bridge that
        // was not bound.
        EXPECT_FALSE(mediator.HasCachedByType(type));
        mediator.LoadAD(type, "7");
        EXPECT_FALSE(mediator.ShowADByADType(type));
        EXPECT_THAT(bridge.TakeCalls(), IsEmpty()) << "an adapter without an activity stays unbound";
    }

    bridge.hasActivity = true;
    // Goes to the adapter directly, because the mediator ignores further documents once one has
    // been accepted.
    ADMgr::mAdMgrDic.at(type).Adapter().InitSDK();
    EXPECT_EQ(bridge.TakeCalls(), binding);
    // Any message would do as a trigger here; what counts is whether its arrival is logged.
    Report(slot.adapter, slot.showCompleteClose[0]);
    EXPECT_EQ(log.Count("from android/ios, ") > 0, development) << "the debug lines are the development build's";
}

INSTANTIATE_TEST_SUITE_P(Slots, BridgedAdapterTest, testing::ValuesIn(BRIDGED),
                         [](const auto& info) { return info.param.adapter; });

TEST_F(AdsTest, AnAdVelkaVideoThatIsNotReadyLoadsInsteadOfShowing) {
    mediator.InitSDK(R"({"ADVelkaVideoADMgr": {}})");
    // Throws away the calls made while binding.
    bridge.TakeCalls();
    EXPECT_FALSE(mediator.ShowADByADType(EADSDKType::ADVelkaVideo));
    // The show returns false, yet it has started a load. Without a SetPOSID the adapter loads with
    // its built-in id, 0502.
    EXPECT_THAT(bridge.TakeCalls(), ElementsAre(EndsWith("CachedFinished()"), EndsWith("adLoadVideoAd(0502)")));
}

TEST_F(AdsTest, ALoadFailureReloadsOnlyWhenTheAdapterAsksForIt) {
    mediator.InitSDK(R"({"GDTInterADMgr": {}})");
    bridge.TakeCalls();
    // The braces in the text check that it reaches the event as it is and is not taken for a
    // format string.
    Report("GDTInterADMgr", "OnADLoadFail", "no {fill}");
    EXPECT_THAT(TakeEvents(), IsEmpty());

    // The cast to a reference throws if the instance is not an AdAdapter, so a wrong slot fails
    // the test here.
    dynamic_cast<AdAdapter&>(AdSlot::Of(EADSDKType::GDTInter)->instance()).m_WhenLoadFailIsReload = true;
    Report("GDTInterADMgr", "OnADLoadFail", "no {fill}");
    EXPECT_THAT(TakeEvents(), ElementsAre("failed 702 no {fill}"));
    // Nothing has taken the calls since before the first failure, so this single load also proves
    // that the first one caused none.
    EXPECT_THAT(bridge.TakeCalls(), ElementsAre(EndsWith("loadInter(0000000000000702)")));
}

TEST_F(AdsTest, GadAdaptersOnlyEchoTheirReports) {
    mediator.InitSDK(R"({"GADReward": {}, "GADInterstitial": {}, "GADBanner": {}})");
    for (const EADSDKType type : mediator.mAllADType) {
        mediator.LoadAD(type, "7");
        // A load request alone does not make an ad ready; the report of a finished load does.
        EXPECT_FALSE(mediator.ShowADByADType(type));
        Report(NameOf(type), "OnADLoadOk");
        EXPECT_TRUE(mediator.HasCachedByType(type) && mediator.ShowADByADType(type));
    }
    Report("GADReward", "OnADVideoSkiped");
    Report("GADReward", "OnADClose");
    // Three finished loads were reported, but two raise an event. A skipped reward video counts as
    // completed, and the shows raise nothing.
    EXPECT_THAT(TakeEvents(), ElementsAre("loaded 101 ADVIDEO_LOAD_SUCCESS", "loaded 103 ADVIDEO_LOAD_SUCCESS",
                                          "complete 101 ADVideoComplete", "close 101 ADVIDEO_CLOSE"));
    EXPECT_EQ(listener._requestQueue.size(), 1u);
    EXPECT_THAT(bridge.TakeCalls(), IsEmpty());
}

TEST_F(AdsTest, ClosingAnInProcessVideoCompletesItAndLoadsTheNext) {
    mediator.InitSDK(R"({"FBReward": {}, "FBInterstitial": {}})");
    for (const EADSDKType type : mediator.mAllADType) {
        mediator.LoadAD(type, "7");
        // Kept as a copy, because closing the ad appends its successor to sdk.ads and back() then
        // means another ad.
        const auto first = sdk.ads.back();
        EXPECT_FALSE(mediator.ShowADByADType(type));
        first->onLoaded();
        EXPECT_TRUE(mediator.ShowADByADType(type));
        // An ad can be shown once; a second show is refused even before it is closed.
        EXPECT_FALSE(mediator.ShowADByADType(type));
        first->onClosed();
        EXPECT_THAT(first->calls, ElementsAre("load", "show", "dispose"));
        EXPECT_NE(sdk.ads.back(), first);
    }
    // Index 1 is the reward adapter's second ad, the one its close loaded.
    EXPECT_THAT(sdk.ads[1]->description, EndsWith("301 UUID UUID"));
    // The reward slot 301 raises no loaded event, while 302 does.
    EXPECT_THAT(TakeEvents(),
                ElementsAre("show 301 ADVIDEO_SHOW", "complete 301 ADVideoComplete", "close 301 ADVIDEO_CLOSE",
                            "loaded 302 ADVIDEO_LOAD_SUCCESS", "show 302 ADVIDEO_SHOW", "complete 302 ADVideoComplete",
                            "close 302 ADVIDEO_CLOSE"));
    EXPECT_EQ(listener._requestQueue.size(), 2u);

    // The newest ad belongs to the adapter destroyed here, so its callback fires with nobody left
    // to receive it.
    DestroyNow(&FBInterstitial::Instance().Object());
    RunFrames();
    sdk.ads.back()->onClosed();
    EXPECT_THAT(TakeEvents(), IsEmpty()) << "a callback outlived its adapter";
}

TEST_F(AdsTest, TheInProcessBannerShowsOnlyAValidViewAndFollowsTheScreen) {
    mediator.InitSDK(R"({"FBBanner": {}})");
    mediator.LoadAD(EADSDKType::FBBanner, "7");
    // The view has gone bad before the load is reported, so the show must be refused although
    // loading finished.
    sdk.ads[0]->valid = false;
    sdk.ads[0]->onLoaded();
    EXPECT_FALSE(mediator.ShowADByADType(EADSDKType::FBBanner));

    mediator.LoadAD(EADSDKType::FBBanner, "7");
    // A new load disposes of the ad it replaces.
    EXPECT_THAT(sdk.ads[0]->calls, Contains("dispose"));
    sdk.ads[1]->onLoaded();
    EXPECT_TRUE(mediator.ShowADByADType(EADSDKType::FBBanner));
    RunFrames();
    Screen::SetSize(640, 1136);
    RunFrames(2);
    // Two frames follow the change of size, but "top" is expected once: the banner is moved when
    // the size changes, not every frame.
    EXPECT_THAT(sdk.ads[1]->calls, ElementsAre("load", "show at 100", "top"));
}

}  // namespace
}  // namespace anvil
