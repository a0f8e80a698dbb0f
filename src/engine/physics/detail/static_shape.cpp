/*
 * Freezes a collider in world space and enters it in the query index and in Bullet's broad phase,
 * from which the destructor takes it out again. Given triangles, it bakes them into a mesh whose
 * tree hands out the pieces near a query; otherwise the single convex solid is the only piece.
 * `meshView` tells the two forms apart, since only `BuildMesh` sets it. The triangles can also be
 * copied out, for which spheres, capsules and boxes are first turned into quads.
 */
#include "engine/physics/detail/static_shape.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/world.h"

namespace anvil::physics {
namespace {

constexpr int ROUND_SEGMENTS = 8;

void AppendQuad(const btVector3 (&corners)[4], TriangleMesh& out) {
    const auto first = static_cast<std::uint32_t>(out.vertices.size());
    for (const btVector3& corner : corners) out.vertices.push_back(FromBullet(corner));
    // Indices continue from the vertices already there: after 8 of them the quad becomes 8, 9, 10
    // and 8, 10, 11.
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) out.indices.push_back(first + corner);
}

void AppendBox(const Convex& box, TriangleMesh& out) {
    const auto half = [&](int axis) { return box.axes.getColumn(axis % 3) * box.points[1][axis % 3]; };
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            const btVector3 middle = box.points[0] + half(axis) * side;
            // Flipping one edge together with the side keeps the winding, so opposite faces both
            // turn outwards.
            const btVector3 u = half(axis + 1) * side;
            const btVector3 v = half(axis + 2);
            AppendQuad({middle - u - v, middle + u - v, middle + u + v, middle - u + v}, out);
        }
    }
}

/// A sphere or capsule, as bands of quads from tip to tip.
void AppendRound(const Convex& solid, TriangleMesh& out) {
    const bool isCapsule = solid.core == Convex::Core::Segment;
    const btVector3 ends[] = {solid.points[0], solid.points[isCapsule ? 1 : 0]};
    const btVector3 along = isCapsule ? (ends[1] - ends[0]).normalized() : btVector3(0, 1, 0);
    const btVector3 u = ToBullet(Perpendicular(FromBullet(along)));
    const btVector3 v = along.cross(u);
    // The equator appears twice, once for each end: rings 0 to 2 belong to the first and 3 to 5 to
    // the second. The band between the two is a capsule's cylinder; on a sphere it has no height.
    constexpr float LATITUDES[] = {-90, -45, 0, 0, 45, 90};
    constexpr int RINGS = std::size(LATITUDES);
    const auto corner = [&](int ring, int segment) {
        const float latitude = LATITUDES[ring] * DEG_TO_RAD;
        const float longitude = 2 * PI * static_cast<float>(segment) / ROUND_SEGMENTS;
        const btVector3 outwards = u * std::cos(longitude) + v * std::sin(longitude);
        return ends[ring * 2 / RINGS] + (outwards * std::cos(latitude) + along * std::sin(latitude)) * solid.radius;
    };
    for (int ring = 0; ring + 1 < RINGS; ++ring)
        for (int i = 0; i < ROUND_SEGMENTS; ++i)
            AppendQuad({corner(ring, i), corner(ring, i + 1), corner(ring + 1, i + 1), corner(ring + 1, i)}, out);
}

}  // namespace

PlacedShape::PlacedShape(const Convex& solid) : pose(solid.axes, solid.Center()) {
    if (solid.core == Convex::Core::Box) {
        shape = std::make_unique<btBoxShape>(solid.points[1]);
    } else if (solid.core == Convex::Core::Segment) {
        const Vector3 along = FromBullet(solid.points[1] - solid.points[0]);
        // Bullet's capsule stands along y, and its height leaves out the caps: ends 2 apart with a
        // radius of 0.5 give a height of 2 and a total of 3. The pose then turns the upright axis
        // onto the segment.
        shape = std::make_unique<btCapsuleShape>(solid.radius, along.Length());
        pose.setRotation(ToBullet(Quaternion::FromTo(Vector3::UP, along)));
    } else {
        shape = std::make_unique<btSphereShape>(solid.radius);
    }
}

StaticShape::StaticShape(Collider& collider, const TriangleMesh* triangles)
    : collider(collider), layer(collider.Layer()), convex(collider.Solid()) {
    if (triangles) {
        BuildMesh(*triangles);
    } else {
        PlacedShape placed(convex);
        shape = std::move(placed.shape);
        object.setWorldTransform(placed.pose);
    }
    object.setCollisionShape(shape.get());
    // A `void*` forgets its type, so the pointer has to go in as the `Component*` that the contact
    // reporter reads back.
    object.setUserPointer(static_cast<Component*>(&collider));
    object.setUserIndex(collider.Id());
    // Bullet multiplies the two sides' values, so these leave the choice to the body.
    object.setFriction(1);
    object.setRestitution(1);
    // Bullet passes over a pair in which neither side is active, so a body asleep on this shape
    // costs no narrow phase.
    object.setActivationState(ISLAND_SLEEPING);

    btVector3 low, high;
    shape->getAabb(object.getWorldTransform(), low, high);
    World& world = World::Get();
    leaf = world.index.Insert(*this, btDbvtVolume::FromMM(low, high));
    // Known to the broad phase alone: the world's own list is walked several times a step.
    object.setBroadphaseHandle(
        world.broadphase.createProxy(low, high, shape->getShapeType(), &object, MaskOf(layer), 0, &world.dispatcher));
}

// Both entries go before the members do, as the broad phase points at `object` and `object` at
// `shape`. The world must still be the one that the shape was entered in.
StaticShape::~StaticShape() {
    World& world = World::Get();
    world.index.Remove(leaf);
    world.broadphase.destroyProxy(object.getBroadphaseHandle(), &world.dispatcher);
}

void StaticShape::BuildMesh(const TriangleMesh& triangles) {
    mesh = triangles;
    // The vertices are baked into world space, so `object` keeps its identity transform.
    for (Vector3& vertex : mesh.vertices) vertex = collider.Object().TransformPoint(vertex);
    // Bullet reads the arrays in place without copying them, so `mesh` must stay unchanged for as
    // long as the shape lives. At least one vertex is needed for the address.
    meshView = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(mesh.indices.size() / 3), reinterpret_cast<int*>(mesh.indices.data()),
        static_cast<int>(3 * sizeof(std::uint32_t)), static_cast<int>(mesh.vertices.size()), &mesh.vertices[0].x,
        static_cast<int>(sizeof(Vector3)));
    shape = std::make_unique<btBvhTriangleMeshShape>(meshView.get(), true);
}

void StaticShape::VisitTriangles(const Convex& solid, const btVector3& path, btTriangleCallback& callback) const {
    auto& tree = static_cast<btBvhTriangleMeshShape&>(*shape);
    const btVector3 start = solid.Center();
    const btVector3 extents = solid.Extents();
    // The tree tests boxes much faster than rays, and a short or upright path fills its box well.
    constexpr float SHORT_PATH = 3;
    // Height is left out of the sum: a path of (2, -50, 0.5) counts as 2.5 and takes the box,
    // while (3, 0, 1) counts as 4 and is swept.
    if (std::abs(path.x()) + std::abs(path.z()) > SHORT_PATH) {
        tree.performConvexcast(&callback, start, start + path, -extents, extents);
    } else {
        const btVector3 middle = start + path / 2;
        // The box holds the solid at both ends: an extent of 0.5 and a path of 2 along x reach 1.5
        // either way from the middle, from -0.5 to 2.5 about the start.
        const btVector3 reach = extents + path.absolute() / 2;
        tree.processAllTriangles(&callback, middle - reach, middle + reach);
    }
}

void StaticShape::AppendTriangles(const Bounds& bounds, TriangleMesh& out) const {
    // Solids without a mesh are added whole, whatever the bounds.
    if (!meshView) return convex.core == Convex::Core::Box ? AppendBox(convex, out) : AppendRound(convex, out);
    const Convex box = Convex::Box(ToBullet(bounds.Center()), ToBullet(bounds.Extents()), btQuaternion::getIdentity());
    // A path of zero length makes this a plain box query. Triangles come out uncut, each with
    // three vertices of its own.
    ForEachPiece(box, {0, 0, 0}, [&](const Convex& triangle) {
        for (const btVector3& corner : triangle.points) {
            out.indices.push_back(static_cast<std::uint32_t>(out.vertices.size()));
            out.vertices.push_back(FromBullet(corner));
        }
    });
}

}  // namespace anvil::physics
