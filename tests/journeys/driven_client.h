#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "support/engine/child_process.h"

namespace anvil {

/// The real game in a process of its own: `anvilfront-drive --realtime`, fed command by command.
/// It stands still between commands. An operation throws, with the game's log, once the game is gone.
class DrivenClient {
public:
    /// `folder` holds its data, settings and log; a later client in the same folder is the next run.
    /// `keyring` is an environment entry that names the session bus.
    DrivenClient(const std::string& folder, const nlohmann::json& settings, const std::string& keyring);

    /// Starts the commands, and lets them run while the caller goes on.
    void Begin(const std::string& commands);
    /// Waits for the commands that were begun, and takes the state after them.
    void Finish();
    void Do(const std::string& commands);
    /// Ends the script, which quits the game, and answers its exit status.
    int Quit();

    bool CanReach(const std::string& control) const;
    /// A visible text contains it.
    bool Shows(const std::string& text) const;
    std::string Log() const;
    /// Into the folder that ANVIL_SHOTS names; nothing when that is not set.
    void Screenshot(const std::string& name);

    static Vector3 VectorOf(const nlohmann::json& triple) { return {triple.at(0), triple.at(1), triple.at(2)}; }

    /// As of the last command.
    nlohmann::json state;

private:
    std::string logFile;
    ChildProcess process;
};

}  // namespace anvil
