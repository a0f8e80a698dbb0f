/*
 * Checks the mediator above the adapters: which adapters a document registers, which of them
 * answers a request to show an ad, and when that request is retried. Analytics and the platform
 * components are covered too. Tests on AdsTest talk to a scripted bridge, while those on
 * DesktopAdsTest have none and check that calls then end in false or an empty result. The
 * mediator's mHasInitSDK and mAdMgrDic are static, so they are read through the class.
 */
#include "ads/ad_mgr_helper.h"
#include "ads/ads_test.h"
#include "ads/native_api.h"
#include "ads/reporter.h"
#include "ads/sdk_hosts.h"
#include "engine/scene/time.h"
#include "net/web/config_dyncmic_client.h"

namespace anvil {
namespace {

using enum EADSDKType;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

TEST_F(AdsTest, TheFirstGoodDocumentRegistersItsAdaptersInOrder) {
    // An empty document is passed over without an exception and leaves the way open for a later
    // one.
    mediator.InitSDK("");
    EXPECT_FALSE(ADMgr::mHasInitSDK);
    // Keys that name no adapter are skipped, even "ADMgr", which looks like one. The numeric app
    // key is accepted and reaches the bind as the text 12.
    mediator.InitSDK(R"({"version": 3, "GDTRewardADMgr": {"SetAPPKEY": 12}, "ADMgr": {}, "CSJRewardADMgr": {}})");
    // Ignored, since a document has already been accepted.
    mediator.InitSDK(R"({"CSJBannerADMgr": {}})");
    EXPECT_THAT(mediator.mAllADType, ElementsAre(GDTReward, CSJReward));
    EXPECT_THAT(bridge.TakeCalls(), Contains("GDTADBridge.bind(activity, 12, TEST)"));

    // A type that is not registered reports the reward style instead of failing.
    EXPECT_EQ(mediator.GetADStyle(CSJBanner), EADStyle::RewardVideo);
    EXPECT_FALSE(mediator.ShowADByADType(CSJBanner));
    EXPECT_FALSE(mediator.TryGetOneAD(CSJReward, EADStyle::None));
    // The list is read from left to right, so 403 and 702 are registered before the "x" throws,
    // and they stay registered.
    EXPECT_THROW(mediator.ParseConfig("403, 702,x"), std::invalid_argument);
    EXPECT_THAT(mediator.mAllADType, ElementsAre(GDTReward, CSJReward, CSJBanner, GDTInter));
}

TEST_F(AdsTest, AFaultyDocumentFailsAndMayBeTriedAgain) {
    // In turn: settings the adapter does not take, a section that is not an object, an unknown
    // setting, a root that is not an object, and broken JSON.
    for (const char* document : {R"({"FBReward": {"SetPOSID": "1"}})", R"({"GADBanner": {"SetAPPKEY": "1"}})",
                                 R"({"IronSourceVideoADMgr": {"SetAPPKEY": "1"}})", R"({"GDTInterADMgr": 3})",
                                 R"({"GDTInterADMgr": {"ADShow": ""}})", "[1]", "{"}) {
        EXPECT_ANY_THROW(mediator.InitSDK(document)) << document;
        // The flag must stay false after a failure, or the next document in the loop would be
        // ignored instead of throwing.
        EXPECT_FALSE(ADMgr::mHasInitSDK || mediator.IsConfigAD()) << document;
    }
}

TEST_F(AdsTest, AMonstrousDocumentIsRefused) {
    constexpr int COUNT = 200000;
    // Nesting this deep could exhaust the stack of a recursive parser; it has to end in an
    // ordinary exception.
    const std::string deep = std::string(COUNT, '[') + std::string(COUNT, ']');
    std::string wide;
    for (int i = 0; i < COUNT; ++i) wide += Format(R"("{}": 0, )", i);

    EXPECT_THROW(mediator.InitSDK(R"({"a": )" + deep + R"(, "b": 0, "c": 0})"), std::runtime_error);
    // The last member has no comma after it, which keeps the document well formed, so its size is
    // what gets it refused.
    EXPECT_THROW(mediator.InitSDK("{" + wide + R"("b": 0})"), std::runtime_error);
}

TEST_F(AdsTest, AShowIsRetriedOnceAndClosedViewsDrainInRealTime) {
    mediator.InitSDK(R"({"CSJBannerADMgr": {}, "GDTInterADMgr": {}})");
    // Stops scaled time, so the retry and the draining of the queue can only advance on real time.
    Time::SetScale(0);
    listener.RequestReward(CSJReward);
    listener.RequestReward(CSJReward);
    mediator.ADShowBase(EADStyle::FullScreenVideo);
    // The one full-screen adapter has nothing ready, so the request ends in a load.
    EXPECT_THAT(bridge.TakeCalls().back(), MatchesRegex(".*loadInter.*"));

    // The banner is made ready as well, to prove that a full-screen request does not fall back on
    // another style.
    bridge.answersTrue = {"hasInterCachedFinished", "hasBannerCachedFinished"};
    RunSeconds(0.9f);
    EXPECT_THAT(bridge.TakeCalls(), IsEmpty());
    EXPECT_EQ(listener._requestQueue.size(), 1u);
    RunSeconds(3);
    // The list is exact, so the request was retried once in nearly four seconds and not again.
    EXPECT_THAT(bridge.TakeCalls(), ElementsAre("GDTADBridge.hasInterCachedFinished()", "GDTADBridge.showInter()"));
    EXPECT_TRUE(listener._requestQueue.empty());
}

TEST_F(AdsTest, OneRequestShowsOneAdThoughSeveralNetworksHaveOneReady) {
    mediator.InitSDK(R"({"CSJRewardADMgr": {}, "GDTRewardADMgr": {}, "VXRewardADMgr": {}})");
    bridge.TakeCalls();
    // The first refuses its ready ad, the second shows its own, and the third is not asked.
    bridge.answersTrue = {"hasCachedFinished", "hasVideoCachedFinished", "VXSdkBridge.showVideoAd"};
    mediator.ADShowBase(EADStyle::RewardVideo);
    // The bridge was not told to accept showRewardAd, yet the request stops there: this adapter
    // counts its show as made without a true from Java.
    EXPECT_THAT(bridge.TakeCalls(), ElementsAre("CSJAdBridge.hasCachedFinished()", "CSJAdBridge.showAd()",
                                                "GDTADBridge.hasCachedFinished()", "GDTADBridge.showRewardAd()"));
    RunSeconds(2);
    EXPECT_THAT(bridge.TakeCalls(), IsEmpty()) << "no retry after a show";
}

TEST_F(AdsTest, APlacementFollowsTheNetworkOrder) {
    RecordingAnalytics analytics;
    SceneObject::Create("Analytics").Add<UmengSDKHost>();
    const std::string document = R"({"weapon1_ad_list1": ["a:1"], "EnableADBanner": false, "OrderADBanner": ["CSJ"],
        "OrderADReward": ["csj", "GDT", "CSJ"], "CSJRewardADMgr": {}, "CSJBannerADMgr": {}, "GDTRewardADMgr": {}})";
    // The switches and network orders are read from this client, the adapters from the mediator,
    // so both get the same document.
    ConfigDyncmicClient::Install(ConfigDyncmicClient::FromJson(document));
    mediator.InitSDK(document);
    bridge.TakeCalls();
    // The qualified name leaves the GDT reward ad unready, though both networks use the same
    // method name.
    bridge.answersTrue = {"CSJAdBridge.hasCachedFinished", "hasBannerCachedFinished"};

    // 0 and 4 are no placements, the banner is switched off although one is ready, and no
    // full-screen network is configured.
    for (const int placement : {0, AdMgrHelper::BANNER, AdMgrHelper::FULL_SCREEN, 4})
        EXPECT_FALSE(AdMgrHelper::ShowADGeneral(placement));
    EXPECT_TRUE(AdMgrHelper::ShowADGeneral(AdMgrHelper::REWARD));
    // The order list decides, not the order of registration: "csj" matches no network, GDT has
    // nothing ready and starts a load, and CSJ shows.
    EXPECT_THAT(bridge.TakeCalls(), ElementsAre("GDTADBridge.hasCachedFinished()",
                                                MatchesRegex(R"(GDTADBridge.loadRewardAd\([0-9]{16}, [0-9]{1,7}\))"),
                                                "CSJAdBridge.hasCachedFinished()", "CSJAdBridge.showAd()"));
    EXPECT_EQ(analytics.records.back(), "ev_ADReward");
}

using DesktopAdsTest = EngineTest;

TEST_F(DesktopAdsTest, WithoutABridgeNoNetworkShowsAnything) {
    ADMgr& mediator = SceneObject::Create("Ads").Add<ADMgr>();
    RunFrames();
    // These two bridges are bound even without an activity, so their absence is logged.
    ExpectError("Can't find GDTADBridge");
    ExpectError("Can't find AdVelkaBridge");
    for (const AdSlot& slot : AdSlot::All()) {
        mediator.InitSDKByType(slot.type);
        mediator.LoadAD(slot.type, "7");
        RunFrames();
        EXPECT_EQ(mediator.GetADStyle(slot.type), slot.style);
        EXPECT_FALSE(mediator.HasCachedByType(slot.type) || mediator.ShowADByADType(slot.type)) << slot.className;
        // Closing an ad that was never shown must do no harm.
        mediator.ADForceClose(slot.type);
    }
    // The 13 bridged slots, three GAD and three FB.
    EXPECT_EQ(ADMgr::mAdMgrDic.size(), 19u);

    ExpectError("getIMEI error: ");
    EXPECT_EQ(NativeApi::getIMEI(), "");
}

TEST_F(DesktopAdsTest, ThePlatformMarkersSwitchOffOnlyWhatAndroidLacks) {
    SceneObject& unused = SceneObject::Create("Unused");
    unused.Add<AndroidDisableComponent>();
    SceneObject& quality = SceneObject::Create("Quality");
    quality.Add<IOSUltraQualityCrashBugfix>();
    quality.Add<NativeApi>();
    RunFrames();
    // Its component switches the object off once frames have run, while the two on the other
    // object leave it active.
    EXPECT_FALSE(unused.IsActiveSelf());
    EXPECT_TRUE(quality.IsActiveSelf());
}

TEST_F(DesktopAdsTest, AnalyticsRecordsCountOnlyOnceAHostHasStarted) {
    RecordingAnalytics analytics;
    // Sent before a host has started, so it is dropped and missing from the list below.
    Reporter::Event("early");
    SceneObject::Create("Analytics").Add<UmengSDKHost>().Run();
    RunFrames();
    UmengSDKHost::Event("plain", "");
    UmengSDKHost::Event("labelled", "x");
    // An empty level name leaves no record.
    UmengSDKHost::StartLevel("");
    UmengSDKHost::SetUserLevel(3);
    // An empty label is left out of its record. The last two entries both come from SetUserLevel.
    EXPECT_THAT(analytics.records, ElementsAre("start App_Android", "scene_Splash", "plain", "labelled x",
                                               "user level 3", "use 测试道具"));
}

}  // namespace
}  // namespace anvil
