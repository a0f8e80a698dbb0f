#pragma once

#include <optional>

#include "engine/math/vector.h"

namespace anvil {

/// The place of each graph in a battle scene's `NavigationHost`.
inline constexpr int INFANTRY_GRAPH = 0;
inline constexpr int BOAT_GRAPH = 1;
inline constexpr int CAR_GRAPH = 2;

/// What a soldier on foot can walk or wade up to, measured from his middle where he stands on the walkers' graph of
/// the active battle: the one measure by which bots board and land and by which the player reaches a vehicle. The
/// vehicles and the bots share it, so it lies beneath both.
struct OnFoot {
    /// Within this of a seat's doorway, a soldier gets in.
    static constexpr float MAX_ENTER_SEAT_DISTANCE = 4;
    /// Farther than this from a vehicle, nobody on foot is sent to it or awaited by it.
    static constexpr float MAX_VEHICLE_DISTANCE = 150;
    /// The middle of a standing soldier, above his feet.
    static constexpr float MIDDLE_HEIGHT = 1;

    /// The middle of a soldier who stands on the walkers' ground nearest the point; none in a scene without it.
    static std::optional<Vector3> StandingMiddle(Vector3 point);
    /// Whether a soldier can come within `reach` of the point.
    static bool WithinReach(Vector3 point, float reach);
};

}  // namespace anvil
