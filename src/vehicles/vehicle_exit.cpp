#include <algorithm>
#include <array>
#include <limits>

#include "actors/actor.h"
#include "actors/actor_manager.h"
#include "engine/physics/physics.h"
#include "vehicles/seat.h"
#include "vehicles/vehicle.h"
#include "vehicles/water_level.h"

namespace anvil {
namespace {

/// As deep as the walkers' ground reaches into the water.
constexpr float WADING_DEPTH = 0.6f;
/// Between the hull's box and the spots round it: a little more than half a soldier's width, and a stride beyond.
constexpr float HULL_CLEARANCES[] = {0.6f, 1.6f};
constexpr int SPOTS_ALONG_A_SIDE = 4;
/// A standing soldier from the knees up, which leaves him room to stand on a slope.
constexpr Vector3 SOLDIER_HALF_EXTENTS{0.3f, 0.55f, 0.3f};
constexpr float SOLDIER_BOX_HEIGHT = 1;
constexpr float PERSONAL_SPACE = 0.6f;
/// The ground is looked for from this far above a spot, so that a spot inside a bank or beach comes out on top.
constexpr float GROUND_PROBE_RISE = 2;
constexpr float GROUND_PROBE_LENGTH = 30;
/// Higher above the water than this, a soldier does not step out into it but falls.
constexpr float HIGHEST_STEP_DOWN = 3;
constexpr LayerMask GROUND_MASK = MaskOf(0);
constexpr LayerMask BODY_MASK = MaskOf(0) | MaskOf(Vehicle::LAYER);

struct Spot {
    Vector3 feet;
    /// Of the water over the ground there; none on dry land or in a level without water.
    float depth = 0;
    bool clear = false;
};

bool IsClear(Vector3 feet, const Actor& leaver) {
    std::array<Collider*, 1> found{};
    if (Physics::OverlapBox(feet + Vector3::UP * SOLDIER_BOX_HEIGHT, SOLDIER_HALF_EXTENTS, Quaternion::IDENTITY,
                            BODY_MASK, found) > 0)
        return false;
    if (!ActorManager::instance) return true;
    const auto inTheWay = [&](const Actor* other) { return other != &leaver && !other->IsSeated(); };
    return std::ranges::none_of(ActorManager::AliveActorsInRange(feet, PERSONAL_SPACE), inTheWay);
}

Spot Survey(Vector3 point, const Actor& leaver) {
    Spot spot{point};
    const auto ground =
        Physics::Raycast({point + Vector3::UP * GROUND_PROBE_RISE, Vector3::DOWN}, GROUND_PROBE_LENGTH, GROUND_MASK);
    if (ground) {
        spot.feet.y = Max(point.y, ground->point.y);
        spot.depth = Max(0.0f, WaterLevel::InWater(ground->point) ? WaterLevel::Depth(ground->point) : 0);
    } else if (WaterLevel::InWater(point + Vector3::DOWN * GROUND_PROBE_LENGTH)) {
        spot.depth = std::numeric_limits<float>::infinity();
    }
    // One who jumps from a helicopter in flight falls wherever he gets out.
    if (-WaterLevel::Depth(spot.feet) > HIGHEST_STEP_DOWN) spot.depth = 0;
    spot.clear = IsClear(spot.feet, leaver);
    return spot;
}

}  // namespace

Vector3 Vehicle::ExitPosition(const Seat& seat, const Actor& leaver) const {
    const Vector3 own = seat.Object().TransformPoint(seat.exitOffset);
    const Spot first = Survey(own, leaver);
    // Where it will do, the seat's own exit is kept as authored, as in every vehicle on dry land.
    if (first.clear && first.depth <= WADING_DEPTH) return own;

    // Two rings round the hull, at the height of the seat's own exit: four spots along each side and one off each
    // end, so that a whole crew getting out at once finds room on the side toward the shore.
    const Vector3 ownLocal = Object().InverseTransformPoint(own);
    std::array<Vector3, 2 * (2 * SPOTS_ALONG_A_SIDE + 2)> ring{};
    auto next = ring.begin();
    for (const float clearance : HULL_CLEARANCES) {
        const float side = ramSize.x + clearance, end = ramSize.z + clearance;
        for (int i = 0; i < SPOTS_ALONG_A_SIDE; ++i) {
            const float z = ramOffset.z + ramSize.z * ((2 * static_cast<float>(i) + 1) / SPOTS_ALONG_A_SIDE - 1);
            *next++ = {ramOffset.x - side, ownLocal.y, z};
            *next++ = {ramOffset.x + side, ownLocal.y, z};
        }
        *next++ = {ramOffset.x, ownLocal.y, ramOffset.z + end};
        *next++ = {ramOffset.x, ownLocal.y, ramOffset.z - end};
    }
    std::ranges::stable_sort(ring, {}, [&](Vector3 local) { return (local - ownLocal).LengthSquared(); });

    Spot best = first;
    const auto better = [](const Spot& a, const Spot& b) { return a.clear != b.clear ? a.clear : a.depth < b.depth; };
    for (const Vector3 local : ring) {
        const Spot spot = Survey(Object().TransformPoint(local), leaver);
        if (spot.clear && spot.depth <= WADING_DEPTH) return spot.feet;
        if (better(spot, best)) best = spot;
    }
    return best.feet;
}

}  // namespace anvil
