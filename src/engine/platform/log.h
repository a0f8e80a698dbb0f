#pragma once

#include <fmt/core.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

namespace anvil {

/// `Format("{} of {}", 3, 4)`.
template <class... Args>
std::string Format(fmt::format_string<Args...> pattern, const Args&... args) {
    return fmt::vformat(pattern, fmt::make_format_args(args...));
}

enum class LogLevel { Info, Warning, Error };

/// The engine log, written to standard error. Safe on any thread.
class Log {
public:
    using Listener = std::function<void(LogLevel, std::string_view line)>;

    /// Hears every line for as long as it lives: on the thread that logs it, one line at a time. It must not log.
    class Tap {
    public:
        explicit Tap(Listener listener);
        ~Tap();
        Tap(const Tap&) = delete;
        Tap& operator=(const Tap&) = delete;

    private:
        friend class Log;
        Listener listener;
    };

    static void Write(LogLevel level, std::string_view line);

    static void Info(std::string_view line) { Write(LogLevel::Info, line); }
    static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
    static void Error(std::string_view line) { Write(LogLevel::Error, line); }

    template <class First, class... Rest>
    static void Info(fmt::format_string<First, Rest...> pattern, const First& first, const Rest&... rest) {
        Info(fmt::vformat(pattern, fmt::make_format_args(first, rest...)));
    }
    template <class First, class... Rest>
    static void Warning(fmt::format_string<First, Rest...> pattern, const First& first, const Rest&... rest) {
        Warning(fmt::vformat(pattern, fmt::make_format_args(first, rest...)));
    }
    template <class First, class... Rest>
    static void Error(fmt::format_string<First, Rest...> pattern, const First& first, const Rest&... rest) {
        Error(fmt::vformat(pattern, fmt::make_format_args(first, rest...)));
    }

    /// How many error lines this process has logged.
    static std::uint64_t ErrorCount();
};

/// What a peer sent, fit to stand in a log line: at most `limit` bytes of it, with control and non-ASCII bytes
/// written as `\xHH`, and the full length noted where it was cut. A server's text never reaches the log otherwise.
std::string LogExcerpt(std::string_view text, std::size_t limit = 160);

/// Lets a line that a peer can repeat at will through at most `perSecond` times a second. The first line after a
/// quiet spell says how many were held back, so a flood costs a line a second or so, not one a message. Any thread.
class LogThrottle {
public:
    using Clock = std::chrono::steady_clock;

    explicit LogThrottle(int perSecond = 4) : perSecond(perSecond) {}

    void Write(LogLevel level, std::string_view line) { Write(level, line, Clock::now()); }
    void Write(LogLevel level, std::string_view line, Clock::time_point now);

    void Info(std::string_view line) { Write(LogLevel::Info, line); }
    void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
    void Error(std::string_view line) { Write(LogLevel::Error, line); }

    template <class First, class... Rest>
    void Info(fmt::format_string<First, Rest...> pattern, const First& first, const Rest&... rest) {
        Info(fmt::vformat(pattern, fmt::make_format_args(first, rest...)));
    }
    template <class First, class... Rest>
    void Warning(fmt::format_string<First, Rest...> pattern, const First& first, const Rest&... rest) {
        Warning(fmt::vformat(pattern, fmt::make_format_args(first, rest...)));
    }
    template <class First, class... Rest>
    void Error(fmt::format_string<First, Rest...> pattern, const First& first, const Rest&... rest) {
        Error(fmt::vformat(pattern, fmt::make_format_args(first, rest...)));
    }

    /// How many lines it has held back since it was made.
    std::uint64_t Suppressed() const;
    /// As when it was made.
    void Reset();

private:
    const int perSecond;
    mutable std::mutex mutex;
    Clock::time_point windowStart{};
    int inWindow = 0;
    std::uint64_t heldBack = 0;
    std::uint64_t heldBackTotal = 0;
};

}  // namespace anvil
