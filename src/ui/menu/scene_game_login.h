#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace anvil {

class Image;
class UIInfantrySelectPanel;

/// The controller of the menu scene. Each visit sets up what the process still lacks, downloads the client
/// configuration anew, and shows one of the menu's steps at a time.
class SceneGameLogin : public Component {
public:
    /// The places of the panels in `obj_step`.
    enum Step { Start, BattleForm, Settings, Lobby };

    static inline Ref<SceneGameLogin> ins;
    /// The managers template has been created.
    static inline bool has_init = false;
    static inline Ref<SceneObject> run_forever;
    /// The next visit sets up the process again, as the first one does.
    static void ResetStatics();

    std::vector<Ref<SceneObject>> obj_step;
    /// Hidden on every frame. The scene has another, visible button for the online mode.
    Ref<SceneObject> m_pOnLineGameButton;
    /// The touch-input canvas, which outlives the menu.
    Template input_template;
    /// Optional; shown when the menu starts.
    Ref<SceneObject> ui;
    /// The picture of the promotion's button.
    Ref<Image> newGame;
    Ref<UIInfantrySelectPanel> m_pUIInfantrySelectPanel;
    /// Optional; carries the version's text.
    Ref<SceneObject> ver_txt;
    /// The menu's own ad has been shown during this visit.
    bool has_playad = false;

    void SetAllActive(bool active) const;
    void SetOneActive(bool active, int index) const;
    /// Shows or hides the promotion by the current configuration.
    void CheckNewGameStatus();
    static std::string GetWriteablePath();
    /// Creates the managers template a frame later.
    static Routine Load();

    void OnClickOffLineMode() const;
    void OnClickPlayerStep1_Go() const;
    /// Opens the lobby, if there is a network and the player has finished enough matches.
    void OnClickOnLineMode() const;
    /// Opens the lobby in any case.
    void OnClickWeaponSelectPanelGo() const { ShowOnly(Lobby); }
    void OnClickPlayerStep1_Setting() const { ShowOnly(Settings); }
    void OnClickPlayerStep2_Back() const;
    void OnClickWeaponSelectPanelBack() const;
    void OnClickNewGame() const;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    static void CreateManagers();
    void ShowOnly(Step step) const;
    Routine AsyncLoadImage();

    RoutineId imageLoad = RoutineId::None;
};

}  // namespace anvil
