/*
 * Answers casts, overlaps and triangle queries from the world's collider index, and keeps the
 * table of layers that ignore each other. Queries refuse or clamp unusable values first, then ask
 * through `World::Synced`, so that noted changes are mirrored before the answer is worked out.
 * Rays and lines end up as sphere casts of radius zero. Overlaps and box casts gather into static
 * buffers kept from call to call, so two of a kind must not run at once.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <array>

#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/world.h"

namespace anvil {
namespace {

using physics::Convex;
using physics::FromBullet;
using physics::IsInReach;
using physics::ToBullet;
using physics::World;

/// Farther than any map is wide.
constexpr float MAX_CAST_LENGTH = 20000;

/// For each layer, those that it does not collide with.
std::array<LayerMask, LAYER_COUNT> ignoredLayers{};

// A NaN length fails the comparison and is refused like zero, while an infinite one passes and is
// cut down by the callers.
bool IsUsable(const Ray& ray, float maxDistance) {
    return IsInReach(ray.origin) && IsFinite(ray.direction) && ray.direction != Vector3::ZERO && maxDistance > 0;
}

RaycastHit ToHit(Collider& collider, const physics::Touch& touch) {
    return {&collider, FromBullet(touch.point), FromBullet(touch.normal), touch.distance};
}

int Overlap(const Convex& solid, LayerMask mask, std::span<Collider*> results) {
    static std::vector<Collider*> found;
    World::Synced().index.Overlap(solid, {mask}, found);
    // Colliders beyond the room in `results` are dropped, so a full span may mean that there were
    // more.
    const std::size_t count = std::min(found.size(), results.size());
    std::copy_n(found.begin(), count, results.begin());
    return static_cast<int>(count);
}

}  // namespace

// However often a component changes, the flag holds it to one note until it is cleared. While the
// component is not running, neither flag nor list is touched.
void PhysicsComponent::MarkChanged() {
    if (IsRunning() && !std::exchange(changed, true)) World::Get().NoteChange(*this);
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask mask) {
    return SphereCast(ray, 0, maxDistance, mask);
}

// If both ends are the same point, the direction is zero and the cast finds nothing.
std::optional<RaycastHit> Physics::Linecast(Vector3 from, Vector3 to, LayerMask mask) {
    return Raycast({from, to - from}, Distance(from, to), mask);
}

std::optional<RaycastHit> Physics::SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask mask) {
    // The radius test is negated so that NaN is refused too.
    if (!IsUsable(ray, maxDistance) || !(radius >= 0 && radius < MAX_CAST_LENGTH)) return {};
    const auto hit =
        World::Synced().index.CastNearest(Convex::Sphere(ToBullet(ray.origin), radius), ToBullet(ray.direction),
                                          Min(maxDistance, MAX_CAST_LENGTH), {mask});
    if (!hit) return {};
    return ToHit(*hit->collider, hit->touch);
}

int Physics::BoxCastAll(const Ray& ray, Vector3 halfExtents, Quaternion rotation, float maxDistance, LayerMask mask,
                        std::span<RaycastHit> results) {
    if (!IsUsable(ray, maxDistance) || !IsInReach(halfExtents) || !IsFinite(rotation)) return 0;
    const Convex box = Convex::Box(ToBullet(ray.origin), ToBullet(halfExtents), ToBullet(rotation));
    const btVector3 direction = ToBullet(ray.direction);
    const float reach = Min(maxDistance, MAX_CAST_LENGTH);
    static std::vector<RaycastHit> hits;
    hits.clear();
    World::Synced().index.Search(box, direction, reach, {mask}, [&](Collider& collider, const Convex& piece) {
        const auto touch = Cast(box, direction, reach, piece);
        if (!touch) return;
        // The triangles of one mesh come one after the other.
        if (hits.empty() || hits.back().collider != &collider) {
            hits.push_back(ToHit(collider, *touch));
        } else if (touch->distance < hits.back().distance) {
            // Keeps one hit for each collider: triangles struck at 5, 3 and 4 leave a single hit
            // at 3.
            hits.back() = ToHit(collider, *touch);
        }
    });
    const auto nearer = [](const RaycastHit& a, const RaycastHit& b) {
        // Ids break ties, so that several hits at distance 0 come in a settled order.
        return std::pair(a.distance, a.collider->Id()) < std::pair(b.distance, b.collider->Id());
    };
    // Sorts only as many as fit: of five hits with room for three, the nearest three are written
    // and the answer is 3.
    return static_cast<int>(std::partial_sort_copy(hits.begin(), hits.end(), results.begin(), results.end(), nearer) -
                            results.begin());
}

int Physics::OverlapSphere(Vector3 center, float radius, LayerMask mask, std::span<Collider*> results) {
    if (!IsInReach(center) || !std::isfinite(radius)) return 0;
    return Overlap(Convex::Sphere(ToBullet(center), radius), mask, results);
}

int Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation, LayerMask mask,
                        std::span<Collider*> results) {
    if (!IsInReach(center) || !IsInReach(halfExtents) || !IsFinite(rotation)) return 0;
    return Overlap(Convex::Box(ToBullet(center), ToBullet(halfExtents), ToBullet(rotation)), mask, results);
}

TriangleMesh Physics::StaticTriangles(const Bounds& bounds, LayerMask mask) {
    TriangleMesh triangles;
    const Bounds limit = Bounds{Vector3::ZERO, Vector3::ZERO}.Grown(MAX_CAST_LENGTH);
    // Pulling the corners within the limit makes infinite bounds finite; the check below still
    // turns away NaN.
    const Bounds within{limit.ClosestPoint(bounds.min), limit.ClosestPoint(bounds.max)};
    if (!within.IsEmpty() && IsFinite(within.Size()))
        World::Synced().index.AppendStaticTriangles(within, mask, triangles);
    return triangles;
}

void Physics::SetLayersCollide(int first, int second, bool collide) {
    // Writes both directions to keep the table symmetric: parting layers 3 and 5 marks 5 in the
    // entry of 3, and 3 in that of 5. `at` throws for a layer outside the table.
    for (const auto& [layer, other] : {std::pair(first, second), std::pair(second, first)}) {
        LayerMask& ignored = ignoredLayers.at(layer);
        ignored = collide ? ignored & ~MaskOf(other) : ignored | MaskOf(other);
    }
}

LayerMask Physics::LayersCollidingWith(int layer) {
    return ~ignoredLayers.at(layer);
}

void Physics::Step() {
    World::Synced().Step();
}

void Physics::Stop() {
    World::Destroy();
}

}  // namespace anvil
