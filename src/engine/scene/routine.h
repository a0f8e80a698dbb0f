#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace anvil {

/// What a routine waits for: `co_await WaitSeconds(2);`.
struct Wait {
    enum class Kind { Seconds, RealSeconds, NextFrame, FixedStep, EndOfFrame, Condition };

    Kind kind = Kind::NextFrame;
    float seconds = 0;
    const std::function<bool()>* keepWaiting = nullptr;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> routine) const;
    void await_resume() const noexcept {}
};

/// Game time; at least until the next frame.
inline Wait WaitSeconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}
inline Wait WaitRealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}
inline Wait WaitNextFrame() {
    return {Wait::Kind::NextFrame};
}
inline Wait WaitFixedStep() {
    return {Wait::Kind::FixedStep};
}
inline Wait WaitEndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

/// Asks once a frame, from the next frame on, and waits while the answer is true.
///
/// Give it a name before awaiting it: g++ 12 destroys a capturing lambda twice when it is written inside `co_await`.
class WaitWhile {
public:
    explicit WaitWhile(std::function<bool()> keepWaiting) : keepWaiting(std::move(keepWaiting)) {}
    Wait operator co_await() const& { return {Wait::Kind::Condition, 0, &keepWaiting}; }
    Wait operator co_await() && = delete;

private:
    std::function<bool()> keepWaiting;
};

/// The result of a coroutine that a component runs over several frames (`Component::StartRoutine`). One routine can
/// await another, which then runs to its end in its place.
///
/// Arguments outlive the caller: take them by value, objects as a `Ref`, and don't make a capturing lambda a routine.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct ResumeCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) const noexcept {
                return self.promise().caller;
            }
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ResumeCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Routine() {
        if (handle) handle.destroy();
    }

    bool await_ready() const noexcept { return !handle; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const {
        handle.promise().caller = caller;
        return handle;
    }
    void await_resume() const {
        if (handle && handle.promise().failure) std::rethrow_exception(handle.promise().failure);
    }

private:
    friend class Scheduler;
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle(handle) {}

    std::coroutine_handle<promise_type> handle;
};

/// Names a started routine, for stopping it. The default one names none.
enum class RoutineId : unsigned { None };

}  // namespace anvil
