#pragma once

#include <string>

#include "engine/scene/component.h"

namespace anvil {

class InputField;
class Slider;
class Toggle;

/// The single-player battle form. Starting writes it into the game manager and the actor registry, which outlive the
/// menu, and loads the chosen level.
class MainMenu : public Component {
public:
    /// The level of every network battle.
    static constexpr const char* NETWORK_LEVEL = "Island";

    /// The id of the game's page in a store's community, if it has one.
    static inline std::string greenlightId;
    /// The news window is shown once in a process.
    static inline bool displayedNews = false;
    /// The next visit shows the news again.
    static void ResetStatics() {
        greenlightId.clear();
        displayedNews = false;
    }

    MainMenu();

    /// Hidden while the news window shows.
    Ref<SceneObject> menuContent;
    Ref<Toggle> assaultModeToggle;
    Ref<Toggle> reverseModeToggle;
    Ref<Toggle> nightModeToggle;
    Ref<Toggle> noVehiclesToggle;
    Ref<InputField> victoryScoreInput;
    Ref<InputField> numberActorsInput;
    Ref<InputField> respawnTimeInput;
    /// The red team's share of the bots.
    Ref<Slider> botBalanceSlider;
    /// One group, on objects named "EasyToggle" and "DifficultToggle".
    Ref<Toggle> m_pEasyToggle;
    Ref<Toggle> m_pDifficultToggle;

    std::string m_pLevelName = "Zudavivuv Ureduzadod";
    bool greenlightActivated = false;
    std::string greenlightWebUrl;
    std::string greenlightSteamUrl;

    void StartLevel() const;
    /// A text that is no number leaves its setting as it was. Every setting is held to its range.
    void SaveGameSettings() const;
    /// A level's toggle is named after its scene, followed by "Toggle".
    void SetStartLevelName(const SceneObject& toggle);
    void OnLoadDifficultyToggle() const;
    /// Both toggles call this at every change of theirs. The one that comes on stores its level, easy or normal,
    /// whatever was stored before; showing the stored level stores nothing.
    static void OnDifficultyToggleChange(const SceneObject& toggle);

    static void OpenOptions();
    void ShowMenu() const;
    void CloseNews() const;
    void OpenGreenlightWindow() const;
    void ActivateGreenlight();
    static void OpenTwitter();
    void OpenGreenlightWeb() const;
    void OpenGreenlightSteam() const;
    static void Quit();

    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace anvil
