#pragma once

#include "engine/scene/component.h"

namespace anvil {

class Text;
class Weapon;
struct SceneInfo;
enum class EADSDKType;

/// The root of the battle's touch controls. The first menu visit creates it and it lives for the whole process, hidden
/// in the menus and shown in every battle; a second one destroys itself. Beside the controls it holds the vehicle
/// buttons, the auto-fire toggle and the network-error panel, and it does the bookkeeping of every scene change.
class InputCancasRoot : public Component {
public:
    static inline Ref<InputCancasRoot> ins;

    void SetVisible(bool visible);
    void OnLevelChange(const SceneInfo& scene);
    static void ResetEnv();

    // The vehicle buttons, for a player who is seated, who is not, and who may be looking at a seat.
    void IsSeat();
    void IsNotSeat() { IsInCarRange(false, false); }
    void IsInCarRange(bool val, bool isInSeat);

    // The auto-fire assist, which an ad may have to unlock for the level.
    void OnWeaponChanged(const Weapon* wp);
    void OnEnableAutoShotChanged();
    void SyncAutoShotStatus();
    void OnAdComplete(EADSDKType type, const std::string& text);
    void SetHasWatchAutoShotAD();
    /// Acts, a second later, as if a full-screen ad had been watched.
    Routine AsyncRun();

    void ShowNeterr();

    // What the canvas's buttons call.
    void ClickTakeCar() { IsTakeCar = true; }
    void ClickExitCar() { IsTakeCar = true; }
    void ClickSwitchSeat() { IsSwitchSeat = true; }
    void ClickChange3rd() { IsChange3rd = true; }
    void ClickScoreBorad() { IsScoreBroad = true; }
    void OpenSettings();
    void OnClickNeterror();
    void OpenSliderModifierShower() { ShowSensitivityPanel(true); }
    void CloseSliderModifierShower() { ShowSensitivityPanel(false); }

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    /// The button for getting in and out; its text child says which.
    Ref<SceneObject> carout;
    Ref<SceneObject> carswitch;
    /// The auto-fire toggle, its ad badge and its label.
    Ref<SceneObject> autoShotSuport;
    Ref<SceneObject> imgAdAutoFire;
    Ref<Text> autoShotTxt;
    /// The sensitivity panel.
    Ref<SceneObject> close_slider;
    Ref<SceneObject> open_slider;
    Ref<SceneObject> slider;
    /// Optional; hidden at the start.
    Ref<SceneObject> sliddd;
    Ref<SceneObject> neterr;
    /// Shows the frame rate.
    Ref<Text> clientStatus;

    /// Presses that wait for the player's controller, which clears them.
    bool IsTakeCar = false;
    bool IsSwitchSeat = false;
    bool IsChange3rd = false;
    bool IsScoreBroad = false;
    bool IsAutoShot = false;

private:
    void ShowSensitivityPanel(bool open);
    void ShowCarButton(bool shown, const char* label);
    bool AutoShotNeedsAd() const;
    void EnterMenu();
    void EnterBattle(const SceneInfo& scene);

    bool hasWatchAutoShotAD = false;
    /// The toggle has asked for an ad in this level.
    bool lastOpShowAD = false;
    bool hasAddedCallback = false;
    /// The settings button has shown its ad in this level.
    bool setting_ok = false;
    /// The real time at which the battle began; 0 in the menus.
    float lastBattleTime = 0;
    /// The seconds and frames counted for the next frame-rate figure.
    float t = 0;
    int fps = 0;
};

}  // namespace anvil
