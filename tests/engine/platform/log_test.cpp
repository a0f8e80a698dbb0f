/*
 * Checks the two guards on log output: LogExcerpt, which escapes and shortens text, and
 * LogThrottle, which holds back repeated lines and reports how many.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/log.h"

namespace anvil {
namespace {

TEST(LogExcerptTest, KeepsAShortPrintableTextAndCutsOrEscapesTheRest) {
    struct Case {
        std::string text;
        std::size_t limit;
        std::string expected;
    };
    // The length of 5 keeps the zero byte inside the text. A backslash is escaped too, so a
    // literal \x0a cannot be mistaken for an escaped newline.
    const std::vector<Case> cases = {
        {"score 3:4", 160, "score 3:4"},
        {"", 160, ""},
        {std::string("a\nb\0c", 5), 160, "a\\x0ab\\x00c"},
        {"back\\slash", 160, "back\\x5cslash"},
        {"\xe9\x93\x81", 160, "\\xe9\\x93\\x81"},
        {std::string(1000, '{'), 8, "{{{{{{{{... (1000 bytes)"},
    };
    for (const Case& c : cases) EXPECT_EQ(LogExcerpt(c.text, c.limit), c.expected) << c.text.size();
    // However a peer fills it, a line stays short.
    EXPECT_LE(LogExcerpt(std::string(1 << 20, '\x01')).size(), 160u + 32u);
}

TEST(LogThrottleTest, LetsAFewLinesASecondThroughAndCountsTheRestInTheNext) {
    std::vector<std::string> lines;
    const Log::Tap tap([&](LogLevel, std::string_view line) {
        // Other lines of the log are left out of the count.
        if (line.starts_with("push")) lines.emplace_back(line);
    });
    LogThrottle throttle(2);
    const auto start = LogThrottle::Clock::now();
    // Times are passed in, so the result does not depend on the machine's speed: all 1000 writes
    // fall within one millisecond.
    for (int i = 0; i < 1000; ++i) throttle.Write(LogLevel::Info, "push", start + std::chrono::microseconds(i));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(throttle.Suppressed(), 998u);

    throttle.Write(LogLevel::Info, "push", start + std::chrono::milliseconds(1500));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines.back(), "push (998 more like this held back)");
    // The second line of this period passes without a note, since the count was reported and reset
    // by the line before.
    throttle.Write(LogLevel::Info, "push", start + std::chrono::milliseconds(1600));
    EXPECT_EQ(lines.back(), "push");
}

}  // namespace
}  // namespace anvil
