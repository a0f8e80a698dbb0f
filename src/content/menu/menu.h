#pragma once

namespace anvil {

/// Registers the splash scene, the menu scene "GameLogin", the "_Managers" template, the templates under "UI/" and the
/// language tables.
void RegisterMenu();

/// Opens the options panel over whatever is on the screen, for the pause menu. It closes with the pause menu at the
/// latest.
void OpenOptionsPanel();

}  // namespace anvil
