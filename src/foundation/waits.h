#pragma once

#include <atomic>
#include <functional>
#include <thread>

#include "engine/scene/routine.h"

namespace anvil {

/// Something a routine can wait on, asked once a frame. Give it a name, then `co_await` it.
class UserTypeWait {
public:
    UserTypeWait() = default;
    virtual ~UserTypeWait() = default;
    UserTypeWait(const UserTypeWait&) = delete;
    UserTypeWait& operator=(const UserTypeWait&) = delete;

    /// True while the routine has to go on waiting.
    virtual bool Loop() { return false; }

    Wait operator co_await() const& { return step.operator co_await(); }
    Wait operator co_await() && = delete;

private:
    WaitWhile step{[this] { return Loop(); }};
};

using BoolFuncVoid = std::function<bool()>;

/// Waits while the predicate answers true.
class WaitForLambada : public UserTypeWait {
public:
    explicit WaitForLambada(BoolFuncVoid cb) : cb(std::move(cb)) {}
    bool Loop() override { return cb && cb(); }

private:
    BoolFuncVoid cb;
};

/// Starts the job on a thread of its own, and waits until it has returned or thrown. The job must not touch game
/// objects. Destroying the wait before then blocks until the job is over.
class WaitForThreadJob : public UserTypeWait {
public:
    explicit WaitForThreadJob(std::function<void()> job);
    bool Loop() override { return !isDone; }

private:
    std::atomic<bool> isDone = false;
    std::jthread thread;
};

}  // namespace anvil
