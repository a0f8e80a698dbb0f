/*
 * Reads the command line, then opens the game in a window and plays it to the end.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <random>

#include "app/game.h"
#include "engine/audio/audio.h"

int main(int argc, char** argv) {
    using namespace anvil;

    AppOptions options;
    // Drawn before parsing, so that `--seed` can replace it; without that option each run gets a
    // fresh seed.
    options.seed = std::random_device()();
    CLI::App parser("Anvil Front: a team shooter on foot, on wheels, on water and in the air.", "anvilfront");
    AddGameOptions(parser, options);
    if (const std::optional<int> status = ParseCommandLine(parser, argc, argv)) return *status;

    return RunProgram(parser.get_name(), [&] {
        Game game(options, Game::Display::Window);
        Audio::OpenDevice();
        Game::LoadFirstScene(options);
        game.RunInWindow();
        return EXIT_SUCCESS;
    });
}
