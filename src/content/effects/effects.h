#pragma once

#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"

namespace anvil {

struct RaycastHit;

// Each of these makes a child of `parent` with an effect that waits for `Play`.

/// Fires along the parent's +z. `size` is 1 for a rifle, 2 for a heavy machine gun, 7 for a tank's gun.
ParticleSystem& AddMuzzleFlash(SceneObject& parent, Vector3 position, float size = 1);
/// Throws one spent case to the parent's right.
ParticleSystem& AddCasingEjector(SceneObject& parent, Vector3 position, float size = 1);
/// `size` is 1 for a grenade, 1.4 for a shell, 2.2 for a vehicle. It leaves a thin smoke that rises until `Stop`.
ParticleSystem& AddExplosion(SceneObject& parent, Vector3 position = {}, float size = 1);
/// These run until `Stop`. `size` is about the width of their source, in metres.
ParticleSystem& AddSmoke(SceneObject& parent, Vector3 position, float size = 1);
ParticleSystem& AddFire(SceneObject& parent, Vector3 position, float size = 1);
/// A flame and a line of smoke behind something that flies.
ParticleSystem& AddRocketTrail(SceneObject& parent, Vector3 position, float opacity);
ParticleSystem& AddCoinShower(SceneObject& parent, Vector3 position);

/// The emitters of `AddExplosion`, for an object that carries the effect itself.
std::vector<ParticleEmitter> ExplosionEmitters(float size);

/// Draws a glowing streak ahead of the object, along its +z.
void AddTracer(SceneObject& projectile, bool heavy = false);
/// Dust from the ground and sparks from vehicles. All impacts of a scene share two particle systems.
void ShowBulletImpact(const RaycastHit& hit);

}  // namespace anvil
