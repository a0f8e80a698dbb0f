#pragma once

#include <atomic>
#include <chrono>

#include "foundation/pacing.h"

namespace anvil {

/// While it lives, the pacing clock stands still until the test moves it on. What the game gives a peer time for (a
/// gateway's answer, a room's join) then runs out only when the test says so, never because frames ran ahead of a
/// stand-in server on a busy machine. A stand-in may keep to the same clock on its own thread.
class HeldClock {
public:
    using Clock = PacingClock::Clock;

    HeldClock() {
        PacingClock::Set([this] { return Now(); });
    }
    ~HeldClock() { PacingClock::ResetStatics(); }
    HeldClock(const HeldClock&) = delete;
    HeldClock& operator=(const HeldClock&) = delete;

    /// Any thread.
    Clock::time_point Now() const { return Clock::time_point(Clock::duration(ticks.load())); }

    void Advance(std::chrono::duration<double> by) { ticks += std::chrono::duration_cast<Clock::duration>(by).count(); }

private:
    std::atomic<Clock::rep> ticks = Clock::now().time_since_epoch().count();
};

}  // namespace anvil
