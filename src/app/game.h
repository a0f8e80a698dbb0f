#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/options.h"
#include "engine/engine.h"

namespace anvil {

/// The started game: settings read, engine running, content known. The game's executable, the driver and the benchmark
/// all start it this way. One lives at a time; its end saves the stored settings and closes the window.
class Game {
public:
    enum class Display { None, Window };

    /// Loads no scene yet. Throws `SettingsError` for a bad settings file, and `std::runtime_error` when the machine
    /// lacks something; both carry a line for the user.
    explicit Game(const AppOptions& options, Display display = Display::None);

    /// Begins the player's way through the scenes, at the end of the next frame.
    static void LoadSplash();
    /// The splash, or the scene that the options name. Throws `std::runtime_error` for an unknown one.
    static void LoadFirstScene(const AppOptions& options);

    void RunFrame(float realDelta = Time::FIXED_STEP, bool draw = false) { engine->RunFrame(realDelta, draw); }

    /// Runs and shows frames at the clock's pace until the player quits or closes the window.
    void RunInWindow();

private:
    /// Outlives the engine, whose meshes and textures live in the window's context.
    struct WindowCloser {
        ~WindowCloser();
    };

    WindowCloser windowCloser;
    std::optional<Engine> engine;
};

/// Runs the body of a program's `main` and answers its exit status. What it throws becomes one line on standard error,
/// with `EXIT_BAD_USAGE` for a bad settings file and `EXIT_FAILURE` for anything else.
int RunProgram(const std::string& name, const std::function<int()>& body);

}  // namespace anvil
