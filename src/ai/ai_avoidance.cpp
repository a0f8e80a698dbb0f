/*
 * Bends a walking or driving path round vehicles that stand in its way. AvoidNearestVehicle picks
 * one vehicle near the current leg, and AvoidVehicle finds where the path comes clear of it.
 * FindWaysRound then lists the footprint corners to pass on either side, and the first way that
 * RayPathClear accepts replaces the blocked waypoints. If none passes, the path stays as it was.
 */
#include <algorithm>

#include "actors/actor.h"
#include "actors/actor_manager.h"
#include "ai/ai_actor_controller.h"
#include "engine/core.h"
#include "engine/physics/physics.h"
#include "foundation/geometry.h"
#include "vehicles/vehicle.h"

namespace anvil {
namespace {

/// How much of the way back to the path is checked with a detour.
constexpr float REJOIN_CHECK_LENGTH = 5;
// Measured from the lifted points of a detour, so the ground may lie up to 2.5 below the path
// itself.
constexpr float GROUND_CHECK_DEPTH = 3;
/// Path points lie on the ground, or a little under it where it bulges. The checks run at this height above them.
constexpr Vector3 CHECK_LIFT{0, 0.5f, 0};

/// The corners of a vehicle's footprint, in the order of passing them on either way round.
struct WaysRound {
    // Either list may be empty, when no corner lies between the two bearings on that side.
    std::vector<Vector3> shortWay;
    std::vector<Vector3> longWay;
};

WaysRound FindWaysRound(const Vehicle& vehicle, Vector3 origin, Vector3 rejoin, float margin) {
    const SceneObject& body = vehicle.Object();
    const Vector3 centre = body.Position();
    // avoidanceSize is applied from the centre outward, x to the side and y lengthwise. The margin
    // pushes the corners out further, to leave room for the vehicle that will follow the path.
    const Vector3 ahead = body.Forward() * (vehicle.avoidanceSize.y + margin);
    const Vector3 aside = body.Right() * (vehicle.avoidanceSize.x + margin);
    const auto angleOf = [&](Vector3 point) {
        return SMath::V2D::RadiansFromTo(SMath::BearingRadian(origin - centre), SMath::BearingRadian(point - centre));
    };
    std::vector<Vector3> corners = {centre + ahead + aside, centre + ahead - aside, centre - ahead - aside,
                                    centre - ahead + aside};
    // Corners are ordered by their turn about the centre, starting from the bearing of origin.
    // With corners at 45, 135, 225 and 315 degrees and the rejoin point at 100, one way is 45 and
    // the other is 315, 225, 135. As 100 is less than half a turn, the first is the short way.
    std::ranges::sort(corners, {}, angleOf);

    const float rejoinAngle = angleOf(rejoin);
    const auto firstBeyond =
        std::ranges::find_if(corners, [&](Vector3 corner) { return angleOf(corner) >= rejoinAngle; });
    std::vector<Vector3> anticlockwise(corners.begin(), firstBeyond);
    std::vector<Vector3> clockwise(corners.rbegin(), std::make_reverse_iterator(firstBeyond));
    if (rejoinAngle < PI) return {std::move(anticlockwise), std::move(clockwise)};
    return {std::move(clockwise), std::move(anticlockwise)};
}

bool IsDetourClear(Vector3 origin, const std::vector<Vector3>& detour, Vector3 closing) {
    std::vector<Vector3> points = {origin};
    points.insert(points.end(), detour.begin(), detour.end());
    points.push_back(closing);
    for (Vector3& point : points) point += CHECK_LIFT;
    return AiActorController::RayPathClear(points, AiConstants::GROUND_LAYER_MASK);
}

}  // namespace

void AiActorController::AvoidNearestVehicle(Vector3 origin, Vector3 next) {
    // Without a target vehicle the leg is tested as a bare line.
    const float lineRadius = targetVehicle ? targetVehicle->pathingRadius : 0;
    Vehicle* nearest = nullptr;
    float nearestDistance = INFINITE;
    for (Vehicle* vehicle : ActorManager::instance->vehicles) {
        // The vehicle to be boarded or driven is no obstacle, and one already in avoidedVehicles
        // is not handled twice.
        if (!vehicle || vehicle == targetVehicle || std::ranges::count(avoidedVehicles, vehicle, &Ref<Vehicle>::Get))
            continue;
        if (!vehicle->ShouldBeAvoided() || !vehicle->CoarseLineOverlap(origin, next, lineRadius)) continue;
        const float distance = Distance(vehicle->Object().Position(), actor->Position());
        if (distance >= nearestDistance) continue;
        nearestDistance = distance;
        nearest = vehicle;
    }
    if (!nearest) return;
    AvoidVehicle(*nearest, origin, lineRadius);
    // Recorded even when no detour was clear, so a later call can turn to the next vehicle.
    avoidedVehicles.emplace_back(nearest);
}

void AiActorController::AvoidVehicle(const Vehicle& vehicle, Vector3 origin, float pathingRadius) {
    std::vector<Vector3>& points = path->vectorPath;
    // The path must exist and waypoint must be a valid position in it. Waypoints already passed
    // are left alone.
    const auto current = points.begin() + waypoint;
    const auto rejoin = std::find_if(current, points.end(),
                                     [&](Vector3 point) { return !vehicle.IsCoarseOverlapping(point, pathingRadius); });
    // The rest of the path ends within the vehicle's bounds, so there is nowhere to come back to
    // it.
    if (rejoin == points.end()) return;

    const auto closingAfter = [&](const std::vector<Vector3>& detour) {
        // Only the start of the way back is checked: with the rejoin point 12 from the last corner
        // the check stops after 5, and with it 3 away it covers all 3.
        return MoveTowards(detour.empty() ? origin : detour.back(), *rejoin, REJOIN_CHECK_LENGTH);
    };
    const auto take = [&](const std::vector<Vector3>& detour, Vector3 closing) {
        if (!IsDetourClear(origin, detour, closing)) return false;
        // The index waypoint does not change and now names the first corner of the detour, or the
        // rejoin point if there are no corners. The edit may invalidate current and rejoin, so
        // nothing may use them after a success.
        points.insert(points.erase(current, rejoin), detour.begin(), detour.end());
        return true;
    };

    const WaysRound ways = FindWaysRound(vehicle, origin, *rejoin, pathingRadius);
    if (take(ways.shortWay, closingAfter(ways.shortWay))) return;
    if (!ways.longWay.empty()) {
        std::vector<Vector3> oneCornerMore = ways.shortWay;
        // The last corner of the long way is the one just past the rejoin point. In the example of
        // 45 against 315, 225, 135, this tries 45 and then 135.
        oneCornerMore.push_back(ways.longWay.back());
        if (take(oneCornerMore, closingAfter(ways.shortWay))) return;
    }
    take(ways.longWay, closingAfter(ways.longWay));
}

bool AiActorController::RayPathClear(const std::vector<Vector3>& points, int mask) {
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (Physics::Linecast(points[i - 1], points[i], mask)) return false;
        // Ground is sought under the start of each leg, not under the final point. Fewer than two
        // points make no leg and count as clear.
        if (!Physics::Raycast({points[i - 1], Vector3::DOWN}, GROUND_CHECK_DEPTH, mask)) return false;
    }
    return true;
}

}  // namespace anvil
