#pragma once

#include <cstdint>

#include "engine/scene/time.h"

namespace anvil {

/// Starts the engine's modules, runs them frame by frame, and stops them. One lives at a time, on the game thread.
class Engine {
public:
    struct Options {
        std::uint64_t seed = 1;
    };

    explicit Engine(const Options& options);
    /// Runs the quit hooks and destroys every object.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// One frame that covers `realDelta` seconds. Whether it is drawn makes no difference to the game.
    void RunFrame(float realDelta = Time::FIXED_STEP, bool draw = false);

    /// Asks whoever runs the frames to stop after this one.
    static void Quit();
    static bool IsQuitRequested();

    /// Calls the focus hook of every active object's components.
    static void AnnounceFocus(bool focused);

    /// Built with the developer's switches and debug lines.
    static bool IsDevelopmentBuild();
};

}  // namespace anvil
