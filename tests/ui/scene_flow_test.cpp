#include <gmock/gmock.h>

#include <filesystem>

#include "engine/core.h"
#include "engine/platform/files.h"
#include "engine/platform/operator_settings.h"
#include "engine/platform/stored_settings.h"
#include "engine/render/bitmap.h"
#include "net/web/config_dyncmic_client.h"
#include "support/engine/fingers.h"
#include "support/engine/web_stand_in.h"
#include "ui/battle/score_ui.h"
#include "ui/game_manager.h"
#include "ui/menu_test.h"
#include "ui/options_ui.h"
#include "ui/restart_level.h"
#include "ui/run_forever.h"

namespace anvil {
namespace {

using testing::ElementsAre;

class SceneFlowTest : public MenuTest {
protected:
    // Both strings go into the JSON unescaped, so a backslash in an address must arrive already
    // doubled. The weapon list is needed because a document with an empty one is not installed,
    // and its picture would then be ignored.
    void ServePromotion(const std::string& address, const std::string& link = "") {
        UseWeb(web);
        web.Serve(CONFIG_PATH,
                  Format(R"({{"weapon1_ad_list1": ["ak:0"], "newGameImageURL": "{}", "newGameClickURL": "{}"}})",
                         address, link));
    }

    // Directory order is unspecified, so comparing the result with ElementsAre is sound for one
    // file at most; sort it before expecting several.
    std::vector<std::string> CacheFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            if (entry.path().string().find("cache_new_game_") != std::string::npos)
                names.push_back(entry.path().filename());
        return names;
    }

    WebStandIn web;
    // A real PNG, so that it decodes; its bytes also serve to compare a cached file with what was
    // served.
    const std::string picture = Bitmap(4, 2, {255, 0, 0, 255}).EncodePng();
};

TEST_F(SceneFlowTest, TheProcessIsSetUpOnceAndEachVisitStartsAfresh) {
    VisitMenu();
    EXPECT_EQ(Scenes::Current().name, "GameLogin");
    EXPECT_TRUE(Shows("Ver: 1.4.3"));
    EXPECT_FALSE(ConfigDyncmicClient::ins().EnableADReward) << "the bundled configuration frees every weapon";
    EXPECT_THAT(analytics.events, ElementsAre("scene_Splash", "scene_GameLogin1", "scene_GameLogin"));
    // Set before the second visit so that the check after it can tell a cleared flag from one that
    // was never set.
    RunForever::SetHasWatchAD("AWP");
    OpenForm();
    // The count is taken once the first visit is complete. An object that survives scene changes
    // and was created a second time would raise it on the next visit.
    const std::size_t objects = Scenes::Roots().size();

    analytics.events.clear();
    VisitMenu();
    // The splash and scene_GameLogin1 belong to the first visit and must not be reported again.
    EXPECT_THAT(analytics.events, ElementsAre("scene_GameLogin"));
    EXPECT_EQ(Scenes::Roots().size(), objects);
    EXPECT_EQ(Scenes::FindAll<GameManager>().size(), 1u);
    EXPECT_EQ(Scenes::FindAll<OptionsUi>().size(), 1u);
    EXPECT_FALSE(RunForever::GetHasWatchAD("AWP"));
    EXPECT_FALSE(RunForever::NetError);
    Tap("Offline Button");
    EXPECT_FALSE(Reaches("Close News"));
    EXPECT_TRUE(Reaches("Start Button"));
}

TEST_F(SceneFlowTest, ASoloMatchKeepsTheScoreOfEarlierRuns) {
    // Stored before the game starts, as if left by an earlier run. The win has to raise MatchCount
    // from 0 to 1 and leave these 250 points alone.
    StoredSettings::SetInt("PlayerScore", 250);
    VisitMenu();
    OpenForm();
    Type("Bots Input", "2");
    Tap("Start Button");
    RunFrames(2);
    ScoreUi::Win(true);
    EXPECT_EQ(StoredSettings::GetInt("MatchCount"), 1);
    EXPECT_EQ(StoredSettings::GetInt("PlayerScore"), 250);
}

TEST_F(SceneFlowTest, TheReloadKeyBuildsTheSceneAgain) {
    VisitMenu();
    // The scene has the same name before and after the reload, so the name proves nothing. The Ref
    // turning false does, since it shows that the old scene's object was destroyed.
    const Ref<RestartLevel> reloader = SceneObject::Create("Reloader").Add<RestartLevel>();
    RunFrames(2);
    ASSERT_TRUE(reloader);
    Input::PushKey(Key::I, true);
    RunFrames(2);
    EXPECT_FALSE(reloader);
    EXPECT_EQ(Scenes::Current().name, "GameLogin");
}

TEST_F(SceneFlowTest, ABadConfigurationLeavesTheEarlierOneInForce) {
    UseWeb(web);
    // 77 differs from the 0 that holds without this document, so finding it later proves that this
    // configuration is still in force.
    web.Serve(CONFIG_PATH, R"({"weapon1_ad_list1": ["AWP:2"], "victoryPoints": 77})");
    VisitMenu();
    // In turn: nothing at all, JSON cut off inside a string, an array where an object belongs, a
    // wrong type behind a valid weapon list, and 200000 nested brackets. The fourth would leave
    // half a configuration behind if fields were installed as they are read; the last would
    // exhaust the stack of a parser that recurses without a limit.
    for (const std::string& document : {std::string(), std::string(R"({"weapon1_ad_list1": ["ak)"), std::string("[1]"),
                                        std::string(R"({"weapon1_ad_list1": ["ak:0"], "victoryPoints": "many"})"),
                                        R"({"weapon1_ad_list1": )" + std::string(200000, '[')}) {
        SCOPED_TRACE(document.substr(0, 60));
        // Cleared on each round, otherwise the first document's error would satisfy the check for
        // the other four.
        RunForever::NetError = false;
        web.Serve(CONFIG_PATH, document);
        VisitMenu();
        EXPECT_TRUE(RunForever::NetError);
        EXPECT_EQ(ConfigDyncmicClient::ins().victoryPoints, 77);
        EXPECT_TRUE(Reaches("Offline Button"));
    }
    EXPECT_EQ(log.Count("AD init "), 1);

    // The weapon list of the good document survived as well: "AWP:2" allows two views, so the
    // limit is not reached after the first and is reached after the second.
    RunForever::SetHasWatchAD("AWP");
    EXPECT_FALSE(RunForever::HasTimesLimitUp("AWP"));
    RunForever::SetHasWatchAD("AWP");
    EXPECT_TRUE(RunForever::HasTimesLimitUp("AWP"));
}

TEST_F(SceneFlowTest, ADocumentWithoutWeaponsIsNotInstalledButStillAnnouncesItsVersion) {
    UseWeb(web);
    web.Serve(CONFIG_PATH, R"({"weapon1_ad_list1": [], "version": 999, "victoryPoints": 77})");
    VisitMenu();
    // The 77 was not taken over, yet version 999 is still acted on. An empty weapon list does not
    // count as a network error either.
    EXPECT_EQ(ConfigDyncmicClient::ins().victoryPoints, 0);
    EXPECT_TRUE(RunForever::VersionOut);
    EXPECT_FALSE(RunForever::NetError);
    EXPECT_EQ(log.Count("AD init "), 1);
}

TEST_F(SceneFlowTest, TheProbeFailsOnlyWhenBothAddressesDo) {
    OperatorSettings::Current().probeUrls = {web.Base() + "/first", web.Base() + "/second"};
    web.Serve("/first", "abc");
    web.Serve("/second", "abcd");
    VisitMenu();
    // The probe must have got as far as the second address first; before that, a missing error
    // would mean nothing.
    ASSERT_TRUE(WaitUntil([&] { return web.Requests("/second") == 1; }));
    // The result is dropped on purpose: this merely gives a late error 0.3 s in which to show
    // itself.
    WaitUntil([] { return RunForever::NetError; }, 0.3f);
    EXPECT_FALSE(RunForever::NetError);

    web.Serve("/second", "gone for good", 404);
    RunForever::CheckNetCondition();
    EXPECT_TRUE(WaitUntil([] { return RunForever::NetError; }));
}

TEST_F(SceneFlowTest, OnlineNeedsANetworkAndFinishedMatches) {
    VisitMenu();
    StoredSettings::SetInt("MatchCount", 2);
    Tap("Online Button");
    EXPECT_TRUE(Shows("你好新兵，请在单人游戏中获取3场胜利再进入联网对战。"));

    // Enough matches now, so that the refusal can come from the missing network and from nothing
    // else.
    StoredSettings::SetInt("MatchCount", 3);
    device.reachable = false;
    Tap("Online Button");
    EXPECT_TRUE(Shows("无网络连接"));

    device.reachable = true;
    Tap("Online Button");
    EXPECT_TRUE(Reaches("Match Button"));
    EXPECT_FALSE(Reaches("Online Button"));
}

TEST_F(SceneFlowTest, ThePromotionIsDownloadedOnceAndADamagedCacheIsReplaced) {
    web.Serve("/art/promo.png", picture);
    ServePromotion(web.Base() + "/art/promo.png", "https://anvilfront.example/next");
    const auto visitAndWait = [&] {
        VisitMenu();
        return WaitUntil([] { return Reaches("Promotion"); });
    };
    ASSERT_TRUE(visitAndWait());
    ASSERT_TRUE(visitAndWait());
    // Two visits, one request: the second picture came from the file, which is named after the
    // last part of the address.
    EXPECT_EQ(web.Requests("/art/promo.png"), 1);
    EXPECT_THAT(CacheFiles(), ElementsAre("filescache_new_game_promo.png"));
    Tap("Promotion");
    EXPECT_THAT(device.opened, ElementsAre("https://anvilfront.example/next"));

    // The same name with bytes that are no picture. The promotion must appear again and the file
    // must hold the served bytes once more.
    Files::Write(folder / "filescache_new_game_promo.png", "damaged");
    ASSERT_TRUE(visitAndWait());
    EXPECT_EQ(Files::Read(folder / "filescache_new_game_promo.png"), picture);
}

TEST_F(SceneFlowTest, OnlyAPictureFromTheWebIsShownOrCachedAndOnlyAWebLinkOpened) {
    Files::Write(folder / "local.png", picture);
    web.Serve("/page.png", "<html>not a picture</html>");
    // The local file holds a valid picture, so its scheme alone must rule it out. The page comes
    // over the web, so there its content must.
    for (const std::string& address : {"file://" + folder / "local.png", web.Base() + "/page.png"}) {
        ServePromotion(address);
        VisitMenu();
        EXPECT_FALSE(WaitUntil([] { return Reaches("Promotion"); }, 0.3f)) << address;
    }
    EXPECT_TRUE(CacheFiles().empty());

    web.Serve("/promo", picture);
    // JSON turns each doubled backslash into one, so the name to be cached is promo?..\..\x. The
    // question mark and both backslashes become underscores, which keeps the file inside the
    // folder.
    ServePromotion(web.Base() + R"(/promo?..\\..\\x)", "file:///etc/passwd");
    VisitMenu();
    ASSERT_TRUE(WaitUntil([] { return Reaches("Promotion"); }));
    EXPECT_THAT(CacheFiles(), ElementsAre("filescache_new_game_promo_.._.._x"));
    Tap("Promotion");
    EXPECT_TRUE(device.opened.empty());
}

}  // namespace
}  // namespace anvil
