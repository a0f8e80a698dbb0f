#pragma once

#include <chrono>
#include <functional>
#include <utility>

namespace anvil {

/// The clock by which the game thread paces what other threads hand it: how much of a backlog a frame takes on, and
/// how long a peer may take to answer. It is the steady clock unless a test has set another, so that a test of that
/// pacing does not depend on how fast or busy the machine is. Game thread only.
class PacingClock {
public:
    using Clock = std::chrono::steady_clock;

    static Clock::time_point Now() { return source ? source() : Clock::now(); }
    static void Set(std::function<Clock::time_point()> now) { source = std::move(now); }
    /// Back to the steady clock.
    static void ResetStatics() { source = nullptr; }

private:
    static inline std::function<Clock::time_point()> source;
};

/// One frame's share of a queue of work. The first `floor` items start whatever they take, so that a burst that came
/// in one frame is done in the next even on a busy machine; after them, items start only while `time` has not passed
/// since the share began; and never more than `most`.
class FrameShare {
public:
    struct Limits {
        int floor;
        int most;
        std::chrono::microseconds time;
    };

    explicit FrameShare(const Limits& limits) : limits(limits), start(PacingClock::Now()) {}

    /// Whether another item may start, when `started` have.
    bool HasRoom(int started) const {
        if (started >= limits.most) return false;
        return started < limits.floor || PacingClock::Now() - start < limits.time;
    }

private:
    Limits limits;
    PacingClock::Clock::time_point start;
};

}  // namespace anvil
