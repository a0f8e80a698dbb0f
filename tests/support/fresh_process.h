#pragma once

#include "foundation/memory_pool.h"
#include "foundation/pacing.h"
#include "foundation/scene_object_pool.h"
#include "support/engine/fresh_process.h"

namespace anvil {

/// The foundation's share of a new process: no spare arrays or objects, and the steady clock.
inline void ResetFoundationState() {
    MemoryPool::ResetStatics();
    PacingClock::ResetStatics();
    SceneObjectPool::ResetStatics();
}

/// Everything that a game test program keeps from one test to the next: the engine's and the foundation's state, and
/// the game's switches, counters and once-per-process flags.
void ResetGameState();

}  // namespace anvil
