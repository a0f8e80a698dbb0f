#pragma once

#include <chrono>

#include "foundation/pacing.h"

namespace anvil {

/// While it lives, the pacing clock stands still until the test moves it on. What the game gives a peer time for (a
/// gateway's answer, a room's join) then runs out only when the test says so, never because frames ran ahead of a
/// stand-in server on a busy machine.
class HeldClock {
public:
    HeldClock() {
        PacingClock::Set([this] { return now; });
    }
    ~HeldClock() { PacingClock::ResetStatics(); }
    HeldClock(const HeldClock&) = delete;
    HeldClock& operator=(const HeldClock&) = delete;

    void Advance(std::chrono::duration<double> by) {
        now += std::chrono::duration_cast<PacingClock::Clock::duration>(by);
    }

private:
    PacingClock::Clock::time_point now = PacingClock::Clock::now();
};

}  // namespace anvil
