#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <functional>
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

}  // namespace anvil
