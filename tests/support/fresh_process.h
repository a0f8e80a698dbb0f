#pragma once

#include "foundation/global_cache.h"
#include "foundation/memory_pool.h"
#include "foundation/pacing.h"
#include "foundation/scene_object_pool.h"
#include "foundation/services/graph_style.h"
#include "foundation/services/service.h"
#include "foundation/storage/byte_storage.h"
#include "foundation/utils.h"
#include "support/engine/fresh_process.h"

namespace anvil {

/// The foundation's share of a new process: no spare arrays or objects, the steady clock, no server time, the services'
/// numbering, layout and styles.
inline void ResetFoundationState() {
    MemoryPool::ResetStatics();
    PacingClock::ResetStatics();
    Utils::ResetStatics();
    SceneObjectPool::ResetStatics();
    GlobalCache::ResetStatics();
    Tessary::Framework::C0::ResetStatics();
    Tessary::Framework::GraphStyle::ResetStatics();
    Tessary::Service::ByteStorage::ByteStorageInstaller::ResetStatics();
}

/// Everything that a game test program keeps from one test to the next: the engine's and the foundation's state, and
/// the game's switches, counters and once-per-process flags.
void ResetGameState();

}  // namespace anvil
