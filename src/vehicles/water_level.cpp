/*
 * Finds the ground below a point and the depth of water over it with a single downward ray.
 */
#include "vehicles/water_level.h"

#include <limits>

#include "engine/physics/physics.h"

namespace anvil {
namespace {

constexpr float SOUNDING_RISE = 2;
/// Deeper than this counts as no bottom at all.
constexpr float SOUNDING_LENGTH = 200;
constexpr LayerMask GROUND_MASK = MaskOf(0);

}  // namespace

WaterLevel::Sounding WaterLevel::Sound(Vector3 point) {
    // With the surface at 10 and the point at 4, the ray starts at 12 and ends at -188.
    const Vector3 top(point.x, Max(point.y, height) + SOUNDING_RISE, point.z);
    const auto ground = Physics::Raycast({top, Vector3::DOWN}, SOUNDING_LENGTH, GROUND_MASK);
    if (!ground) {
        const bool overWater = InWater(top + Vector3::DOWN * SOUNDING_LENGTH);
        return {std::nullopt, overWater ? std::numeric_limits<float>::infinity() : 0};
    }
    return {ground->point, InWater(ground->point) ? Depth(ground->point) : 0};
}

}  // namespace anvil
