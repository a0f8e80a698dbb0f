/*
 * Starts the game in a fixed order, loads its first scene and runs frames until the player quits.
 * `RunProgram` wraps all of this, so a failure at any step ends in an exit status.
 */
#include "app/game.h"

#include <cstdlib>
#include <iostream>

#include "ads/networks/gad.h"
#include "app/frame_pacer.h"
#include "content/content.h"
#include "engine/input/input.h"
#include "engine/platform/operator_settings.h"
#include "engine/platform/services.h"
#include "engine/platform/window.h"
#include "engine/scene/scenes.h"

namespace anvil {
namespace {

constexpr int SPLASH_BUILD_INDEX = 0;

}  // namespace

Game::WindowCloser::~WindowCloser() {
    // Runs without a window too, and also when a later step of the constructor throws, because
    // this member is already complete by then.
    Window::Close();
}

Game::Game(const AppOptions& options, Display display) {
    // Settings, language and size are in place before the window opens and the engine starts.
    if (!options.settingsFile.empty()) OperatorSettings::Current() = OperatorSettings::Load(options.settingsFile);
    Device::Current().forcedLanguage = options.language;
    Screen::SetSize(options.size.width, options.size.height);
    if (display == Display::Window) Window::Open("Anvil Front", options.fullscreen);

    engine.emplace(Engine::Options{.seed = options.seed});
    if (!options.dataFolder.empty()) PlatformServices::OpenDataFolder(options.dataFolder);
    GADBanner::OnRuntimeMethodLoad();
    RegisterContent();
}

void Game::LoadSplash() {
    Scenes::Load(SPLASH_BUILD_INDEX);
}

void Game::LoadFirstScene(const AppOptions& options) {
    if (options.scene.empty()) return LoadSplash();
    if (!Scenes::Exists(options.scene)) throw std::runtime_error("there is no scene \"" + options.scene + "\"");
    Scenes::Load(options.scene);
}

void Game::RunInWindow() {
    // Its clock starts here, so time spent on loading does not count toward the first frame.
    FramePacer pacer;
    bool focused = true;
    while (!Window::CloseRequested() && !Engine::IsQuitRequested()) {
        RunFrame(pacer.WaitForNextFrame(1.0f / static_cast<float>(Window::TargetFrameRate())), true);
        // Speaks up only on a change. A window that opens without focus is announced after its
        // first frame.
        if (focused != Input::HasFocus()) Engine::AnnounceFocus(focused = !focused);
    }
}

int RunProgram(const std::string& name, const std::function<int()>& body) {
    try {
        return body();
    } catch (const std::exception& error) {
        std::cerr << name << ": " << error.what() << '\n';
        return dynamic_cast<const SettingsError*>(&error) ? EXIT_BAD_USAGE : EXIT_FAILURE;
    }
}

}  // namespace anvil
