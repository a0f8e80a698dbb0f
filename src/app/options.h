#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/platform/device.h"
#include "engine/platform/screen.h"

namespace CLI {
class App;
}

namespace anvil {

/// The exit status for a command line or a settings file that cannot be used.
constexpr int EXIT_BAD_USAGE = 2;

struct ScreenSize {
    int width = Screen::REFERENCE_WIDTH;
    int height = Screen::REFERENCE_HEIGHT;
};

/// Reads "1920x1080". Nothing for any other form, or for a size that no screen has.
std::optional<ScreenSize> ParseScreenSize(const std::string& text);

/// What the command line says about a run of the game.
struct AppOptions {
    std::string dataFolder;    ///< Empty: nothing is stored.
    std::string settingsFile;  ///< Empty: the default operator's settings.
    std::optional<SystemLanguage> language;
    ScreenSize size;
    bool fullscreen = false;
    std::uint64_t seed = 1;
    std::string scene;  ///< Where a developer starts instead of the splash. Empty: the splash.
};

/// Declares the game's options on `parser`, which writes them into `options` when it parses.
/// The data folder becomes the user's own unless the command line names another.
void AddGameOptions(CLI::App& parser, AppOptions& options);

/// Answers the status to exit with when the program should not run: 0 after printing the help, `EXIT_BAD_USAGE`
/// after one line on standard error that names the fault.
std::optional<int> ParseCommandLine(CLI::App& parser, int argc, const char* const* argv);

}  // namespace anvil
