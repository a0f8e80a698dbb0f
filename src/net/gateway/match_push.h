#pragma once

#include <string>

namespace anvil {

class LogThrottle;

/// The JSON body of the push that tells of a match.
struct MathOK {
    /// Throws std::runtime_error for a body that does not map.
    static MathOK FromJson(const std::string& json);

    std::string ip;
    int port = 0;
    int vid = 0;
    int rid = 0;
    int token = 0;
};

/// Acts on a match-making push: sends the lobby into the battle, or tells the player, wherever he
/// is, that there is none. A match needs a lobby: without one nobody is waiting for it. A match whose
/// room cannot be used (no port, a negative id, a body that does not map) still ends a wait: the
/// battle then has no room to reach, and shows the network error at once, as for a room that does
/// not answer. `log` takes the lines that the server can repeat.
void HandleMatchPush(const std::string& method, const std::string& json, LogThrottle& log);

}  // namespace anvil
