#include <algorithm>
#include <array>

#include "actors/actor.h"
#include "actors/actor_manager.h"
#include "engine/physics/physics.h"
#include "vehicles/seat.h"
#include "vehicles/vehicle.h"
#include "vehicles/water_level.h"

namespace anvil {
namespace {

/// Between the hull's box and the spots round it: a little more than half a soldier's width, and a stride beyond.
constexpr float HULL_CLEARANCES[] = {0.6f, 1.6f};
constexpr int SPOTS_ALONG_A_SIDE = 4;
/// A standing soldier from the knees up, which leaves him room to stand on a slope.
constexpr Vector3 SOLDIER_HALF_EXTENTS{0.3f, 0.55f, 0.3f};
constexpr float SOLDIER_BOX_HEIGHT = 1;
constexpr float PERSONAL_SPACE = 0.6f;
/// Round the walkers' ground nearest a hull that lies off a steep bank: room for a whole crew a stride apart.
constexpr float ASHORE_SPACING = 1;
constexpr int SPOTS_ROUND_ASHORE = 6;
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

/// Room to stand, and a way there from the seat at the height of his knees: a rock's shell of triangles does not
/// touch a box wholly inside it, nor one on its top, but it stands between the seat and either.
bool IsClear(Vector3 feet, Vector3 seat, const Actor& leaver) {
    const Vector3 middle = feet + Vector3::UP * SOLDIER_BOX_HEIGHT;
    std::array<Collider*, 1> found{};
    if (Physics::OverlapBox(middle, SOLDIER_HALF_EXTENTS, Quaternion::IDENTITY, BODY_MASK, found) > 0) return false;
    if (Physics::Linecast(seat, middle + Vector3::DOWN * SOLDIER_HALF_EXTENTS.y, GROUND_MASK)) return false;
    if (!ActorManager::instance) return true;
    const auto inTheWay = [&](const Actor* other) { return other != &leaver && !other->IsSeated(); };
    return std::ranges::none_of(ActorManager::AliveActorsInRange(feet, PERSONAL_SPACE), inTheWay);
}

Spot Survey(Vector3 point, Vector3 seat, const Actor& leaver) {
    Spot spot{point};
    const WaterLevel::Sounding sounding = WaterLevel::Sound(point);
    if (sounding.bed) spot.feet.y = Max(point.y, sounding.bed->y);
    spot.depth = sounding.depth;
    // One who jumps from a helicopter in flight falls wherever he gets out.
    if (-WaterLevel::Depth(spot.feet) > HIGHEST_STEP_DOWN) spot.depth = 0;
    spot.clear = IsClear(spot.feet, seat, leaver);
    return spot;
}

/// Spots on and round the walkers' ground that a soldier could have waded from up to the hull to get in.
std::optional<Vector3> WadeAshore(const Vehicle& vehicle, Vector3 seat, const Actor& leaver) {
    const std::optional<Vector3> ground = vehicle.WalkersGroundInReach();
    if (!ground) return std::nullopt;
    for (int i = 0; i <= SPOTS_ROUND_ASHORE; ++i) {
        const float angle = 2 * PI * static_cast<float>(i) / SPOTS_ROUND_ASHORE;
        const Vector3 point =
            *ground + (i == 0 ? Vector3::ZERO : Vector3(std::sin(angle), 0, std::cos(angle)) * ASHORE_SPACING);
        const Spot spot = Survey(point, seat, leaver);
        if (spot.clear && spot.depth <= WaterLevel::WADING_DEPTH) return spot.feet;
    }
    return std::nullopt;
}

}  // namespace

Vector3 Vehicle::ExitPosition(const Seat& seat, const Actor& leaver) const {
    const Vector3 own = seat.Object().TransformPoint(seat.exitOffset);
    const Vector3 seatAt = seat.Object().Position();
    const Spot first = Survey(own, seatAt, leaver);
    // Where it will do, the seat's own exit is kept as authored, as in every vehicle on dry land.
    if (first.clear && first.depth <= WaterLevel::WADING_DEPTH) return own;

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
        const Spot spot = Survey(Object().TransformPoint(local), seatAt, leaver);
        if (spot.clear && spot.depth <= WaterLevel::WADING_DEPTH) return spot.feet;
        if (better(spot, best)) best = spot;
    }
    // Off a steep bank, or beside another boat lying on the shore side, the rings lie in deep water or in the way:
    // the walkers' ground toward the shore reaches into the water as far as soldiers wade.
    if (best.depth > WaterLevel::WADING_DEPTH)
        if (const std::optional<Vector3> ashore = WadeAshore(*this, seatAt, leaver)) return *ashore;
    return best.feet;
}

}  // namespace anvil
