/*
 * Carries out script commands on a running game. A line is split into words, looked up in a table,
 * checked for its number of arguments and passed to a session method, which queues input and runs
 * frames so that the game sees it. Held fingers are kept by control name between commands, so a
 * hold, its moves and its release find the same touch. Failures surface as exceptions, to which
 * the script loop adds the line number.
 */
#include "drive/session.h"

#include <algorithm>
#include <istream>
#include <ostream>
#include <span>
#include <string_view>

#include "drive/state.h"
#include "engine/input/input.h"
#include "engine/platform/log.h"
#include "engine/render/bitmap.h"
#include "engine/render/graphics.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/widgets.h"

namespace anvil {
namespace {

using Words = std::span<const std::string>;

struct Command {
    std::string_view name;
    /// One word for each argument. A last one called TEXT takes the rest of the line, which may be empty.
    std::string_view arguments;
    std::string_view help;
    // Reads its arguments by index without checking, so the count must have passed `Accepts`
    // first.
    void (*run)(DriveSession& session, Words arguments);
};

// Puts one space between words, so a longer run of blanks survives only inside quotes.
std::string Join(Words words) {
    std::string text;
    for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
    return text;
}

// Both the lookup and the help text read this table, so a new command needs just an entry here.
constexpr Command COMMANDS[] = {
    {"wait", "SECONDS", "runs frames", [](DriveSession& game, Words words) { game.Wait(ParseNumber(words[0])); }},
    {"tap", "NAME", "puts a finger on the control and lifts it",
     [](DriveSession& game, Words words) { game.Tap(words[0]); }},
    {"hold", "NAME", "puts a finger on the control's centre",
     [](DriveSession& game, Words words) { game.Hold(words[0]); }},
    {"move", "NAME DX DY", "moves that finger by pixels, y up",
     [](DriveSession& game, Words words) {
         game.Move(words[0], {ParseNumber(words[1]), ParseNumber(words[2])});
     }},
    {"release", "NAME", "lifts that finger", [](DriveSession& game, Words words) { game.Release(words[0]); }},
    {"type", "NAME TEXT", "replaces an input field's text",
     [](DriveSession& game, Words words) { game.Type(words[0], Join(words.subspan(1))); }},
    {"key", "NAME", "presses and releases a key: Escape, K, 1, F2",
     [](DriveSession& game, Words words) { game.PressKey(words[0]); }},
    {"screenshot", "FILE", "draws the frame into a PNG",
     [](DriveSession& game, Words words) { game.Screenshot(words[0]); }},
    {"state", "", "prints one JSON line", [](DriveSession& game, Words) { game.PrintState(); }},
};

// `NAME TEXT` has two names but accepts one word or more, so `type Field` alone empties the field.
// `NAME DX DY` needs exactly three.
bool Accepts(const Command& command, size_t count) {
    const size_t named = SplitWords(command.arguments).size();
    return command.arguments.ends_with("TEXT") ? count + 1 >= named : count == named;
}

Vector2 Locate(const std::string& control) {
    const std::optional<Vector2> position = Widgets::Locate(control);
    if (!position) throw DriveError(Format("\"{}\" {}", control, Widgets::WhyUnreachable(control)));
    return *position;
}

}  // namespace

// Loads the first scene and runs one frame, so that the first command already has a scene to work
// on.
DriveSession::DriveSession(const AppOptions& options, std::ostream& output, Pace pace)
    : game(options), output(output), pace(pace) {
    Game::LoadFirstScene(options);
    RunFrame();
}

std::string DriveSession::CommandHelp() {
    std::string help = "Commands, one a line; names with blanks stand in double quotes:\n";
    for (const Command& command : COMMANDS) {
        help += Format("  {:<20}{}\n", Format("{} {}", command.name, command.arguments), command.help);
    }
    return help;
}

void DriveSession::RunScript(std::istream& script) {
    std::string line;
    // Quitting is checked before reading, so no further line is taken from the input once the game
    // has quit. Blank lines and comments count towards the number.
    for (int number = 1; !Engine::IsQuitRequested() && std::getline(script, line); ++number) {
        try {
            RunCommand(line);
        } catch (const std::runtime_error& error) {
            throw DriveError(Format("line {}: {}", number, error.what()));
        }
    }
}

void DriveSession::RunCommand(const std::string& line) {
    const std::vector<std::string> words = SplitWords(line);
    // A blank line or a comment has no words and runs no frame.
    if (words.empty()) return;
    const Command* command = std::ranges::find(COMMANDS, words[0], &Command::name);
    if (command == std::end(COMMANDS)) throw DriveError(Format("unknown command \"{}\"", words[0]));

    // This is a view into `words`, valid only until this call returns.
    const Words arguments = Words(words).subspan(1);
    if (!Accepts(*command, arguments.size()))
        throw DriveError(Format("usage: {} {}", command->name, command->arguments));
    command->run(*this, arguments);
}

void DriveSession::RunFrame() {
    if (pace == Pace::Clock) pacer.WaitForNextFrame(Time::FIXED_STEP);
    game.RunFrame();
}

// Rounds to whole frames, but a positive time runs at least one. With steps of 1/30 s, 1 second is
// 30 frames and 0.01 is raised from 0 to 1, while 0 runs none. A quit ends the wait early.
void DriveSession::Wait(float seconds) {
    if (seconds < 0) throw DriveError("cannot wait for a negative time");
    const int frames = std::max(RoundToInt(seconds / Time::FIXED_STEP), seconds > 0 ? 1 : 0);
    for (int frame = 0; frame < frames && !Engine::IsQuitRequested(); ++frame) RunFrame();
}

// Takes two frames, one with the finger down and one after it is lifted.
void DriveSession::Tap(const std::string& control) {
    Hold(control);
    Release(control);
}

void DriveSession::Hold(const std::string& control) {
    if (fingers.contains(control)) throw DriveError(Format("\"{}\" is held already", control));
    // Locating comes before anything is stored or pushed, so a control that cannot be reached
    // leaves no finger behind.
    Finger finger{0, Locate(control)};
    // Takes one more than the highest number in use, so held fingers never share one. With 0 and 2
    // held, the next is 3.
    for (const auto& [name, other] : fingers) finger.number = std::max(finger.number, other.number + 1);
    fingers.emplace(control, finger);
    Input::PushTouchDown(finger.number, finger.position);
    RunFrame();
}

// Offsets add up: two moves of 40 leave the finger 80 from where it was put down. The control is
// not located again, so it may move or vanish meanwhile.
void DriveSession::Move(const std::string& control, Vector2 offset) {
    Finger& finger = FingerOn(control);
    finger.position += offset;
    Input::PushTouchMove(finger.number, finger.position);
    RunFrame();
}

void DriveSession::Release(const std::string& control) {
    // The number is read before the entry is erased, as it is stored there.
    Input::PushTouchUp(FingerOn(control).number);
    fingers.erase(control);
    RunFrame();
}

// The reference points into the map and holds until that finger is released.
DriveSession::Finger& DriveSession::FingerOn(const std::string& control) {
    const auto finger = fingers.find(control);
    if (finger == fingers.end()) throw DriveError(Format("\"{}\" is not held", control));
    return finger->second;
}

void DriveSession::Type(const std::string& field, const std::string& text) {
    // Called only for its exception: a field that a finger could not reach may not be typed into
    // either.
    Locate(field);
    InputField* input = Widgets::FindInputField(field);
    if (!input) throw DriveError(Format("\"{}\" is not an input field", field));
    input->SetValue(text);
    RunFrame();
}

void DriveSession::PressKey(const std::string& name) {
    const std::optional<Key> key = KeyFromName(name);
    if (!key) throw DriveError(Format("unknown key \"{}\"", name));
    // The press and the release each get a frame of their own, so the game can see the key down
    // before it goes up.
    for (const bool down : {true, false}) {
        Input::PushKey(*key, down);
        RunFrame();
    }
}

void DriveSession::Screenshot(const std::string& file) {
    Graphics::Capture().SavePng(file);
}

void DriveSession::PrintState() {
    // `endl` flushes, so a program reading the output through a pipe gets each answer at once.
    output << DescribeState() << std::endl;
}

}  // namespace anvil
