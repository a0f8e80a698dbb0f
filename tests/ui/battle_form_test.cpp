/*
 * Fills in the menu's battle form as a user would and checks where the values end up: in the
 * managers, the stored settings, the options and the analytics. Each test first visits the menu
 * and opens the form. The rows of a table share one form, so a row starts from what the one before
 * has left.
 */
#include "actors/actor_manager.h"
#include "engine/core.h"
#include "engine/platform/stored_settings.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
#include "ui/game_manager.h"
#include "ui/menu/main_menu.h"
#include "ui/menu_test.h"
#include "ui/options_ui.h"

namespace anvil {
namespace {

// Form searches the scene at each call, so it finds the present menu even after a second
// VisitMenu.
class BattleFormTest : public MenuTest {
protected:
    static MainMenu& Form() { return *Scenes::Find<MainMenu>(); }
};

TEST_F(BattleFormTest, BotsAreSplitAsTypedAndThenHeldToTheirRange) {
    struct Case {
        const char* text;
        float redShare;
        int blue;
        int red;
        int band;
    };
    // A text that is no number leaves the counts of the row before.
    const Case cases[] = {
        {"", 0.5f, 16, 16, 0},      {"40", 0.5f, 20, 20, 1},      {"41", 0.5f, 21, 20, 1},
        {"abc", 0.5f, 21, 20, 0},   {"0", 0.3f, 1, 1, 0},         {"30", 1, 1, 30, 0},
        {"61", 0, 61, 1, 2},        {"150", 0.5f, 75, 75, 3},     {"99999999999999999999", 0.5f, 75, 75, 0},
        {"300", 0.5f, 100, 100, 3}, {"2147483647", 1, 1, 100, 3}, {"-2147483648", 1, 1, 1, 0},
    };
    // Red gets its share of the total, and then each side is held to 1 to 100. So 61 with a share
    // of 0 gives 61 and 1, and 300 halved gives 100 and 100. The band goes by the text and not by
    // the counts: "abc" keeps 21 and 20 but reports band 0, and so does a number too long for an
    // int.
    VisitMenu();
    OpenForm();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text);
        Type("Bots Input", test.text);
        Form().botBalanceSlider->SetValue(test.redShare);
        Form().SaveGameSettings();
        EXPECT_EQ(ActorManager::instance->team0Bots, test.blue);
        EXPECT_EQ(ActorManager::instance->team1Bots, test.red);
        EXPECT_EQ(analytics.events.back(), Format("ev_botNum{}", test.band));
    }
}

TEST_F(BattleFormTest, MarginAndRespawnTimeAreHeldToTheirRanges) {
    VisitMenu();
    OpenForm();
    // A text that is no whole number, "abc" or "1e9", keeps the values from before. The margin is
    // held to 1 to 5000 and the seconds to 1 to 500.
    const std::tuple<const char*, int, float> cases[] = {
        {"abc", 200, 10}, {"0", 1, 1}, {"300", 300, 300}, {"1e9", 300, 300}, {"2147483647", 5000, 500}};
    for (const auto& [text, margin, seconds] : cases) {
        Type("Victory Input", text);
        Type("Respawn Input", text);
        Form().SaveGameSettings();
        EXPECT_EQ(GameManager::instance->victoryPoints, margin) << text;
        EXPECT_EQ(ActorManager::instance->spawnTime, seconds) << text;
    }
}

TEST_F(BattleFormTest, StartingLoadsTheChosenLevelWithItsModes) {
    VisitMenu();
    OpenForm();
    Type("Bots Input", "2");
    Type("Victory Input", "300");
    for (const char* control : {"IslandToggle", "Night Toggle", "No Vehicles Toggle", "Start Button"}) Tap(control);
    EXPECT_EQ(Scenes::Current().name, "Island");
    // Used again after the menu has been loaded, so it relies on the manager outliving the
    // battle's scene.
    const GameManager& game = *GameManager::instance;
    EXPECT_TRUE(game.ingame && game.nightMode && game.noVehicles && !game.assaultMode && !game.reverseMode);

    // Left before its deploy screen has opened, the battle leaves nothing behind to fail in the menu.
    VisitMenu();
    RunSeconds(2);
    EXPECT_FALSE(game.ingame);
    EXPECT_EQ(game.victoryPoints, 300);
}

TEST_F(BattleFormTest, TheFormAndTheOptionsAgreeOnTheDifficultyThatTheBotsGet) {
    // Picks a difficulty in the options and leaves them by the given button, which decides whether
    // the choice is kept.
    const auto choose = [&](int option, const char* button) {
        Tap("Options Button");
        Tap("Difficulty Dropdown");
        Tap(Format("Difficulty Dropdown Option {}", option));
        Tap(button);
    };
    VisitMenu();
    OpenForm();
    EXPECT_TRUE(Form().m_pEasyToggle->IsOn());
    Tap("DifficultToggle");
    EXPECT_EQ(OptionsUi::GetOptions().difficulty, 1);

    Tap("Back Button");
    choose(0, "Cancel Options");
    // The cancelled choice of 0 must not replace the 1 that the form has stored.
    EXPECT_EQ(StoredSettings::GetInt("ai_level"), 1);
    choose(0, "Save Options");
    OpenForm();
    EXPECT_TRUE(Form().m_pEasyToggle->IsOn());
    EXPECT_EQ(OptionsUi::GetOptions().difficulty, 0);

    // The first visit's holder goes on working, and its highest level is beyond the form's toggles.
    VisitMenu();
    choose(2, "Save Options");
    OpenForm();
    // The form has toggles for 0 and 1 only, so a level of 2 shows as difficult.
    EXPECT_TRUE(Form().m_pDifficultToggle->IsOn());
    EXPECT_EQ(StoredSettings::GetInt("ai_level"), 2) << "showing the level chooses none";
    // With Easy tapped first, the tap on Difficult is a change again, and stores its own level 1
    // in place of the earlier 2.
    Tap("EasyToggle");
    EXPECT_EQ(StoredSettings::GetInt("ai_level"), 0);
    EXPECT_EQ(OptionsUi::GetOptions().difficulty, 0);
    Tap("DifficultToggle");
    EXPECT_EQ(StoredSettings::GetInt("ai_level"), 1);
}

}  // namespace
}  // namespace anvil
