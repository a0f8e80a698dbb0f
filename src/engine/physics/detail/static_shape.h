#pragma once

#include <btBulletCollisionCommon.h>

#include <memory>

#include "engine/math/shapes.h"
#include "engine/physics/detail/convex.h"

namespace anvil {
class Collider;
}

namespace anvil::physics {

/// Bullet's form of a sphere, capsule or box, and where it stands.
struct PlacedShape {
    explicit PlacedShape(const Convex& solid);

    std::unique_ptr<btCollisionShape> shape;
    btTransform pose;
};

/// A static collider, frozen in world space. It is known to queries and to the simulation for as long as it lives; its
/// collider owns it.
class StaticShape {
public:
    /// `triangles`, in the collider's space, replace its solid when given.
    StaticShape(Collider& collider, const TriangleMesh* triangles);
    ~StaticShape();

    /// Calls `visit(piece)` for each convex piece that `solid` may touch on its way along `path`.
    template <class Visit>
    void ForEachPiece(const Convex& solid, const btVector3& path, Visit&& visit) const;

    /// Adds the surface triangles that reach into `bounds`.
    void AppendTriangles(const Bounds& bounds, TriangleMesh& out) const;

    Collider& collider;
    const int layer;

private:
    void BuildMesh(const TriangleMesh& triangles);
    void VisitTriangles(const Convex& solid, const btVector3& path, btTriangleCallback& callback) const;

    Convex convex;
    TriangleMesh mesh;
    std::unique_ptr<btTriangleIndexVertexArray> meshView;
    std::unique_ptr<btCollisionShape> shape;
    btCollisionObject object;
    btDbvtNode* leaf = nullptr;
};

template <class Visit>
void StaticShape::ForEachPiece(const Convex& solid, const btVector3& path, Visit&& visit) const {
    if (!meshView) return visit(convex);
    struct Callback : btTriangleCallback {
        explicit Callback(Visit& visit) : visit(visit) {}
        void processTriangle(btVector3* corners, int, int) override { visit(Convex::Triangle(corners)); }
        Visit& visit;
    } callback(visit);
    VisitTriangles(solid, path, callback);
}

}  // namespace anvil::physics
