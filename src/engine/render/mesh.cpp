/*
 * Picks the mesh that serves at a distance, and derives normals, bounds and bare triangles from
 * the vertex and index lists.
 */
#include "engine/render/mesh.h"

namespace anvil {

const Mesh& Mesh::AtDistance(float distance) const {
    const Mesh* mesh = this;
    while (mesh->coarser && distance >= mesh->coarserBeyond) mesh = mesh->coarser.get();
    return *mesh;
}

TriangleMesh Mesh::Triangles() const {
    return {vertices, {triangles.begin(), triangles.end()}};
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3::ZERO);
    for (std::size_t first = 0; first + 2 < triangles.size(); first += 3) {
        const Vector3 a = vertices[triangles[first]];
        // Edges of length 1 keep large triangles from outweighing small ones. Triangles that share
        // a vertex blend their normals there, so a hard edge needs separate vertices.
        const Vector3 normal =
            Cross((vertices[triangles[first + 1]] - a).Normalized(), (vertices[triangles[first + 2]] - a).Normalized());
        for (std::size_t corner = first; corner < first + 3; ++corner) normals[triangles[corner]] += normal;
    }
    for (Vector3& normal : normals) normal = normal.Normalized();
    MarkChanged();
}

void Mesh::RecalculateBounds() {
    bounds = {};
    for (const Vector3 vertex : vertices) bounds.Include(vertex);
}

}  // namespace anvil
