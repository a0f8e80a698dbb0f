#pragma once

#include <deque>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/scene/ref.h"

namespace anvil {

class LogThrottle;
class SceneObject;

/// How much of one kind a room can have this client build: at most so many at once, so many in one frame and so many
/// in any second of real time. Each bound lies well above what the largest battle needs, so a room that reaches one
/// is broken or hostile; what it asks beyond is refused, and said a few times a second at most. Game thread only.
class RoomQuota {
public:
    static constexpr int UNBOUNDED = std::numeric_limits<int>::max();

    struct Bounds {
        int atOnce = UNBOUNDED;
        int perFrame = UNBOUNDED;
        int perSecond = UNBOUNDED;
    };

    /// `what` names the kind in the warning, and lives as long as the program.
    RoomQuota(std::string_view what, Bounds bounds) : what(what), bounds(bounds) {}

    /// Whether one more may be built now. A refusal goes to `complaints`.
    bool Allows(LogThrottle& complaints);
    /// Counts one built now; an object counts at once for as long as it exists.
    void Count(SceneObject& built);
    void Count();
    /// What has been built that still exists, oldest first.
    const std::vector<Ref<SceneObject>>& Built();

private:
    const std::string_view what;
    const Bounds bounds;
    std::vector<Ref<SceneObject>> built;
    int frame = -1;
    int inFrame = 0;
    /// When each of those counted in the last second was built, oldest first; only with a bound per second.
    std::deque<double> lastSecond;
};

/// What a room can have the client build, from the largest battle that the maps and the messages allow.
namespace RoomBounds {

/// A map uploads at most 29 vehicle spawners, and the server orders them all in one message. Each keeps one vehicle
/// in service and perhaps a wreck that still burns.
inline constexpr RoomQuota::Bounds VEHICLES{.atOnce = 64, .perFrame = 32};
/// Room ids stay below 64, or the waiting keys of two members' throws would meet. A join lists them all at once.
inline constexpr RoomQuota::Bounds SOLDIERS{.atOnce = 64, .perFrame = 64};
/// Packs and grenades thrown by others. A member carries at most three grenades, two medic bags and an ammunition
/// bag; were all 63 members to throw all of them at once, 378 would lie there (a bag 30 s, a grenade 13 s). Each
/// throw is echoed in a message of its own.
inline constexpr RoomQuota::Bounds FIELD_ITEMS{.atOnce = 512, .perFrame = 64};
/// The fastest mounted gun fires 11 rounds a second; 29 vehicles firing together give 320. A shot flies for two
/// seconds at most, so no more than three times as many are ever in flight.
inline constexpr RoomQuota::Bounds REPLAYED_SHOTS{.perFrame = 64, .perSecond = 512};

}  // namespace RoomBounds
}  // namespace anvil
