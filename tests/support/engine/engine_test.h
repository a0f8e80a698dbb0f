#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/math/vector.h"
#include "engine/platform/log.h"

namespace anvil {

/// Records the log for as long as it lives, and fails the test at its end for every error line that was not expected.
class LogWatch {
public:
    LogWatch();
    ~LogWatch();

    /// Error lines that contain `text` are allowed, before or after this call, and there must be at least one.
    void ExpectError(std::string text);
    /// How many lines of any level have contained `text`.
    int Count(std::string_view text) const;

private:
    struct Record;
    std::unique_ptr<Record> record;
    Log::Tap tap;
};

/// A running engine with an empty scene, no window and no content.
///
/// The process-wide state has been put back before the test begins (`support/engine/fresh_process.h`), whether the
/// test has a process of its own, as under ctest, or shares it with the rest of its program.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    /// Runs frames until `done` holds, for at most `seconds` of frame time, and answers whether it did.
    bool RunUntil(const std::function<bool()>& done, float seconds);
    /// The same, but sleeps between frames, gives each frame the time it took on the clock and counts seconds on the
    /// clock: for what other threads and sockets do.
    bool WaitUntil(const std::function<bool()>& done, float seconds = 20);

    void ExpectError(std::string text) { log.ExpectError(std::move(text)); }

    LogWatch log;
    std::optional<Engine> engine;
};

/// `EXPECT_TRUE(IsNear(object.Position(), {0, 1, 0}))`.
testing::AssertionResult IsNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f);

void PrintTo(Vector2 v, std::ostream* out);
void PrintTo(Vector3 v, std::ostream* out);

}  // namespace anvil
