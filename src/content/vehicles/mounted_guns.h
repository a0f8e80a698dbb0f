#pragma once

#include "engine/render/mesh.h"
#include "vehicles/mounted_turret.h"
#include "vehicles/seat.h"

namespace anvil {

enum class Gun { MachineGun, ChinGun, RocketPods, TankCannon };

/// Gives the weapon the gun's tuning, sound and picture, and a muzzle at `tip` in the space of `barrel`.
void Arm(MountedWeapon& weapon, Gun gun, SceneObject& barrel, Vector3 tip, const MeshPtr& picture);
/// A disabled camera that takes over from the player's own. It looks at where the parent's +z axis is some way ahead.
Camera& AddGunCamera(SceneObject& parent, Vector3 position, float fieldOfView);

// These make the seat's weapon. Places are in the space of `parent`.

void AddHorn(Seat& seat, float pitch);
/// A gun that swivels about `pivot` to wherever the gunner looks.
MountedCameraWeapon& AddSwivelGun(Seat& seat, SceneObject& parent, Vector3 pivot, Gun gun);
/// A shielded machine gun on a ring about `center`, which carries the gunner's seat round with it.
MountedTurret& AddRingTurret(Vehicle& vehicle, SceneObject& parent, Vector3 center, float exitDistance);

}  // namespace anvil
