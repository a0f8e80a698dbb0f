#include "content/vehicles/vehicles.h"

#include "content/vehicles/vehicle_kit.h"

namespace anvil {

const Template& VehicleTemplate(VehicleKind kind) {
    // In the order of `VehicleKind`.
    static const Template templates[] = {
        {"jeep", BuildJeep}, {"quadbike", BuildQuadbike}, {"tank", BuildTank}, {"helicopter", BuildHelicopter},
        {"boat", BuildBoat},
    };
    return templates[static_cast<int>(kind)];
}

VehicleSpawner& AddVehicleSpawner(VehicleKind kind, Vector3 position, float yaw) {
    // A short drop lets a vehicle settle on ground that is not quite level.
    constexpr float DROP = 0.2f;
    constexpr float HEAVY_SPAWN_TIME = 30;
    const float height = DROP + (kind == VehicleKind::Helicopter ? HELICOPTER_ORIGIN_HEIGHT : 0);
    // By way of a template, so that the spawner is whole before its creation hook runs, even in a running scene.
    const Template spawner(VehicleTemplate(kind).Name() + " spawner", [kind](SceneObject& root) {
        auto& added = root.Add<VehicleSpawner>();
        added.template_ = VehicleTemplate(kind);
        if (kind == VehicleKind::Tank || kind == VehicleKind::Helicopter) added.spawnTime = HEAVY_SPAWN_TIME;
    });
    return spawner.Instantiate(position + Vector3::UP * height, Quaternion::Euler(0, yaw, 0)).Require<VehicleSpawner>();
}

}  // namespace anvil
