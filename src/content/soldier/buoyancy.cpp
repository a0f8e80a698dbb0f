#include "content/soldier/buoyancy.h"

#include "actors/actor.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "vehicles/water_level.h"

namespace anvil {
namespace {

/// The share of its weight that the water takes off a limb; more for the dead, whose hips get no help near the surface.
constexpr float LIFT = 0.85f;
constexpr float DEAD_LIFT = 2;
/// Metres under the surface from which the whole lift acts.
constexpr float FULL_DEPTH = 0.15f;
constexpr float WATER_DRAG = 1.8f;

}  // namespace

void LimbBuoyancy::OnFixedStep() {
    if (limbs.front()->IsSleeping()) return;
    const float lift = actor->dead ? DEAD_LIFT : LIFT;
    for (Rigidbody* limb : limbs) {
        const Vector3 middle = limb->WorldCenterOfMass();
        limb->drag = WaterLevel::InWater(middle + Vector3::DOWN * FULL_DEPTH) ? WATER_DRAG : 0;
        if (WaterLevel::InWater(middle))
            limb->AddForce(Physics::GRAVITY * (-lift * Clamp01(WaterLevel::Depth(middle) / FULL_DEPTH)),
                           ForceMode::Acceleration);
    }
}

}  // namespace anvil
