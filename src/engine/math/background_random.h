#pragma once

#include "engine/math/random.h"

namespace anvil {

/// The random source of whatever runs when a download or a connection ends, since that moment must not change a battle.
/// Seeded when the engine starts. Game thread only.
inline RandomStream& BackgroundRandom() {
    static RandomStream stream;
    return stream;
}

}  // namespace anvil
