#pragma once

#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "app/frame_pacer.h"
#include "app/game.h"
#include "drive/script.h"
#include "engine/math/vector.h"

namespace anvil {

/// The game, played from the splash on as a user plays it: by fingers on what is on the screen, and by keys.
/// Frames run only inside the operations, 1/30 s each. An operation that cannot be carried out throws `DriveError`.
///
/// `anvilfront-drive` feeds it a script; a test can also call the operations and look at the game in between.
class DriveSession {
public:
    enum class Pace { Fast, Clock };

    /// `state` lines go to `output`, which outlives the session.
    DriveSession(const AppOptions& options, std::ostream& output, Pace pace = Pace::Fast);

    /// Runs each line as it comes, until the script ends or the game quits. An error names its line.
    void RunScript(std::istream& script);
    void RunCommand(const std::string& line);
    static std::string CommandHelp();

    void RunFrame();
    void Wait(float seconds);
    void Tap(const std::string& control);
    void Hold(const std::string& control);
    /// By pixels, y up.
    void Move(const std::string& control, Vector2 offset);
    void Release(const std::string& control);
    void Type(const std::string& field, const std::string& text);
    void PressKey(const std::string& name);
    void Screenshot(const std::string& file);
    void PrintState();

private:
    struct Finger {
        int number;
        Vector2 position;
    };

    Finger& FingerOn(const std::string& control);

    Game game;
    std::ostream& output;
    Pace pace;
    FramePacer pacer;
    std::map<std::string, Finger> fingers;
};

}  // namespace anvil
