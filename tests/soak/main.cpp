/*
 * Reads the command line, plays one of two kinds of long run in a single session and prints its
 * figures as JSON. The exit status follows the number of logged errors, so a run that gets to its
 * end still fails if one was logged on the way.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>
#include <nlohmann/json.hpp>

#include "engine/platform/log.h"
#include "soak/soak.h"

namespace anvil {
namespace {

/// A tap on a link must not open the developer's browser.
class DeviceWithoutBrowser : public Device {
public:
    bool OpenTrustedUrl(const std::string&) override { return true; }
};

}  // namespace
}  // namespace anvil

int main(int argc, char** argv) {
    using namespace anvil;

    AppOptions options;
    float minutes = 10, seconds = 60;
    int count = 20, bots = 40;
    CLI::App parser("Plays Anvil Front for a long time, with no display, and prints one line of JSON.",
                    "anvilfront-soak");
    // These settings come before the options and subcommands because CLI11 hands them on only to
    // what is added later. The fallthrough lets `--seed` stand after the subcommand's name as
    // well.
    parser.require_subcommand(1)->fallthrough()->option_defaults()->always_capture_default();
    parser.add_option("--seed", options.seed, "The same seed gives the same run");
    CLI::App* random = parser.add_subcommand("random", "Random taps, drags and keys");
    random->add_option("--minutes", minutes, "Game minutes")->check(CLI::Range(0, 1440));
    CLI::App* battles = parser.add_subcommand("battles", "Battles in a row, through the menu");
    battles->add_option("--count", count, "How many")->check(CLI::Range(1, 10000));
    battles->add_option("--bots", bots, "In each battle")->check(CLI::Range(2, 200));
    battles->add_option("--seconds", seconds, "Game seconds of each battle")->check(CLI::Range(1, 3600));
    if (const std::optional<int> status = ParseCommandLine(parser, argc, argv)) return *status;

    return RunProgram(parser.get_name(), [&] {
        DeviceWithoutBrowser device;
        // The device is declared before the session and so outlives it.
        Device::Use(device);
        nlohmann::ordered_json report;
        {
            // The inner block ends the session before the errors are counted, so that those logged
            // while it shuts down are in the report and the exit status.
            DriveSession session(options, std::cout);
            report = random->parsed() ? PlayAtRandom(session, options.seed, minutes)
                                      : PlayBattles(session, count, bots, seconds);
        }
        report["errors"] = Log::ErrorCount();
        std::cout << report.dump() << std::endl;
        return Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    });
}
