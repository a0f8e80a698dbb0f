/*
 * Opens and closes the pause menu, freezing game time and mouse look with it. `Show` and `Hide`
 * are static and work on the current instance, doing nothing without one; the Escape key and the
 * menu's buttons go through them. The quality dropdown is filled from the current level whenever
 * the menu is enabled or shown.
 */
#include "ui/battle/ingame_menu_ui.h"

#include "ads/reporter.h"
#include "engine/core.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/dropdown.h"
#include "player/mouse_look.h"
#include "ui/game_manager.h"
#include "ui/options_ui.h"
#include "ui/quality_level_settings.h"

namespace anvil {

using Level = QualityLevelSettings::Level;

void IngameMenuUi::OnCreate() {
    instance = this;
    canvas = Object().Require<Canvas>();
    // Needs `instance` and `canvas` set first. Besides hiding the menu it unpauses the look and
    // sets the time scale to 1, so a battle starts out running.
    Hide();
}

void IngameMenuUi::OnEnable() {
    ShowCurrentQuality();
}

void IngameMenuUi::OnFrame() {
    if (!Input::GetKeyDown(Key::Escape)) return;
    if (!IsOpen()) {
        Show();
        return;
    }
    Hide();
    // One press of Escape closes the options along with the menu, saving them.
    if (OptionsUi::IsOpen()) OptionsUi::SaveAndClose();
}

void IngameMenuUi::Show() {
    if (!instance) return;
    instance->canvas->SetEnabled(true);
    MouseLook::paused = true;
    Time::SetScale(0);
    // The level may have been changed elsewhere since the menu was last shown.
    instance->ShowCurrentQuality();
}

void IngameMenuUi::Hide() {
    if (!instance) return;
    instance->canvas->SetEnabled(false);
    MouseLook::paused = false;
    Time::SetScale(1);
}

bool IngameMenuUi::IsOpen() {
    return instance && instance->canvas->IsEnabled();
}

void IngameMenuUi::Resume() {
    Reporter::Event("ev_Menu_Resume");
    Hide();
}

void IngameMenuUi::Menu() {
    Reporter::Event("ev_Menu_Menu");
    MouseLook::paused = false;
    Scenes::Load(GameManager::MENU_LEVEL_INDEX);
}

void IngameMenuUi::Quit() {
    Reporter::Event("ev_Menu_Quit");
    Engine::Quit();
}

void IngameMenuUi::OnChange() {
    const int item = qualit->Value();
    // Any item other than 0 and 1 counts as `Ultimate`. `ShowCurrentQuality` holds the reverse
    // mapping, so the two must change together.
    QualityLevelSettings::ApplyQualitySettings(item == 0 ? Level::Low : item == 1 ? Level::Normal : Level::Ultimate);
}

void IngameMenuUi::ShowCurrentQuality() {
    const Level level = QualityLevelSettings::level;
    qualit->SetValue(level == Level::Low ? 0 : level == Level::Normal ? 1 : 2);
}

}  // namespace anvil
