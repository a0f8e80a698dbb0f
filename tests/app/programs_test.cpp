/*
 * Starts the built executables as child processes and judges them by exit status, output, error
 * text and the files they write. Command completes the argument list, and Run feeds a program all
 * its input and collects the outcome. Tests that must act while the program is running hold a
 * ChildProcess themselves. Each test has its own temporary folder for data, settings and errors.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/platform/files.h"
#include "engine/render/bitmap.h"
#include "support/engine/child_process.h"
#include "support/engine/temporary_folder.h"

namespace anvil {
namespace {

using testing::HasSubstr;

// Applies to each line read and to each wait for the end, not to a whole test.
constexpr std::chrono::seconds TIME_LIMIT(120);

/// Runs the real executables, on a machine with no display.
class ProgramsTest : public testing::Test {
protected:
    struct Outcome {
        int status;
        std::string output;
        std::string errors;
    };

    std::vector<std::string> Command(const std::string& program, std::vector<std::string> arguments) const {
        // The link leads to the running test executable, so the programs have to be built into the
        // same directory.
        const std::filesystem::path besideUs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        // Added only when the caller gives none, so that the case with an empty --data-dir reaches
        // the program unchanged.
        if (std::ranges::find(arguments, "--data-dir") == arguments.end()) {
            arguments.insert(arguments.begin(), {"--data-dir", folder / "data"});
        }
        arguments.insert(arguments.begin(), besideUs / program);
        return arguments;
    }

    Outcome Run(const std::string& program, const std::vector<std::string>& arguments,
                const std::string& input = "") const {
        // A test may call Run many times with the same errors file, and an earlier run's text must
        // not count for this one.
        Files::Remove(folder / "errors");
        ChildProcess process(Command(program, arguments), NO_DISPLAY, folder / "errors");
        process.Write(input);
        // A program that reads commands until the input ends would otherwise wait for more, and
        // the loop below with it.
        process.CloseInput();
        std::string output;
        while (const std::optional<std::string> line = process.ReadLine(TIME_LIMIT)) output += *line + '\n';
        const int status = process.Wait(TIME_LIMIT);
        return {status, output, Files::Read(folder / "errors").value_or("")};
    }

    const TemporaryFolder folder;
    // Overrides whatever the tester's own session sets, so the programs find no screen even on a
    // desktop.
    const std::vector<std::string> NO_DISPLAY = {"DISPLAY=", "WAYLAND_DISPLAY=none", "SDL_VIDEODRIVER="};
};

TEST_F(ProgramsTest, BadOptionsAndSettingsEndWithStatusTwoAndOneLineThatNamesTheFault) {
    // Each file holds one fault: a name the program does not know, or a value it must refuse. The
    // missing.json used below is deliberately never written.
    Files::Write(folder / "unknown.json", R"({"web_bass": ""})");
    Files::Write(folder / "short.json", R"({"room_send_key": "12"})");
    Files::Write(folder / "key.json", R"({"gateway_key": "short"})");
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--turbo"}, "--turbo"},
        {{"--language", "fr"}, "--language"},
        {{"--size", "800"}, "--size"},
        {{"--size", "0x600"}, "--size"},
        {{"--size", "99999999999x600"}, "--size"},
        {{"--seed", "-1"}, "--seed"},
        {{"--settings", folder / "missing.json"}, "missing.json"},
        {{"--settings", folder / "unknown.json"}, "web_bass"},
        {{"--settings", folder / "short.json"}, "room_send_key"},
        {{"--settings", folder / "key.json"}, "gateway_key"},
        {{"--settings", ""}, "--settings"},
        {{"--data-dir", ""}, "--data-dir"},
    };
    for (const auto& [arguments, fault] : cases) {
        const Outcome outcome = Run("anvilfront", arguments);
        EXPECT_EQ(outcome.status, 2) << fault;
        EXPECT_THAT(outcome.errors, HasSubstr(fault));
        // Exactly one line break, so neither a usage text nor a second complaint may follow the
        // message.
        EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1) << outcome.errors;
    }
}

TEST_F(ProgramsTest, TheHelpNeedsNoDisplayButTheGameSaysThatItDoes) {
    const Outcome help = Run("anvilfront", {"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.output, HasSubstr("--fullscreen"));

    const Outcome game = Run("anvilfront", {});
    // Status 1, not 2: the options were fine, but the game could not run.
    EXPECT_EQ(game.status, 1);
    EXPECT_THAT(game.errors, HasSubstr("no display"));
}

TEST_F(ProgramsTest, TheDriverAnswersEachCommandAsItComesAndDrawsWithoutADisplay) {
    ChildProcess driver(Command("anvilfront-drive", {"--size", "320x180", "-"}), NO_DISPLAY, folder / "errors");
    driver.Write("# A comment.\n\nwait 1\nstate\n");
    // The input is still open here, so a reply shows that the driver does not wait for its end. It
    // is also the first line printed, so the comment, the blank line and the wait print nothing.
    const auto state = nlohmann::json::parse(driver.ReadLine(TIME_LIMIT).value());
    EXPECT_EQ(state["scene"], "GameLogin");
    EXPECT_THAT(state["controls"], testing::Contains("Offline Button"));
    EXPECT_FALSE(state.contains("player"));

    // The path is quoted in case the temporary folder's name contains a space.
    driver.Write("screenshot \"" + folder / "menu.png" + "\"\n");
    driver.CloseInput();
    // The picture is read only after the driver has ended, when the file is complete.
    EXPECT_EQ(driver.Wait(TIME_LIMIT), 0);
    EXPECT_EQ(Bitmap::Decode(Files::Read(folder / "menu.png").value()).value().width, 320);
}

TEST_F(ProgramsTest, AStartedGameWritesABacktraceWhenItCrashes) {
    ChildProcess driver(Command("anvilfront-drive", {"--size", "320x180", "-"}), NO_DISPLAY, folder / "errors");
    driver.Write("wait 1\nstate\n");
    // The reply proves that the game is up; a signal sent sooner could arrive before it is ready
    // to write a backtrace.
    ASSERT_TRUE(driver.ReadLine(TIME_LIMIT));
    driver.Signal(SIGABRT);
    // A child ended by a signal has no exit status of its own and is reported as -1.
    EXPECT_EQ(driver.Wait(TIME_LIMIT), -1);
    EXPECT_THAT(Files::Read(folder / "errors").value_or(""), HasSubstr("crashed. Backtrace:"));
}

TEST_F(ProgramsTest, ACommandThatCannotBeCarriedOutEndsTheDriverAndSaysWhy) {
    const std::pair<std::string, std::string> cases[] = {
        {"dance", "unknown command"},
        {"wait soon", "not a number"},
        {"move Stick 1", "usage: move NAME DX DY"},
        {"tap \"Start Button", "quote"},
        {"tap \"Start Button\"", "not on the screen"},
        {"release Stick", "not held"},
        {"type \"Offline Button\" 5", "not an input field"},
        {"key Hyper", "unknown key"},
        {"screenshot /no/such/folder/shot.png", "shot.png"},
    };
    for (const auto& [command, reason] : cases) {
        const Outcome outcome =
            Run("anvilfront-drive", {"--size", "320x180", "-"}, "wait 0.5\n" + command + "\nstate\n");
        EXPECT_EQ(outcome.status, 1) << command;
        // The reason becomes part of a regular expression, so a new one containing special
        // characters needs escaping.
        EXPECT_THAT(outcome.errors, testing::ContainsRegex("line 2: .*" + reason));
        EXPECT_EQ(outcome.output, "");
    }
}

}  // namespace
}  // namespace anvil
