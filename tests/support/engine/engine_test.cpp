/*
 * Gives tests an engine that they step themselves and a watch that turns error lines in the log
 * into test failures. Frames run either at the fixed step, as fast as they can, or at the pace of
 * the real clock for things that happen outside the engine's time. The watch gathers lines as they
 * are logged and judges them when it is destroyed, so an error may be announced before or after it
 * occurs.
 */
#include "support/engine/engine_test.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>

namespace anvil {

// An error line is kept twice, among all lines for `Count` and among the errors for the final
// judgement. The mutex is there because lines can be logged while a test is reading them.
struct LogWatch::Record {
    std::mutex mutex;
    std::vector<std::string> lines;
    std::vector<std::string> errors;
    std::vector<std::string> expected;
};

namespace {

bool Contains(std::string_view line, std::string_view text) {
    return line.find(text) != line.npos;
}

}  // namespace

LogWatch::LogWatch()
    : record(std::make_unique<Record>()), tap([this](LogLevel level, std::string_view line) {
          const std::lock_guard lock(record->mutex);
          record->lines.emplace_back(line);
          if (level == LogLevel::Error) record->errors.emplace_back(line);
      }) {}

LogWatch::~LogWatch() {
    constexpr std::size_t MOST_REPORTED = 5;
    const std::lock_guard lock(record->mutex);
    std::vector<std::string> unexpected = record->errors;
    for (const std::string& text : record->expected) {
        const auto matches = [&](const std::string& line) { return Contains(line, text); };
        // Looks through all errors, not just those still unexplained, so two expected texts may be
        // met by the same line. One text also excuses every line that holds it: "timeout" covers
        // both "a: timeout" and "b: timeout".
        if (std::ranges::none_of(record->errors, matches)) ADD_FAILURE() << "no error line holds: " << text;
        std::erase_if(unexpected, matches);
    }
    // The minimum lets the list only shrink: 8 lines become 5, while 2 stay 2 and are not padded
    // with empty ones.
    unexpected.resize(std::min(unexpected.size(), MOST_REPORTED));
    for (const std::string& line : unexpected) ADD_FAILURE() << "unexpected error line: " << line;
}

void LogWatch::ExpectError(std::string text) {
    record->expected.push_back(std::move(text));
}

// Counts lines of every level, and a line that holds the text twice counts once.
int LogWatch::Count(std::string_view text) const {
    const std::lock_guard lock(record->mutex);
    return static_cast<int>(
        std::ranges::count_if(record->lines, [&](const std::string& line) { return Contains(line, text); }));
}

EngineTest::EngineTest() {
    engine.emplace(Engine::Options{});
}

EngineTest::~EngineTest() = default;

void EngineTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) engine->RunFrame();
}

void EngineTest::RunSeconds(float seconds) {
    // Rounded, because a float division can land just below a whole number and cutting it off
    // would lose a frame.
    RunFrames(RoundToInt(seconds / Time::FIXED_STEP));
}

bool EngineTest::RunUntil(const std::function<bool()>& done, float seconds) {
    // The condition is asked before each frame and once more after the last, so it should have no
    // side effects. With no time at all it is still asked once.
    for (int frames = RoundToInt(seconds / Time::FIXED_STEP); frames > 0 && !done(); --frames) RunFrames();
    return done();
}

bool EngineTest::WaitUntil(const std::function<bool()>& done, float seconds) {
    using Clock = std::chrono::steady_clock;
    constexpr std::chrono::duration<float> PAUSE(0.005f);
    const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    // Each frame is as long as it took on the clock, as in the game, so that what waits on game time (a splash, a
    // retry) comes as soon on the clock on a slow or busy machine as on a quick one.
    for (auto last = Clock::now(); !done() && Clock::now() < deadline;) {
        const auto now = Clock::now();
        const float elapsed = std::chrono::duration<float>(now - last).count();
        last = now;
        // The first frame has next to no time behind it and is raised to 0.005 seconds, while a
        // long stall is cut to the longest step allowed.
        engine->RunFrame(std::clamp(elapsed, PAUSE.count(), Time::MAX_DELTA));
        std::this_thread::sleep_for(PAUSE);
    }
    return done();
}

testing::AssertionResult IsNear(Vector3 actual, Vector3 expected, float tolerance) {
    // A distance equal to the tolerance passes; one that is not a number fails the comparison and
    // is reported as not near.
    if (Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << testing::PrintToString(actual) << " is not within " << tolerance << " of "
                                       << testing::PrintToString(expected);
}

// GoogleTest finds `PrintTo` through the argument's namespace, so these overloads have to stay in
// that of the vectors.
void PrintTo(Vector2 v, std::ostream* out) {
    *out << Format("({}, {})", v.x, v.y);
}

void PrintTo(Vector3 v, std::ostream* out) {
    *out << Format("({}, {}, {})", v.x, v.y, v.z);
}

}  // namespace anvil
