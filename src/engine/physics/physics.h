#pragma once

#include <optional>
#include <span>

#include "engine/math/shapes.h"
#include "engine/physics/collider.h"

namespace anvil {

/// What a cast struck. The pointer holds for the rest of the frame.
struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    /// Leaves the struck surface.
    Vector3 normal;
    /// How far the ray, or the centre of the cast shape, had come.
    float distance = 0;
};

/// The simulation and the questions that can be put to it. Game thread only.
///
/// Queries see every change made to the scene before them. They never report trigger volumes, and a query with a value
/// that is not finite finds nothing; only a length may be `INFINITE`.
class Physics {
public:
    static constexpr Vector3 GRAVITY{0, -9.81f, 0};
    static constexpr int IGNORE_RAYCAST_LAYER = 2;
    static constexpr LayerMask DEFAULT_RAYCAST_MASK = ~MaskOf(IGNORE_RAYCAST_LAYER);

    // These answer the nearest hit, and pass through colliders in which they begin. Meshes have two sides.

    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = INFINITE,
                                             LayerMask mask = DEFAULT_RAYCAST_MASK);
    static std::optional<RaycastHit> Linecast(Vector3 from, Vector3 to, LayerMask mask = DEFAULT_RAYCAST_MASK);
    static std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance = INFINITE,
                                                LayerMask mask = DEFAULT_RAYCAST_MASK);

    // These fill `results` as far as it reaches, and answer the count.

    /// Nearest first. Colliders that the box overlaps from the start are among them, at distance 0.
    static int BoxCastAll(const Ray& ray, Vector3 halfExtents, Quaternion rotation, float maxDistance, LayerMask mask,
                          std::span<RaycastHit> results);
    static int OverlapSphere(Vector3 center, float radius, LayerMask mask, std::span<Collider*> results);
    static int OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation, LayerMask mask,
                          std::span<Collider*> results);

    /// The surfaces of the static colliders of `mask` that reach into `bounds`, in world space and facing outwards.
    static TriangleMesh StaticTriangles(const Bounds& bounds, LayerMask mask);

    /// Which layers touch, block and trigger each other: at first, all. The setting lasts for the process.
    static void SetLayersCollide(int first, int second, bool collide);
    static LayerMask LayersCollidingWith(int layer);

    // For the frame loop.

    /// Simulates one fixed step, then reports new contacts and triggers.
    static void Step();
    /// Once the scene is gone.
    static void Stop();
};

}  // namespace anvil
