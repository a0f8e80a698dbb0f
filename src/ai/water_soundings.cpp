/*
 * Judges the water round a boat from depths and neighbouring boats at a handful of points, without
 * planning a path. `WaterSoundings` holds the geometry: it works out where to sound, asks its
 * `Waters` and compares the answers with the limits in `settings`. `BattleWaters` answers those
 * questions from the water level, the actor manager's vehicles and `PathfindingManager`.
 */
#include "ai/water_soundings.h"

#include <algorithm>

#include "actors/actor_manager.h"
#include "ai/pathfinding_manager.h"
#include "engine/core.h"
#include "foundation/geometry.h"
#include "foundation/kind.h"
#include "vehicles/boat.h"
#include "vehicles/water_level.h"

namespace anvil {

float WaterSoundings::FeelerReach(float speed) const {
    return Clamp(speed * settings.feelerTime, settings.feelerMin, settings.feelerMax);
}

bool WaterSoundings::OpenBetween(Vector3 from, Vector3 to, float least) const {
    // The start is not sounded, but the end is. At a spacing of 5, a way of 12 gets three
    // soundings, 4 apart; a way long enough to meet the cap gets wider gaps instead of more
    // soundings. Two points at the same spot on the level need none and count as open.
    const int soundings =
        Min(settings.maxOpenWaterSoundings,
            CeilToInt(Distance(Extensions::ToGround(from), Extensions::ToGround(to)) / settings.openWaterSpacing));
    for (int i = 1; i <= soundings; ++i)
        if (Depth(Lerp(from, to, static_cast<float>(i) / static_cast<float>(soundings))) < least) return false;
    return true;
}

WaterSoundings::Course WaterSoundings::FeelAhead(Vector3 position, Vector3 wanted, float reach, float depth) const {
    // Deep water, or deeper than where the boat lies already, as when she leaves a mooring in the shallows.
    const float least = Min(settings.safeDepth, depth + settings.deepening);
    const auto opens = [&](Vector3 heading, float distance) {
        const Vector3 far = position + heading * distance, near = position + heading * (distance / 2);
        return Depth(far) >= least && Depth(near) >= least && !BoatAt(far) && !BoatAt(near);
    };
    Course course{.heading = wanted};
    // All angles are tried at the full reach before any at half, so a wide turn into open water
    // beats a short way straight ahead. With a reach of 20, the first round sounds at 20 and 10,
    // the second at 10 and 5. The first angle that opens wins, so `feelerAngles` must run from the
    // smallest turn to the largest.
    for (const float distance : {reach, reach / 2}) {
        for (const float angle : settings.feelerAngles) {
            const Vector3 heading = Quaternion::Euler(0, angle, 0) * wanted;
            if (!opens(heading, distance)) continue;
            course.heading = heading;
            course.open = distance == reach ? INFINITE : distance;
            break;
        }
        if (course.open > 0) break;
    }
    // Nothing opened, so only depth decides here and other boats are left out. `open` stays 0,
    // which tells the caller that the heading is merely the best of a bad lot.
    if (course.open == 0) {
        float deepest = -INFINITE;
        for (const float angle : settings.feelerAngles) {
            const Vector3 heading = Quaternion::Euler(0, angle, 0) * wanted;
            if (const float found = Depth(position + heading * (reach / 2)); found > deepest)
                std::tie(deepest, course.heading) = std::pair(found, heading);
        }
    }
    const Vector3 side = Cross(Vector3::UP, course.heading) * settings.narrowsReach;
    // Measured against `safeDepth` and not `least`, so a boat creeping out of a shallow mooring
    // counts as in narrows.
    course.narrow = Depth(position + side) < settings.safeDepth || Depth(position - side) < settings.safeDepth;
    return course;
}

bool WaterSoundings::BoatAcrossTheBow(Vector3 position, Vector3 forward) const {
    return BoatAt(position + Extensions::ToGround(forward).Normalized() * settings.berth);
}

std::optional<Vector3> WaterSoundings::FreeBerthBeside(Vector3 landing, Vector3 approach) const {
    const Vector3 along = Cross(Vector3::UP, approach).Normalized() * settings.berthStep;
    for (int step = 1; step <= settings.berthsASide; ++step) {
        for (const float side : {1.0f, -1.0f}) {
            // Starts one step back from the shore, level with the berth to be tried, since
            // `ShallowsToward` has to begin on the water. From there it may run two steps in, so
            // at most one step past the line of the landing.
            const Vector3 offshore = landing - approach.Normalized() * settings.berthStep + along * (side * step);
            if (Depth(offshore) < settings.safeDepth) continue;
            const Vector3 berth =
                waters.ShallowsToward(offshore, offshore + approach.Normalized() * (2 * settings.berthStep));
            if (!BoatAt(berth) && waters.IsLanding(berth)) return berth;
        }
    }
    return std::nullopt;
}

float BattleWaters::Depth(Vector3 point) const {
    return WaterLevel::Sound(point).depth;
}

bool BattleWaters::BoatWithin(Vector3 point, float radius) const {
    if (!ActorManager::instance) return false;
    return std::ranges::any_of(ActorManager::instance->vehicles, [&](const Ref<Vehicle>& other) {
        // The boat herself is left out, or she would block her own soundings close by.
        return other && other.Get() != &own && Is<Boat>(*other) &&
               Distance(Extensions::ToGround(other->Object().Position()), Extensions::ToGround(point)) < radius;
    });
}

Vector3 BattleWaters::ShallowsToward(Vector3 edge, Vector3 point) const {
    return PathfindingManager::ShallowsToward(edge, point);
}

bool BattleWaters::IsLanding(Vector3 point) const {
    return PathfindingManager::IsLanding(point);
}

}  // namespace anvil
