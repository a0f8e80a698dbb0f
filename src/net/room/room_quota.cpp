/*
 * Decides whether one more thing of a kind may be built, and keeps the tallies behind the answer.
 * Allows only asks: the caller must call Count after each build, or the bounds never fill.
 */
#include "net/room/room_quota.h"

#include <algorithm>

#include "engine/platform/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace anvil {

bool RoomQuota::Allows(LogThrottle& complaints) {
    // The frame's tally starts again at the first question of a new frame, not at its beginning.
    if (frame != Time::FrameCount()) {
        frame = Time::FrameCount();
        inFrame = 0;
    }
    while (!lastSecond.empty() && Time::PreciseReal() - lastSecond.front() >= 1) lastSecond.pop_front();
    // The dead are swept only when they might matter.
    if (std::ssize(built) >= bounds.atOnce) std::erase_if(built, [](const Ref<SceneObject>& entry) { return !entry; });

    const bool allowed =
        std::ssize(built) < bounds.atOnce && inFrame < bounds.perFrame && std::ssize(lastSecond) < bounds.perSecond;
    if (!allowed) complaints.Warning("The room server asks for more {} than any battle has; refused", what);
    return allowed;
}

void RoomQuota::Count(SceneObject& object) {
    // An object draws on the frame's and the second's bounds as well.
    Count();
    built.emplace_back(&object);
}

void RoomQuota::Count() {
    ++inFrame;
    if (bounds.perSecond != UNBOUNDED) lastSecond.push_back(Time::PreciseReal());
}

const std::vector<Ref<SceneObject>>& RoomQuota::Built() {
    std::erase_if(built, [](const Ref<SceneObject>& entry) { return !entry; });
    return built;
}

}  // namespace anvil
