/*
 * Finds colliders through three bounding-volume trees, for static shapes, bodies and groups. A
 * static leaf points to a `StaticShape` and the others to a `Proxy`, so a leaf has to be removed
 * from the tree that it was put in. `CastNearest` and `Overlap` pass visitors to `Search`, which
 * takes `reach` by reference, so a visitor that shortens it narrows the rest of the search.
 */
#include "engine/physics/detail/collider_index.h"

#include <algorithm>

#include "engine/physics/detail/bullet_math.h"

namespace anvil::physics {
namespace {

/// A proxy's leaf is this much too large, so that it needs moving only every few frames.
constexpr float LEAF_SLACK = 0.5f;

}  // namespace

ColliderIndex::Probe::Probe(const Convex& solid, const btVector3& direction) : start(solid.Center()) {
    constexpr float ROUNDING = 1e-3f;
    extents = solid.Extents() + btVector3(ROUNDING, ROUNDING, ROUNDING);
    // An axis without motion gets a huge finite factor, because infinity times zero would be NaN
    // in `Touches`.
    for (int axis = 0; axis < 3; ++axis)
        inverseDirection[axis] = std::abs(direction[axis]) < 1 / BT_LARGE_FLOAT ? BT_LARGE_FLOAT : 1 / direction[axis];
}

btDbvtNode* ColliderIndex::Insert(StaticShape& shape, const btDbvtVolume& volume) {
    statics.layers |= MaskOf(shape.layer);
    ++newStatics;
    return statics.nodes.insert(volume, &shape);
}

void ColliderIndex::Remove(btDbvtNode* staticLeaf) {
    statics.nodes.remove(staticLeaf);
}

void ColliderIndex::Place(Proxy& proxy) {
    Tree& tree = proxy.isGroup ? groups : bodies;
    tree.layers |= proxy.layers;
    btDbvtVolume volume = btDbvtVolume::FromCE(proxy.bounds.Center(), proxy.bounds.Extents());
    if (proxy.leaf) {
        // Bullet leaves the leaf alone while the new volume still fits in it, and otherwise enters
        // it anew with the slack added.
        tree.nodes.update(proxy.leaf, volume, LEAF_SLACK);
    } else {
        proxy.leaf = tree.nodes.insert(volume, &proxy);
    }
}

void ColliderIndex::Remove(Proxy& proxy) {
    // Emptying `leaf` makes a second removal do nothing and lets `Place` insert the proxy again.
    if (proxy.leaf) (proxy.isGroup ? groups : bodies).nodes.remove(std::exchange(proxy.leaf, nullptr));
}

void ColliderIndex::Balance() {
    // Below this many leaves Bullet pairs them off by trying every pair, which is better and much slower.
    constexpr int THOROUGH_BELOW = 16;
    // Of 100 leaves more than 50 have to be new, but of 20 more than 16.
    if (newStatics <= std::max(statics.nodes.m_leaves / 2, THOROUGH_BELOW)) return;
    statics.nodes.optimizeTopDown(THOROUGH_BELOW);
    newStatics = 0;
}

std::optional<ColliderIndex::Hit> ColliderIndex::CastNearest(const Convex& solid, const btVector3& direction,
                                                             float reach, const Filter& filter) const {
    std::optional<Hit> nearest;
    Search(solid, direction, reach, filter, [&](Collider& collider, const Convex& piece) {
        const auto touch = Cast(solid, direction, reach, piece);
        if (!touch || touch->startedInside) return;
        nearest = Hit{&collider, *touch};
        // `Search` reads this same variable, so later pieces count only if they are nearer.
        reach = touch->distance;
    });
    return nearest;
}

std::optional<btVector3> ColliderIndex::SurfaceOverBuried(const btVector3& point, LayerMask mask) const {
    constexpr float MAX_LIFT = 4;
    constexpr float MAX_DEPTH = 500;
    const Convex ray = Convex::Sphere(point, 0);
    const auto above = CastNearest(ray, {0, 1, 0}, MAX_LIFT, Filter::Scenery(mask));
    // Both casts have to agree: a point under a bridge also has a surface above it, but finds
    // ground below and stays.
    if (!above || CastNearest(ray, {0, -1, 0}, MAX_DEPTH, Filter::Scenery(mask))) return {};
    return above->touch.point;
}

void ColliderIndex::Overlap(const Convex& solid, const Filter& filter, std::vector<Collider*>& found) const {
    found.clear();
    const float reach = 0;
    Search(solid, {0, 1, 0}, reach, filter, [&](Collider& collider, const Convex& piece) {
        // The pieces of one collider arrive in a row, so comparing with the last one found is
        // enough.
        const bool known = !found.empty() && found.back() == &collider;
        if (!known && Separation(solid, piece).distance < 0) found.push_back(&collider);
    });
}

void ColliderIndex::AppendStaticTriangles(const Bounds& bounds, LayerMask mask, TriangleMesh& out) const {
    const Convex box = Convex::Box(ToBullet(bounds.Center()), ToBullet(bounds.Extents()), btQuaternion::getIdentity());
    const auto append = [&](void* data) {
        const auto& shape = *static_cast<const StaticShape*>(data);
        if (mask & MaskOf(shape.layer)) shape.AppendTriangles(bounds, out);
    };
    // Without reach the direction does not matter, and the probe tests a box at rest.
    const float reach = 0;
    Descend(statics.nodes.m_root, Probe(box, {0, 1, 0}), reach, append);
}

}  // namespace anvil::physics
