/*
 * Plays the whole game through taps, with a scripted bridge and a local web server, and checks
 * which ads the screens and controls show and what a completed view unlocks. A test first adjusts
 * the configuration and the bridge's answers, then calls StartGame, which serves the configuration
 * and waits for the ads to initialise. OpenForm, StartBattle and Deploy then lead from the menu to
 * a living player. Shown empties the record of bridge calls, so a check covers what happened since
 * the last one.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "actors/actor.h"
#include "actors/actor_manager.h"
#include "ads/ad_slots.h"
#include "ads/weapon_selected_ad.h"
#include "drive/session.h"
#include "engine/core.h"
#include "engine/platform/operator_settings.h"
#include "engine/platform/stored_settings.h"
#include "engine/widgets/text.h"
#include "net/dev_config.h"
#include "player/touch/input_canvas_root.h"
#include "support/engine/engine_test.h"
#include "support/engine/web_stand_in.h"
#include "support/scripted_ads.h"
#include "ui/battle/loadout_ui.h"
#include "ui/menu/infantry_classes.h"

namespace anvil {
namespace {

using nlohmann::json;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The path contains the client version, so it has to be built from the same constant the game
// uses.
const std::string CONFIG_PATH = Format("/kv/{}/client_config_3.json", DevConfig::ClientVersion);
// As the value of an EnableAD key, this makes the placement show a full-screen ad.
constexpr int FULL_SCREEN = 2;
// Serves as the name of the button to tap, as the entry in the ad list and as the end of the
// stored counter's key.
constexpr const char* LOCKED_WEAPON = "76 EAGLE";

/// The whole game, played by fingers, with a configuration from a web server.
class PlacementsTest : public testing::Test {
protected:
    // Filled in before the test body runs, so a test can still add to it or replace sections.
    PlacementsTest() {
        for (const char* adapter : {"CSJRewardADMgr", "CSJFullscreenADMgr", "CSJBannerADMgr", "GDTRewardADMgr",
                                    "GDTInterADMgr", "GDTBannerADMgr"})
            config[adapter] = {{"SetAPPKEY", "app"}, {"SetPOSID", "pos"}};
    }

    // Returns nothing because the fatal assertion inside it needs a void function.
    void StartGame() {
        // The answer must be in place before the game exists, because it fetches its configuration
        // while starting.
        web.Serve(CONFIG_PATH, config.dump());
        OperatorSettings::Current().webBase = web.Base();
        game.emplace(AppOptions{}, output);
        // The configuration arrives over a real connection, so the loop gives it real time: 3000
        // tries of 5 ms are at least 15 seconds.
        for (int tries = 0; tries < 3000 && log.Count("AD init ") == 0; ++tries) {
            game->RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_EQ(log.Count("AD init "), 1);
        game->Wait(1);
    }

    void OpenForm() {
        game->Tap("Offline Button");
        // The news window is not always there, and tapping a missing control is avoided.
        if (Scenes::FindObject("Close News")) game->Tap("Close News");
    }

    void StartBattle() {
        game->Type("Bots Input", "2");
        game->Tap("Start Button");
        game->Wait(2);
    }

    void Deploy() {
        game->Tap("Deploy Button");
        // The player counts as dead until he has spawned. The wait ends after 30 seconds at the
        // latest, whether he has or not.
        for (int second = 0; second < 30 && ActorManager::instance->player->dead; ++second) game->Wait(1);
    }

    /// The bridge's show calls since the last time.
    std::vector<std::string> Shown() {
        // This takes all calls, so loads and closes made in the meantime are gone afterwards.
        std::vector<std::string> calls = bridge->TakeCalls();
        // Keeps the methods that begin with "show", as those of CSJ and GDT do.
        std::erase_if(calls, [](const std::string& call) { return call.find(".show") == std::string::npos; });
        return calls;
    }

    void Report(const std::string& adapter, const std::string& message) {
        JavaBridge::PostMessage(adapter, message);
        game->Wait(0.1f);
    }

    // The number after a weapon's name is how many views it costs: ":2" appears as "0/2" on its
    // badge. Of the classes, the second one, "b:1", is locked behind an ad.
    json config = {{"weapon1_ad_list1", {std::string(LOCKED_WEAPON) + ":2"}},
                   {"unlock_ad_infantrys_list", {"a:0", "b:1", "c:0", "d:0", "e:0", "f:0", "g:0", "h:0"}},
                   {"NetworkModeUnlockMatchCount", 0},
                   {"OrderADBanner", {"CSJ", "GDT"}},
                   {"OrderADFullScreen", {"CSJ", "GDT"}},
                   {"OrderADReward", {"GDT", "CSJ"}}};
    // Members are destroyed in reverse order, so the game has to stay last: it goes first, while
    // the output, the bridge and the web server it uses still exist.
    LogWatch log;
    WebStandIn web;
    // Optional so that a test can take the bridge away before the game starts.
    std::optional<ScriptedBridge> bridge{std::in_place};
    RecordingAnalytics analytics;
    std::ostringstream output;
    std::optional<DriveSession> game;
};

TEST_F(PlacementsTest, EachPlacementShowsTheFirstNetworkThatIsReady) {
    for (const char* placement :
         {"Main", "MainSingle", "MainReturn", "SceneLoading", "BattleSelect1", "BattleSelect2", "BattleSelect3",
          "BattleSelect4", "BattleSelect5", "BattleSelectUIOK", "BattleSelectUIBack", "BattleStart", "BattleUIAim",
          "BattleUIJump", "BattleUIRun", "BattleUISetting", "BattleDie"})
        config[std::string("EnableAD") + placement] = FULL_SCREEN;
    // CSJ comes first in the full-screen order, but its full-screen ad is never made ready here,
    // so GDT shows.
    const std::string ad = "GDTADBridge.showInter()";
    const auto expectAdOn = [&](const std::string& control) {
        game->Tap(control);
        EXPECT_THAT(Shown(), ElementsAre(ad)) << control;
    };

    StartGame();
    EXPECT_THAT(Shown(), IsEmpty()) << "no network has an ad yet";
    bridge->answersTrue = {"hasInterCachedFinished", "hasBannerCachedFinished"};
    game->Wait(3);
    EXPECT_THAT(Shown(), ElementsAre(ad)) << "the menu asks until one has been shown";
    OpenForm();
    // Both networks have a banner ready, and CSJ wins as the first in the banner order.
    EXPECT_THAT(Shown(), ElementsAre("CSJAdBridge.showBanner()", ad));
    expectAdOn("Back Button");
    OpenForm();
    // Discards the ads of the reopened form.
    Shown();

    StartBattle();
    // Taken unfiltered, because Shown would drop the closeBanner call.
    const std::vector<std::string> calls = bridge->TakeCalls();
    EXPECT_THAT(calls, Contains("CSJAdBridge.closeBanner()"));
    EXPECT_EQ(std::ranges::count(calls, ad), 1) << "the scene load";
    expectAdOn("Primary Button");
    expectAdOn("Back Button");
    for (const char* place : {"Primary Button", "Secondary Button", "Gear1 Button", "Gear2 Button", "Gear3 Button"}) {
        expectAdOn(place);
        expectAdOn("OK Button");
    }
    Deploy();
    EXPECT_THAT(Shown(), ElementsAre(ad)) << "the deploy button";

    for (const char* control : {"Aim Button", "Jump Button", "Run Button"}) {
        expectAdOn(control);
        game->Tap(control);
        // The first use of a control shows an ad, a repeated one does not.
        EXPECT_THAT(Shown(), IsEmpty()) << control << " again";
    }
    ActorManager::instance->player->Die({});
    game->Wait(0.2f);
    EXPECT_THAT(Shown(), ElementsAre(ad)) << "the player's death";
    expectAdOn("Settings Button");
    game->Tap("Menu Button");
    game->Wait(2);
    EXPECT_THAT(Shown(), ElementsAre(ad, ad, ad)) << "the scene load, the return to the menu, and the menu itself";
}

TEST_F(PlacementsTest, CompletedViewsUnlockAWeaponAtItsLimitAndAutoFireForTheBattle) {
    // The qualified name leaves the GDT reward ad unready, so CSJ shows although GDT is first in
    // the reward order.
    bridge->answersTrue = {"CSJAdBridge.hasCachedFinished", "hasFullScreenCachedFinished"};
    StartGame();
    OpenForm();
    StartBattle();
    game->Tap("Primary Button");
    const auto& badge = Scenes::FindObject(LOCKED_WEAPON)->Require<WeaponSelectedAD>();
    EXPECT_EQ(badge.adtxt->text, "0/2");

    game->Tap(LOCKED_WEAPON);
    // Closed without a completion, so the view must not count.
    Report("CSJRewardADMgr", "TTADVideoClose");
    EXPECT_EQ(StoredSettings::GetInt(std::string("wp_ad_") + LOCKED_WEAPON), 0) << "a view that was cut short";
    game->Tap(LOCKED_WEAPON);
    EXPECT_THAT(Shown(), ElementsAre("CSJAdBridge.showAd()", "CSJAdBridge.showAd()"));
    Report("CSJRewardADMgr", "TTADVideoComplete");
    EXPECT_EQ(StoredSettings::GetInt(std::string("wp_ad_") + LOCKED_WEAPON), 1);
    EXPECT_THAT(analytics.records, Contains("ev_ADRewardComplete"));

    // The stored count changes at once, but the badge's text is given a moment to follow.
    game->Wait(0.1f);
    EXPECT_EQ(badge.adtxt->text, "1/2");
    game->Tap(LOCKED_WEAPON);
    Report("CSJRewardADMgr", "TTADVideoComplete");
    // With both views made, this tap selects the weapon instead of showing an ad.
    game->Tap(LOCKED_WEAPON);
    EXPECT_FALSE(badge.GetVisible());
    EXPECT_EQ(LoadoutUi::instance->selectedWeaponEntry->name, LOCKED_WEAPON);
    game->Tap("RK-44");
    game->Tap("OK Button");

    Deploy();
    Shown();
    game->Tap("Auto Fire Button");
    EXPECT_THAT(Shown(), ElementsAre("CSJAdBridge.showFullScreenAd()"));
    // Auto fire waits for the completion; starting the ad is not enough.
    EXPECT_FALSE(InputCancasRoot::ins->IsAutoShot);
    Report("CSJFullscreenADMgr", "TTFullADVideoComplete");
    EXPECT_TRUE(InputCancasRoot::ins->IsAutoShot);
    // Two more taps end with auto fire on and without an ad, so one view is enough for the rest of
    // the battle.
    game->Tap("Auto Fire Button");
    game->Tap("Auto Fire Button");
    EXPECT_TRUE(InputCancasRoot::ins->IsAutoShot);
    EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(PlacementsTest, ACompletedViewUnlocksAClassForTheDayUnlessThePriorityQueueAskedForIt) {
    // Both networks answer to this bare name, so the reward order decides and GDT shows.
    bridge->answersTrue = {"hasCachedFinished"};
    StartGame();
    game->Tap("Online Button");
    game->Wait(0.5f);
    game->Tap("Right Arrow");
    game->Tap("Priority Queue Button");
    EXPECT_THAT(Shown(), ElementsAre("GDTADBridge.showRewardAd()"));
    Report("GDTRewardADMgr", "OnADComplete");
    // The view was asked for by the priority queue, so the second class must still require an ad.
    EXPECT_TRUE(WeaponManager::instance->m_pInfantryEntryList[1].m_bEnableAD);

    game->Tap("Unlock Button");
    EXPECT_THAT(Shown(), ElementsAre("GDTADBridge.showRewardAd()"));
    // Showing the ad does not unlock the class yet; the completion does.
    EXPECT_TRUE(WeaponManager::instance->m_pInfantryEntryList[1].m_bEnableAD);
    Report("GDTRewardADMgr", "OnADComplete");
    // Builds the classes afresh instead of reading the live list, so the unlock must have been
    // stored.
    EXPECT_FALSE(MakeInfantryClasses()[1].m_bEnableAD);
}

TEST_F(PlacementsTest, WithoutABridgeTheGameStaysPlayableWhateverIsConfigured) {
    // Has to happen before StartGame, so that the adapters find no bridge when they initialise.
    bridge.reset();
    log.ExpectError("Can't find GDTADBridge");
    log.ExpectError("Can't find AdVelkaBridge");
    // Empty sections, since some adapters refuse ids. This also replaces the ones the constructor
    // filled in.
    for (const AdSlot& slot : AdSlot::All()) config[slot.className] = json::object();
    config["EnableADMain"] = config["EnableADSceneLoading"] = config["EnableADBattleStart"] = FULL_SCREEN;
    StartGame();
    OpenForm();
    StartBattle();
    Deploy();
    EXPECT_FALSE(ActorManager::instance->player->dead);
    EXPECT_THAT(analytics.records, testing::Not(Contains(testing::StartsWith("ev_AD"))));
}

}  // namespace
}  // namespace anvil
