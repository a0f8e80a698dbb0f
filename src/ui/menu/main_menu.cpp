/*
 * Turns the main menu's form into the settings of the next battle and loads its scene. Starting a
 * level first copies the toggles, inputs and slider into the game and actor managers, clamped to
 * their ranges, and only then changes the scene. The difficulty toggles work in both directions:
 * they show the stored level whenever the form appears, and a player's choice is stored and loaded
 * into the options at once. A flag keeps the first from being taken for the second.
 */
#include "ui/menu/main_menu.h"

#include <algorithm>
#include <cstdint>

#include "actors/actor_manager.h"
#include "ads/reporter.h"
#include "engine/core.h"
#include "engine/engine.h"
#include "engine/platform/device.h"
#include "engine/platform/operator_settings.h"
#include "engine/platform/stored_settings.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
#include "net/room/battle_server.h"
#include "net/web/json_record.h"
#include "ui/game_manager.h"
#include "ui/options_ui.h"

namespace anvil {
namespace {

using Options = OptionsUi::Options;

constexpr int MAX_TEAM_BOTS = 100;
constexpr float MAX_SPAWN_TIME = 500;
constexpr int MAX_VICTORY_POINTS = 5000;
/// The analytics count battles by their bots, in bands of this many.
constexpr int BOTS_PER_BAND = 30;

/// Holds for every int, where a float would round it or overflow. Halves go to the even neighbour.
int ShareOf(int total, float share) {
    return static_cast<int>(std::nearbyint(static_cast<double>(share) * total));
}

/// Set while the form switches its difficulty toggles to the stored level.
bool showingStoredLevel = false;

// Raises the flag for one scope and lowers it on every way out, an exception included. It cannot
// be copied, as the end of a copy would lower the flag too early.
struct ShowingStoredLevel {
    ShowingStoredLevel() { showingStoredLevel = true; }
    ~ShowingStoredLevel() { showingStoredLevel = false; }
    ShowingStoredLevel(const ShowingStoredLevel&) = delete;
    ShowingStoredLevel& operator=(const ShowingStoredLevel&) = delete;
};

}  // namespace

// Both addresses start as the profile page, until `ActivateGreenlight` replaces them. The second
// is copied from the first, so the class must declare `greenlightWebUrl` before
// `greenlightSteamUrl`.
MainMenu::MainMenu() : greenlightWebUrl(OperatorSettings::Current().profileUrl), greenlightSteamUrl(greenlightWebUrl) {}

void MainMenu::OnEnable() {
    // The options panel may have changed it while the form was hidden.
    OnLoadDifficultyToggle();
}

void MainMenu::OnFirstFrame() {
    menuContent->SetActive(false);
    // `exchange` returns the old value: the menu is shown directly only if the news had been
    // displayed before. Otherwise it stays hidden until something calls `ShowMenu`, as `CloseNews`
    // does.
    if (std::exchange(displayedNews, true)) {
        if (!greenlightId.empty()) ActivateGreenlight();
        ShowMenu();
    }
    numberActorsInput->SetValue("40");
    OnLoadDifficultyToggle();
}

void MainMenu::OnFrame() {
    const float share = botBalanceSlider->Value();
    Selectable::Colors& colors = botBalanceSlider->colors;
    // Blends from blue at 0 through white at 0.5 to red at 1: a share of 0.75 gives (0.75 - 0.5) *
    // 2 = 0.5, halfway between white and red.
    colors.normal = colors.highlighted = colors.pressed =
        share > 0.5f ? Lerp(Color::WHITE, Color::RED, (share - 0.5f) * 2) : Lerp(Color::BLUE, Color::WHITE, share * 2);
}

void MainMenu::StartLevel() const {
    Reporter::Event("ev_Go");
    SaveGameSettings();
    Scenes::Load(BattleServer::SelectedNetworkMode ? NETWORK_LEVEL : m_pLevelName);
}

void MainMenu::SaveGameSettings() const {
    GameManager& game = *GameManager::instance;
    ActorManager& actors = *ActorManager::instance;
    game.assaultMode = assaultModeToggle->IsOn();
    game.reverseMode = reverseModeToggle->IsOn();
    game.nightMode = nightModeToggle->IsOn();
    game.noVehicles = noVehiclesToggle->IsOn();
    // Text that is not a number keeps the previous value, here as for the bots and the spawn time
    // below.
    game.victoryPoints = ParseInt32(victoryScoreInput->Value()).value_or(game.victoryPoints);

    const std::optional<int> bots = ParseInt32(numberActorsInput->Value());
    if (bots) {
        actors.team1Bots = ShareOf(*bots, botBalanceSlider->Value());
        // Team 0 gets the remainder, so that rounding loses no bot: 41 at a share of 0.5 makes 20
        // for team 1 and 21 for team 0.
        actors.team0Bots = *bots - actors.team1Bots;
    }
    if (const std::optional<int> seconds = ParseInt32(respawnTimeInput->Value())) actors.spawnTime = *seconds;

    // Clamped after the split and for each team by itself, so the form's total may not survive:
    // 300 at a share of 0.5 becomes 100 and 100, and a share of 0 still leaves team 1 one bot.
    actors.team0Bots = std::clamp(actors.team0Bots, 1, MAX_TEAM_BOTS);
    actors.team1Bots = std::clamp(actors.team1Bots, 1, MAX_TEAM_BOTS);
    actors.spawnTime = Clamp(actors.spawnTime, 1, MAX_SPAWN_TIME);
    game.victoryPoints = std::clamp(game.victoryPoints, 1, MAX_VICTORY_POINTS);

    // Counts the number typed, not the clamped teams: 30 falls in band 0, 40 in band (40 - 1) / 30
    // = 1, and 100 or more in band 3. Unreadable text counts as band 0.
    Reporter::Event(Format("ev_botNum{}", (std::clamp(bots.value_or(0), 1, MAX_TEAM_BOTS) - 1) / BOTS_PER_BAND));
}

void MainMenu::SetStartLevelName(const SceneObject& toggle) {
    constexpr std::string_view SUFFIX = "Toggle";
    m_pLevelName = toggle.name;
    // Cuts out each "Toggle", so that an object named "DesertToggle" selects the scene "Desert".
    // The search goes on from the cut.
    for (std::size_t at = 0; (at = m_pLevelName.find(SUFFIX, at)) != std::string::npos;)
        m_pLevelName.erase(at, SUFFIX.size());
}

void MainMenu::OnLoadDifficultyToggle() const {
    // A form without difficulty toggles has nothing to show.
    if (!m_pEasyToggle) return;
    const bool easy = StoredSettings::GetInt(Options::DIFFICULTY_KEY) == Options::DIFFICULTY_EASY;
    // Showing the stored level chooses nothing: the options panel's hard level has no toggle of its own.
    const ShowingStoredLevel showing;
    (easy ? m_pEasyToggle : m_pDifficultToggle)->SetOn(true);
}

void MainMenu::OnDifficultyToggleChange(const SceneObject& toggle) {
    const Toggle* widget = toggle.Get<Toggle>();
    // Only a toggle that is on counts as a choice, so one being switched off stores nothing.
    if (showingStoredLevel || !widget || !widget->IsOn()) return;
    StoredSettings::SetInt(Options::DIFFICULTY_KEY,
                           toggle.name == "EasyToggle" ? Options::DIFFICULTY_EASY : Options::DIFFICULTY_NORMAL);
    // The bots read the options record, which would otherwise keep the old level until the next run.
    Options::Load();
}

void MainMenu::OpenOptions() {
    OptionsUi::Show();
}

void MainMenu::ShowMenu() const {
    menuContent->SetActive(true);
}

void MainMenu::CloseNews() const {
    if (greenlightActivated) {
        OpenGreenlightWindow();
    } else {
        ShowMenu();
    }
}

void MainMenu::OpenGreenlightWindow() const {
    menuContent->SetActive(false);
}

void MainMenu::ActivateGreenlight() {
    greenlightWebUrl = OperatorSettings::Current().communityWebPrefix + greenlightId;
    greenlightSteamUrl = OperatorSettings::Current().communityStorePrefix + greenlightId;
    Log::Info(greenlightSteamUrl);
    Log::Info(greenlightWebUrl);
    greenlightActivated = true;
}

void MainMenu::OpenTwitter() {
    Device::Current().OpenTrustedUrl(OperatorSettings::Current().profileUrl);
}

void MainMenu::OpenGreenlightWeb() const {
    Device::Current().OpenTrustedUrl(greenlightWebUrl);
}

void MainMenu::OpenGreenlightSteam() const {
    Device::Current().OpenTrustedUrl(greenlightSteamUrl);
}

void MainMenu::Quit() {
    Engine::Quit();
}

}  // namespace anvil
