#include "content/physics_layers.h"

#include "actors/hitbox.h"
#include "engine/physics/physics.h"
#include "vehicles/seat.h"
#include "vehicles/vehicle.h"

namespace anvil {

void RegisterPhysicsLayers() {
    // A seat's collider is only there to be pointed at.
    for (int layer = 0; layer < LAYER_COUNT; ++layer) Physics::SetLayersCollide(Seat::LAYER, layer, false);
    // A heap of bodies would be dear to simulate and never come to rest, and nobody should trip over one.
    Physics::SetLayersCollide(Hitbox::RAGDOLL_LAYER, Hitbox::RAGDOLL_LAYER, false);
    Physics::SetLayersCollide(Hitbox::RAGDOLL_LAYER, CAPSULE_LAYER, false);
    // A crash costs by speed alone, so a bag on the road would hurt like a wall.
    Physics::SetLayersCollide(LITTER_LAYER, Vehicle::LAYER, false);
}

}  // namespace anvil
