/*
 * Writes log lines to standard error and passes each to the registered taps, all under the one
 * mutex of a shared state built on first use. A throttle can stand in front: it counts lines in
 * windows of at least a second and passes on only the first few of each. A helper turns foreign
 * bytes into printable text of bounded length.
 */
#include "engine/platform/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace anvil {
namespace {

struct LogState {
    LogState() { logger.set_pattern("%T.%e %l: %v"); }

    std::mutex mutex;
    // The sink is spdlog's single-threaded kind and does no locking of its own, so it relies on
    // `mutex`.
    spdlog::logger logger{"game", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    std::vector<Log::Tap*> taps;
    std::uint64_t errors = 0;
};

LogState& State() {
    // Never destroyed: destructors of other statics may still log.
    static auto* state = new LogState;
    return *state;
}

}  // namespace

Log::Tap::Tap(Listener listener) : listener(std::move(listener)) {
    const std::lock_guard lock(State().mutex);
    State().taps.push_back(this);
}

Log::Tap::~Tap() {
    const std::lock_guard lock(State().mutex);
    // Waits for a `Write` in progress, so the listener is not called once this has returned.
    std::erase(State().taps, this);
}

void Log::Write(LogLevel level, std::string_view line) {
    // Indexed by `LogLevel`, so the order must follow that enum.
    constexpr spdlog::level::level_enum LEVELS[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    if (level == LogLevel::Error) ++state.errors;
    state.logger.log(LEVELS[static_cast<int>(level)], spdlog::string_view_t(line.data(), line.size()));
    // Runs under the lock, which is not recursive: a listener that logs, or makes or destroys a
    // tap, would deadlock.
    for (const Tap* tap : state.taps) tap->listener(level, line);
}

std::uint64_t Log::ErrorCount() {
    const std::lock_guard lock(State().mutex);
    return State().errors;
}

std::string LogExcerpt(std::string_view text, std::size_t limit) {
    std::string out;
    out.reserve(std::min(text.size(), limit) + 24);
    std::size_t taken = 0;
    // `limit` is held against the escaped output, and the last escape may pass it by three: with
    // limit 4, "abc" and a newline give the seven characters `abc\x0a`.
    for (; taken < text.size() && out.size() < limit; ++taken) {
        const auto byte = static_cast<unsigned char>(text[taken]);
        // The backslash is escaped too, so that a literal `\x0a` in the text cannot pass for an
        // escaped newline.
        if (byte >= 0x20 && byte < 0x7f && byte != '\\') {
            out.push_back(static_cast<char>(byte));
        } else {
            out += fmt::format("\\x{:02x}", byte);
        }
    }
    if (taken < text.size()) out += fmt::format("... ({} bytes)", text.size());
    return out;
}

void LogThrottle::Write(LogLevel level, std::string_view line, Clock::time_point now) {
    std::uint64_t summary = 0;
    {
        const std::lock_guard lock(mutex);
        if (now - windowStart >= std::chrono::seconds(1)) {
            windowStart = now;
            inWindow = 0;
        }
        if (inWindow >= perSecond) {
            ++heldBack;
            ++heldBackTotal;
            return;
        }
        ++inWindow;
        // Taken under the lock, so one thread alone reports the count. With `perSecond` 4, ten
        // lines in one window pass four and hold back six, and the next window's first line
        // carries the 6.
        summary = std::exchange(heldBack, 0);
    }
    if (summary == 0) return Log::Write(level, line);
    Log::Write(level, fmt::format("{} ({} more like this held back)", line, summary));
}

std::uint64_t LogThrottle::Suppressed() const {
    const std::lock_guard lock(mutex);
    return heldBackTotal;
}

void LogThrottle::Reset() {
    const std::lock_guard lock(mutex);
    windowStart = {};
    inWindow = 0;
    heldBack = heldBackTotal = 0;
}

}  // namespace anvil
