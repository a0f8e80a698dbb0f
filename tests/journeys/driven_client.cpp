/*
 * Runs the game as a child process and talks to it in lines: commands go to its input, and one
 * line of JSON comes back for each batch. Begin and Finish are separate so that several clients
 * can work at the same time; Do joins them. The answers of CanReach and Shows come from the state
 * that the last Finish stored, so one must have come before.
 */
#include "journeys/driven_client.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/platform/files.h"
#include "engine/platform/log.h"

namespace anvil {
namespace {

/// Loading a map under a sanitizer on a busy machine takes minutes.
constexpr std::chrono::seconds TIME_LIMIT(600);

std::vector<std::string> CommandLine(const std::string& folder, const nlohmann::json& settings) {
    std::filesystem::create_directories(folder);
    Files::Write(folder + "/settings.json", settings.dump());
    // The link is resolved first, so the game is looked for beside the running test binary,
    // whatever the working directory is.
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("anvilfront-drive");
    return {program,      "--realtime", "--data-dir", folder, "--settings", folder + "/settings.json",
            "--language", "zh",         "-"};
}

}  // namespace

DrivenClient::DrivenClient(const std::string& folder, const nlohmann::json& settings, const std::string& keyring)
    : logFile(folder + "/log"), process(CommandLine(folder, settings), {keyring}, logFile) {}

void DrivenClient::Begin(const std::string& commands) {
    // The added `state` prints the single line that Finish reads. A `state` among the commands
    // themselves would leave a line over for the next Finish.
    process.Write(commands + "\nstate\n");
}

void DrivenClient::Finish() {
    const std::optional<std::string> line = process.ReadLine(TIME_LIMIT);
    if (!line) throw std::runtime_error("the game has ended or hangs:\n" + Log());
    state = nlohmann::json::parse(*line);
}

void DrivenClient::Do(const std::string& commands) {
    Begin(commands);
    Finish();
}

int DrivenClient::Quit() {
    // The end of its input is what ends the script, so the wait must come after it.
    process.CloseInput();
    return process.Wait(TIME_LIMIT);
}

bool DrivenClient::CanReach(const std::string& control) const {
    const auto& controls = state.at("controls");
    return std::find(controls.begin(), controls.end(), control) != controls.end();
}

bool DrivenClient::Shows(const std::string& text) const {
    const auto texts = state.at("texts").get<std::vector<std::string>>();
    return std::any_of(texts.begin(), texts.end(),
                       [&](const std::string& shown) { return shown.find(text) != shown.npos; });
}

std::string DrivenClient::Log() const {
    // A log that cannot be read, such as one not yet written, counts as empty.
    return Files::Read(logFile).value_or("");
}

void DrivenClient::Screenshot(const std::string& name) {
    if (const char* folder = std::getenv("ANVIL_SHOTS")) Do(Format(R"(screenshot "{}/{}.png")", folder, name));
}

}  // namespace anvil
