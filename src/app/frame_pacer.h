#pragma once

#include <chrono>

namespace anvil {

/// Holds a loop to the clock.
class FramePacer {
public:
    /// Sleeps until the next frame of `period` seconds is due, and answers the seconds since the last call.
    /// A loop that has fallen behind goes on from now instead of hurrying to catch up.
    float WaitForNextFrame(float period);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point due = Clock::now();
    Clock::time_point lastFrame = due;
};

}  // namespace anvil
