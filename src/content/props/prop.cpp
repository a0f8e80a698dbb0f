/*
 * Gathers a drawn mesh, obstacles and a hull into a Prop, which Finish, called once and last,
 * completes with the built mesh and moves out of the builder.
 */
#include "content/props/prop.h"

namespace anvil {

// Measured from the origin, not from the centre of the bounds: x from -1 to 3 and z from -4 to 2
// give 3 and 4, so 5.
float Prop::Radius() const {
    const Vector3 reach = Max(Abs(mesh->bounds.min), Abs(mesh->bounds.max));
    return reach.WithY(0).Length();
}

void PropBuilder::Block(Vector3 center, Vector3 size, Paint paint) {
    Box(center, size, paint);
    Obstacle(center, size);
}

void PropBuilder::Wall(Vector2 at, Vector2 footprint, float height, Paint paint) {
    Block({at.x, (height - FOOTING) / 2, at.y}, {footprint.x, height + FOOTING, footprint.y}, paint);
}

// Runs `parts` on a scratch builder first, so that only their triangles enter the hull, then again
// to draw them.
void PropBuilder::Shell(const std::function<void(MeshBuilder&)>& parts) {
    MeshBuilder shell;
    parts(shell);
    AppendTriangles(prop.hull, shell.Build()->Triangles(), {});
    parts(*this);
}

Prop PropBuilder::Finish() {
    prop.mesh = Build();
    return std::move(prop);
}

void AppendTriangles(TriangleMesh& target, const TriangleMesh& source, const Matrix4& placement) {
    // Taken before the new vertices go in: with 4 present, source index 2 becomes 6.
    const auto first = static_cast<std::uint32_t>(target.vertices.size());
    for (const Vector3 vertex : source.vertices) target.vertices.push_back(placement.TransformPoint(vertex));
    for (const std::uint32_t index : source.indices) target.indices.push_back(first + index);
}

}  // namespace anvil
