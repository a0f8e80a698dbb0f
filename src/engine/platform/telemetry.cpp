/*
 * Writes analytics records as log lines, and on request installs a handler that prints a backtrace
 * when a fatal signal arrives. The handler writes straight to the standard error descriptor and
 * not through the log, whose mutex the crashed thread may be holding. It then raises the signal
 * again, so that the process still ends by it.
 */
#include "engine/platform/telemetry.h"

#include <execinfo.h>
#include <unistd.h>

#include <csignal>
#include <string_view>

#include "engine/platform/log.h"

namespace anvil {
namespace {

constexpr int MAX_FRAMES = 64;
constexpr int CRASH_SIGNALS[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

void OnCrash(int signal) {
    constexpr std::string_view HEADLINE = "Anvil Front crashed. Backtrace:\n";
    if (write(STDERR_FILENO, HEADLINE.data(), HEADLINE.size()) > 0) {
        void* frames[MAX_FRAMES];
        // This variant writes to the descriptor without calling malloc, whose heap may be damaged
        // by now.
        backtrace_symbols_fd(frames, backtrace(frames, MAX_FRAMES), STDERR_FILENO);
    }
    // `SA_RESETHAND` has already restored the default action. The signal is blocked while its
    // handler runs, so this one takes effect on return and ends the process.
    raise(signal);
}

}  // namespace

void Analytics::Start(const std::string& /*appKey*/, const std::string& channel) {
    Log::Info("analytics: started on channel {}", channel);
}

void Analytics::Event(const std::string& id) {
    Log::Info("analytics: event {}", id);
}

void Analytics::LabelledEvent(const std::string& id, const std::string& label) {
    Log::Info("analytics: event {} ({})", id, label);
}

void Analytics::SetUserLevel(int level) {
    Log::Info("analytics: user level {}", level);
}

void Analytics::StartLevel(const std::string& name) {
    Log::Info("analytics: level {} started", name);
}

void Analytics::FinishLevel(const std::string& name) {
    Log::Info("analytics: level {} finished", name);
}

void Analytics::FailLevel(const std::string& name) {
    Log::Info("analytics: level {} failed", name);
}

void Analytics::UseItem(const std::string& item, int count, double price) {
    Log::Info("analytics: {} x {} used at {}", count, item, price);
}

void CrashReporter::EnableExceptionHandler() {
    // The first backtrace loads a library, which a signal handler must not do.
    void* frame = nullptr;
    backtrace(&frame, 1);

    // A stack of its own lets the handler report a stack overflow too.
    stack_t stack{};
    // Asks first, so that an alternate stack set up by someone else stays in use. The setting
    // belongs to the calling thread alone; a crash on another thread runs on whatever stack that
    // one has.
    if (sigaltstack(nullptr, &stack) == 0 && (stack.ss_flags & SS_DISABLE)) {
        // Static because the memory must outlast this call.
        static char memory[1 << 16];
        stack = {.ss_sp = memory, .ss_flags = 0, .ss_size = sizeof memory};
        sigaltstack(&stack, nullptr);
    }

    struct sigaction action {};
    action.sa_handler = OnCrash;
    action.sa_flags = SA_ONSTACK | SA_RESETHAND;
    for (const int signal : CRASH_SIGNALS) {
        // A sanitizer or a fuzzer that is already listening writes the better report.
        struct sigaction earlier {};
        // Also makes a second call harmless: it finds `OnCrash` installed and leaves it.
        if (sigaction(signal, nullptr, &earlier) == 0 && earlier.sa_handler == SIG_DFL) {
            sigaction(signal, &action, nullptr);
        }
    }
}

}  // namespace anvil
