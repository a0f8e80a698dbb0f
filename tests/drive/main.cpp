/*
 * Turns the command line into a drive session and feeds it a script from a file or from standard
 * input. The script is opened before the session is built, so an unreadable path is reported
 * without starting the game.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "drive/session.h"

int main(int argc, char** argv) {
    using namespace anvil;

    AppOptions options;
    bool realtime = false;
    std::string scriptPath;
    CLI::App parser("Plays Anvil Front from a script, with no display.", "anvilfront-drive");
    AddGameOptions(parser, options);
    parser.add_flag("--realtime", realtime, "Run at the clock's pace instead of as fast as possible");
    parser.add_option("SCRIPT", scriptPath, "A file of commands, or - for standard input")->required();
    parser.footer(DriveSession::CommandHelp());
    if (const std::optional<int> status = ParseCommandLine(parser, argc, argv)) return *status;

    return RunProgram(parser.get_name(), [&] {
        // Declared outside the branch because it must stay open while the session reads from it.
        // It remains closed only for "-", which is how standard input is chosen below.
        std::ifstream file;
        if (scriptPath != "-") {
            file.open(scriptPath);
            // Opening a directory for reading can succeed on some systems, so it is ruled out
            // separately.
            if (!file || std::filesystem::is_directory(scriptPath)) throw DriveError("cannot read " + scriptPath);
        }
        DriveSession session(options, std::cout, realtime ? DriveSession::Pace::Clock : DriveSession::Pace::Fast);
        session.RunScript(file.is_open() ? file : std::cin);
        return EXIT_SUCCESS;
    });
}
