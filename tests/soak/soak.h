#pragma once

#include <nlohmann/json_fwd.hpp>

#include "drive/session.h"

namespace anvil {

// Long runs of the whole game, from the splash on. Each answers its figures, and throws `DriveError` at a fault.

/// Random input. Now and then it stops, to see that the screen that it has got to has a way out.
nlohmann::ordered_json PlayAtRandom(DriveSession& session, std::uint64_t seed, float minutes);

/// Battles in a row through the menu, on both maps, by day and by night. None may leave an object behind.
nlohmann::ordered_json PlayBattles(DriveSession& session, int count, int bots, float secondsEach);

}  // namespace anvil
