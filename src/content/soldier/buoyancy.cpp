#include "content/soldier/buoyancy.h"

#include "actors/actor.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "vehicles/water_level.h"

namespace anvil {
namespace {

// The share of its weight that the water takes off a part. Heavy legs keep a living soldier's head up.
constexpr float TRUNK_LIFT = 1.1f;
constexpr float LEG_LIFT = 0.15f;
constexpr float DEAD_LIFT = 2;
/// Metres under the surface from which the whole lift acts.
constexpr float FULL_DEPTH = 0.15f;
constexpr float WATER_DRAG = 1.8f;

void Float(Rigidbody& part, float lift) {
    const Vector3 middle = part.WorldCenterOfMass();
    part.drag = WaterLevel::InWater(middle + Vector3::DOWN * FULL_DEPTH) ? WATER_DRAG : 0;
    if (WaterLevel::InWater(middle))
        part.AddForce(Physics::GRAVITY * (-lift * Clamp01(WaterLevel::Depth(middle) / FULL_DEPTH)),
                      ForceMode::Acceleration);
}

}  // namespace

void LimbBuoyancy::OnEnable() {
    if (actor->inWater) splash->Play();
}

void LimbBuoyancy::OnFixedStep() {
    if (actor->hipRigidbody->IsSleeping()) return;
    for (Rigidbody* part : trunkAndArms) Float(*part, actor->dead ? DEAD_LIFT : TRUNK_LIFT);
    for (Rigidbody* part : legs) Float(*part, actor->dead ? DEAD_LIFT : LEG_LIFT);
}

}  // namespace anvil
