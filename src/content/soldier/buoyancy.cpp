#include "content/soldier/buoyancy.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "vehicles/water_level.h"

namespace anvil {
namespace {

/// The share of its weight that the water takes off a limb which lies at least `FULL_DEPTH` under.
constexpr float LIFT = 0.8f;
constexpr float FULL_DEPTH = 0.25f;
constexpr float WATER_DRAG = 1.8f;

}  // namespace

void LimbBuoyancy::OnFixedStep() {
    if (limbs.front()->IsSleeping()) return;
    for (Rigidbody* limb : limbs) {
        const Vector3 middle = limb->WorldCenterOfMass();
        limb->drag = WaterLevel::InWater(middle + Vector3::DOWN * FULL_DEPTH) ? WATER_DRAG : 0;
        if (WaterLevel::InWater(middle))
            limb->AddForce(Physics::GRAVITY * (-LIFT * Clamp01(WaterLevel::Depth(middle) / FULL_DEPTH)), ForceMode::Acceleration);
    }
}

}  // namespace anvil
