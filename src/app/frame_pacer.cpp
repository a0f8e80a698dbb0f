/*
 * Paces a loop by counting each due time from the one before, so small delays in waking do not add
 * up.
 */
#include "app/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace anvil {

float FramePacer::WaitForNextFrame(float period) {
    using Seconds = std::chrono::duration<float>;
    due = std::max(due + std::chrono::duration_cast<Clock::duration>(Seconds(period)), Clock::now());
    std::this_thread::sleep_until(due);
    return Seconds(due - std::exchange(lastFrame, due)).count();
}

}  // namespace anvil
