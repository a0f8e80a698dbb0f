#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/detail/static_shape.h"

namespace anvil::physics {

/// One bounding volume for all the colliders of a body or a group. Its `ColliderHolder` owns it.
struct Proxy {
    std::vector<Collider*> colliders;
    Convex bounds;
    LayerMask layers = 0;
    bool isGroup = false;
    btDbvtNode* leaf = nullptr;
};

/// The bounding-box trees through which queries find colliders.
class ColliderIndex {
public:
    /// Where a search looks.
    struct Filter {
        LayerMask mask = ALL_LAYERS;
        bool statics = true;
        bool bodies = true;
        bool groups = true;

        static Filter Scenery(LayerMask mask) { return {.mask = mask, .bodies = false, .groups = false}; }
    };

    btDbvtNode* Insert(StaticShape& shape, const btDbvtVolume& volume);
    void Remove(btDbvtNode* staticLeaf);
    /// Enters the proxy, or follows its new bounds and layers.
    void Place(Proxy& proxy);
    void Remove(Proxy& proxy);
    /// Rebuilds the tree of static colliders if many have come since it was last built, as after a scene load.
    void Balance();

    /// Calls `visit(collider, piece)` for each convex piece that `solid` may touch within `reach` along `direction`.
    /// The calls may shorten `reach`, which spares what lies beyond.
    template <class Visit>
    void Search(const Convex& solid, const btVector3& direction, const float& reach, const Filter& filter,
                Visit&& visit) const;

    /// The nearest hit. Pieces in which the cast begins are passed through.
    struct Hit {
        Collider* collider;
        Touch touch;
    };
    std::optional<Hit> CastNearest(const Convex& solid, const btVector3& direction, float reach,
                                   const Filter& filter) const;
    /// For a point that has got under the ground, with a surface shortly above it and nothing below: that surface.
    std::optional<btVector3> SurfaceOverBuried(const btVector3& point, LayerMask mask) const;
    /// Each overlapping collider once.
    void Overlap(const Convex& solid, const Filter& filter, std::vector<Collider*>& found) const;
    void AppendStaticTriangles(const Bounds& bounds, LayerMask mask, TriangleMesh& out) const;

private:
    struct Tree {
        btDbvt nodes;
        /// Every layer that it has ever held.
        LayerMask layers = 0;
    };

    /// A box moving along a line, to be tested against nodes.
    struct Probe {
        Probe(const Convex& solid, const btVector3& direction);
        bool Touches(const btDbvtVolume& volume, float reach) const;

        btVector3 start, extents, inverseDirection;
    };

    template <class Visit>
    static void Descend(const btDbvtNode* node, const Probe& probe, const float& reach, Visit& visitLeaf);

    Tree statics, bodies, groups;
    int newStatics = 0;
};

inline bool ColliderIndex::Probe::Touches(const btDbvtVolume& volume, float reach) const {
    float enter = 0;
    float leave = reach;
    for (int axis = 0; axis < 3; ++axis) {
        const float first = (volume.Mins()[axis] - extents[axis] - start[axis]) * inverseDirection[axis];
        const float second = (volume.Maxs()[axis] + extents[axis] - start[axis]) * inverseDirection[axis];
        enter = Max(enter, Min(first, second));
        leave = Min(leave, Max(first, second));
    }
    return enter <= leave;
}

template <class Visit>
void ColliderIndex::Descend(const btDbvtNode* node, const Probe& probe, const float& reach, Visit& visitLeaf) {
    for (; node && probe.Touches(node->volume, reach); node = node->childs[1]) {
        if (node->isleaf()) return visitLeaf(node->data);
        Descend(node->childs[0], probe, reach, visitLeaf);
    }
}

template <class Visit>
void ColliderIndex::Search(const Convex& solid, const btVector3& direction, const float& reach, const Filter& filter,
                           Visit&& visit) const {
    const Probe probe(solid, direction);
    const auto visitStatic = [&](void* data) {
        const auto& shape = *static_cast<const StaticShape*>(data);
        if (!(filter.mask & MaskOf(shape.layer))) return;
        shape.ForEachPiece(solid, direction * reach, [&](const Convex& piece) { visit(shape.collider, piece); });
    };
    const auto visitProxy = [&](void* data) {
        const auto& proxy = *static_cast<const Proxy*>(data);
        if (!(filter.mask & proxy.layers) || !Cast(solid, direction, reach, proxy.bounds)) return;
        for (Collider* collider : proxy.colliders)
            if (filter.mask & MaskOf(collider->Layer())) visit(*collider, collider->Solid());
    };
    // Groups come last, since whatever lies before them may spare posing a skeleton.
    if (filter.statics && (filter.mask & statics.layers)) Descend(statics.nodes.m_root, probe, reach, visitStatic);
    if (filter.bodies && (filter.mask & bodies.layers)) Descend(bodies.nodes.m_root, probe, reach, visitProxy);
    if (filter.groups && (filter.mask & groups.layers)) Descend(groups.nodes.m_root, probe, reach, visitProxy);
}

}  // namespace anvil::physics
