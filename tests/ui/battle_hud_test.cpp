/*
 * Checks what the player sees during a battle: readouts, fading signs, the weapon bag, the score,
 * the verdict and the pause menu. The fixture starts the battle, and a test then calls the HUD
 * directly or plays through PlayerTest's controls. Signs and flashes need frames or seconds to run
 * before they are read. A widget's field gives its text even while hidden, whereas Shows asks
 * whether it can be seen.
 */
#include "engine/platform/files.h"
#include "engine/platform/stored_settings.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "player/mouse_look.h"
#include "support/engine/fingers.h"
#include "support/engine/temporary_folder.h"
#include "support/player_test.h"
#include "ui/battle/ingame_menu_ui.h"
#include "ui/battle/ingame_ui.h"
#include "ui/battle/overlay_ui.h"
#include "ui/battle/score_ui.h"
#include "ui/battle/weapon_bag_ui.h"
#include "ui/game_manager.h"
#include "ui/quality_level_settings.h"

namespace anvil {
namespace {

// The battle starts without a living player; a test that needs one calls Deploy.
class BattleHudTest : public PlayerTest {
protected:
    BattleHudTest() { StartBattle(); }

    static IngameUi& Hud() { return *IngameUi::instance; }
    static ScoreUi& Board() { return *ScoreUi::instance; }

    /// Where the blue bar ends and the red one begins.
    static Vector2 Bars() { return {Board().blueBar->Layout().AnchorMax().x, Board().redBar->Layout().AnchorMin().x}; }

    // Lists the visible items as slot number and weapon name, with a star on the selected one.
    // They come in the bag's own order, which need not be that of the slots.
    static std::vector<std::string> Bag() {
        std::vector<std::string> shown;
        for (const InGameWeaponUIItem* item : InGameWeaponBagUI::ins->items) {
            if (!item->Object().IsActive()) continue;
            shown.push_back(
                Format("{} {}{}", item->slotNumer, item->init_weapon->name, item->selected->IsActive() ? "*" : ""));
        }
        return shown;
    }
};

TEST_F(BattleHudTest, TheReadoutsShowWhileHeLives) {
    // Health is rounded up, so 57.2 reads 58. The text is set although the readout stays hidden
    // until he spawns.
    Hud().SetHealth(57.2f);
    EXPECT_EQ(Hud().health->text, "58");
    EXPECT_FALSE(Shows("58"));
    Deploy();
    EXPECT_TRUE(Shows("100"));
    Press(Key::End);
    EXPECT_FALSE(Shows("100"));

    // A loaded count of -1 leaves the first part blank. A spare count of -1 drops the second part
    // with its slash, while -2 and -3 show it as endless.
    const std::tuple<int, int, const char*> cases[] = {{30, 90, "30/90"}, {-1, -2, "/∞"}, {5, -3, "5/∞"}, {5, -1, "5"}};
    for (const auto& [loaded, spare, text] : cases) {
        Hud().SetAmmoText(loaded, spare);
        EXPECT_EQ(Hud().currentAmmo->text + Hud().spareAmmo->text, text);
    }
}

TEST_F(BattleHudTest, SignsFadeOnTheirOwnClocks) {
    Deploy();
    // The vignette is to last six seconds. The waits below add up to 1.1, 2.6 and 6.6 seconds, so
    // only the last one is past its end.
    Hud().ShowVignette(0.8f, 6);
    Hud().Heal();
    Hud().FlashVehicleBar(0.5f);
    OverlayUi::ShowOverlayText("defeat", Color::RED, 1);
    RunFrames();
    EXPECT_NEAR(Hud().damageVignette->color.g, 0.5f, 0.05f);
    EXPECT_NEAR(Hud().damageVignette->color.a, 0.8f, 0.05f);
    EXPECT_EQ(Hud().vehicleHealth->uv.width, 3);
    EXPECT_TRUE(Shows("defeat"));

    RunSeconds(1.1f);
    EXPECT_EQ(Hud().damageVignette->color.g, 1);
    EXPECT_NEAR(Hud().resupplyHealthIndicator->color.a, 0.5f, 0.05f);
    EXPECT_FALSE(Shows("defeat"));
    Hud().FlashVehicleBar(0.6f);
    // The second flash started at 1.1 seconds and has now run for 1.5. Had the first one's end
    // still counted, the bar could be off already.
    RunSeconds(1.5f);
    EXPECT_TRUE(Hud().vehicleHealth->IsEnabled()) << "the second flash has replaced the first";
    EXPECT_FALSE(Hud().resupplyHealthIndicator->IsEnabled());
    RunSeconds(4);
    EXPECT_FALSE(Hud().vehicleHealth->IsEnabled());
    EXPECT_EQ(Hud().damageVignette->color.a, 0);
}

TEST_F(BattleHudTest, EverySpawnBindsTheBagAfresh) {
    Deploy({}, {"ak", "S-IND7", "FRAG", "", "MEDIPACK"});
    Tap("Bag Gear 2");
    EXPECT_EQ(Bag(), (std::vector<std::string>{"0 ak", "1 S-IND7", "2 FRAG", "4 MEDIPACK*"}));
    // K gives up his life, so that the next Deploy is a new spawn.
    Press(Key::K);
    Deploy({}, {"M1", "", "MEDIPACK", "BEU AW1"});
    // Nothing is left of the first bag, and the selection is back on slot 0.
    EXPECT_EQ(Bag(), (std::vector<std::string>{"0 M1*", "3 BEU AW1", "2 MEDIPACK"}));
}

TEST_F(BattleHudTest, TheBarsGrowUntilTheyMeetAndThenPullAtEachOther) {
    // A bar's length is its score over the margin until the two meet: 100 and 50 of 200 end at 0.5
    // and 1 - 0.25 = 0.75. At 150 and 50 they meet at 0.75. A lead far beyond the margin stops at
    // the edge, and a margin of 0 gives the middle.
    const std::tuple<int, int, int, Vector2> cases[] = {
        {200, 100, 50, {0.5f, 0.75f}}, {200, 150, 50, {0.75f, 0.75f}}, {200, 0, 900, {0, 0}}, {0, 3, 0, {0.5f, 0.5f}}};
    for (const auto& [margin, blue, red, bars] : cases) {
        GameManager::instance->victoryPoints = margin;
        ScoreUi::SyncScore(blue, red, -1);
        EXPECT_EQ(Bars(), bars) << blue << ":" << red;
        EXPECT_EQ(Board().intercept->IsEnabled(), bars.x == bars.y);
    }
    EXPECT_FALSE(Board().gameEnded);
    // The third argument names the winner whatever the score: with 2 red wins although blue leads
    // 9 to 0, while -1 above leaves the battle open.
    ScoreUi::SyncScore(9, 0, 2);
    EXPECT_EQ(Board().victoryText->text, "红队是");
}

TEST_F(BattleHudTest, AScoringSidesBarFlashesUnlessTheQualityIsLow) {
    const Color base = Board().redBar->color;
    for (const auto level : {QualityLevelSettings::Level::Low, QualityLevelSettings::Level::Normal}) {
        QualityLevelSettings::ApplyQualitySettings(level);
        ScoreUi::AddScore(0, 1);
        RunFrames();
        // One check serves both levels: on Low the colour must be unchanged after a frame, on
        // Normal it must differ.
        EXPECT_EQ(Board().redBar->color == base, QualityLevelSettings::IsLowLevel());
        RunSeconds(1);
        EXPECT_NEAR(Board().redBar->color.g, base.g, 1e-5f);
    }
}

TEST_F(BattleHudTest, ALeadOfTheMarginWinsOnceAndIsSavedAtOnce) {
    // Declared before the settings are opened in it; they are closed at the end of the test,
    // before the folder goes out of scope.
    const TemporaryFolder folder;
    StoredSettings::Open(folder / "stored");
    ActorManager::instance->m_iLocalPlayerScore = 4321;
    GameManager::instance->victoryPoints = 200;
    // 349 - 150 = 199 is one short of the margin. The next point makes it 200 and wins, and red's
    // 500 afterwards change neither the verdict nor the match count.
    ScoreUi::AddScore(349, 150);
    EXPECT_FALSE(Board().gameEnded);
    Press(Key::Home);
    EXPECT_FALSE(Shows("349")) << "the board is hidden, which must not hide the verdict";
    ScoreUi::AddScore(1, 0);
    ScoreUi::AddScore(0, 500);
    EXPECT_TRUE(Shows("蓝队是"));
    EXPECT_EQ(StoredSettings::GetInt("MatchCount"), 1);
    // The file is read while the settings are still open, so the score must have been written at
    // the verdict and not on closing.
    EXPECT_NE(Files::Read(folder / "stored").value_or("").find("4321"), std::string::npos);

    // The tap after 4.5 seconds must do nothing, and the one half a second later leaves the
    // battle.
    RunSeconds(4.5f);
    Tap("Victory Screen");
    ASSERT_TRUE(ScoreUi::instance);
    RunSeconds(0.5f);
    Tap("Victory Screen");
    EXPECT_EQ(Scenes::Current().name, "GameLogin");
    StoredSettings::Close();
}

TEST_F(BattleHudTest, ASideWithoutASpawnPointLosesAfterTheFirstSecond) {
    // In the first second a side without a point does not lose yet, so the point can be taken and
    // given back.
    blueHome->SetOwner(1);
    EXPECT_FALSE(Board().gameEnded);
    blueHome->SetOwner(0);
    RunSeconds(1);
    // Blue leads when it loses its point, so the verdict cannot come from the score.
    ScoreUi::AddScore(50, 0);
    blueHome->SetOwner(1);
    EXPECT_TRUE(Shows("红队是"));
    EXPECT_EQ(Board().redFlagsText->text, "2");
}

TEST_F(BattleHudTest, ThePauseMenuStopsTheBattleAndSetsTheQuality) {
    QualityLevelSettings::ApplyQualitySettings(QualityLevelSettings::Level::Normal);
    Deploy();
    // The finger stays down while the menu opens, so Fire must turn false because of the pause and
    // not because of a release.
    Hold("Fire Button");
    Tap("Settings Button");
    // The taps below run frames, but the game's clock must not move until the menu closes.
    const float pausedAt = Time::Now();
    EXPECT_FALSE(Player().Fire());
    EXPECT_TRUE(Shows("F1-F8") && Shows("Change seat") && Shows("Give up life")) << "the list of keys has F1-F8 and K";
    EXPECT_EQ(IngameMenuUi::instance->qualit->Value(), 1);
    Tap("Quality");
    Tap("Quality Option 2");
    EXPECT_TRUE(QualityLevelSettings::IsUltimateLevel());
    EXPECT_EQ(Time::Now(), pausedAt);

    Tap("Quality");
    Press(Key::Escape);
    EXPECT_EQ(Time::Scale(), 1) << "the open list goes with the menu";
    // Opens the menu again, as the Escape before has closed it together with the list.
    Press(Key::Escape);
    Tap("Menu Button");
    EXPECT_EQ(Scenes::Current().name, "GameLogin");
    // Both are static and would carry over into the menu if leaving did not reset them.
    EXPECT_TRUE(Time::Scale() == 1 && !MouseLook::paused);
}

}  // namespace
}  // namespace anvil
