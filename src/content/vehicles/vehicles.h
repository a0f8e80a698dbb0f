#pragma once

#include "engine/scene/template.h"
#include "vehicles/vehicle_spawner.h"

namespace anvil {

enum class VehicleKind { Jeep, Quadbike, Tank, Helicopter, Boat };

/// Named "jeep", "quadbike", "tank", "helicopter" and "boat". The origin of a car or tank is on the ground beneath it,
/// a helicopter's 0.4 m above the ground, and a boat's on the water's surface.
const Template& VehicleTemplate(VehicleKind kind);

/// Puts a spawner into the scene being built. `position` is on the ground or the water's surface, and `yaw` in degrees.
///
/// It needs free, roughly level room all round: 2 m for a quadbike, 3 m for a jeep, 4 m for a tank or a boat (in water
/// a metre deep) and 7 m for a helicopter.
VehicleSpawner& AddVehicleSpawner(VehicleKind kind, Vector3 position, float yaw = 0);

}  // namespace anvil
