#include "engine/platform/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>
#include <vector>

namespace anvil {
namespace {

struct LogState {
    LogState() { logger.set_pattern("%T.%e %l: %v"); }

    std::mutex mutex;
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
    std::erase(State().taps, this);
}

void Log::Write(LogLevel level, std::string_view line) {
    constexpr spdlog::level::level_enum LEVELS[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    if (level == LogLevel::Error) ++state.errors;
    state.logger.log(LEVELS[static_cast<int>(level)], spdlog::string_view_t(line.data(), line.size()));
    for (const Tap* tap : state.taps) tap->listener(level, line);
}

std::uint64_t Log::ErrorCount() {
    const std::lock_guard lock(State().mutex);
    return State().errors;
}

}  // namespace anvil
