/*
 * Sorts unmoving meshes into map squares and merges each square on demand. Add files a piece by
 * the centre of its world bounds and discards what that square had merged. Cell::AtDistance picks
 * a band and, if it has no mesh yet, lets each piece append itself through AppendTo.
 */
#include "engine/render/scenery.h"

#include <iterator>

namespace anvil {
namespace {

constexpr float CELL_SIZE = 40;
/// Where each band of distance begins.
constexpr float BANDS[] = {0, 22, 60, 110, 170, 260, 400};
/// A piece whose diagonal is a smaller share of its distance covers hardly two pixels.
constexpr float LEAST_APPARENT_SIZE = 0.008f;

/// Less of the sky is seen from the foot of a wall. Darkening it there sets a thing on the ground.
constexpr float FOOT_BRIGHTNESS = 0.78f;
constexpr float FOOT_HEIGHT = 2.5f;

// Counted across all batches, so that additions to different batches get different numbers.
unsigned lastVersion = 0;

}  // namespace

void PlacedMesh::AppendTo(Mesh& merged, float distance) const {
    // A piece at scale 2 seen from 60 looks like the unscaled mesh from 30, so detail is chosen
    // for 30.
    const float ownDistance = distance / Max(scale.x, Max(scale.y, scale.z));
    if (mesh->bounds.Size().Length() < ownDistance * LEAST_APPARENT_SIZE) return;
    const Mesh& source = mesh->AtDistance(ownDistance);
    const int base = static_cast<int>(merged.vertices.size());
    const Matrix4 placement = Matrix4::Compose(position, rotation, scale);
    // Normals take the inverse scale to stay upright on unevenly stretched faces; no axis of the
    // scale may be zero.
    const Vector3 normalScale(1 / scale.x, 1 / scale.y, 1 / scale.z);
    for (std::size_t index = 0; index < source.vertices.size(); ++index) {
        const Vector3 normal = source.normals.empty() ? Vector3::UP : source.normals[index];
        const Color color = source.colors.empty() ? Color::WHITE : source.colors[index].ToColor();
        merged.vertices.push_back(placement.TransformPoint(source.vertices[index]));
        merged.normals.push_back((rotation * Scale(normal, normalScale)).Normalized());
        // Measured in the mesh's own height. On a tall wall, a vertex at 1.25 is half open and
        // gets brightness 0.89; faces that look up stay bright even at the foot.
        const float openness = InverseLerp(0, Min(FOOT_HEIGHT, mesh->bounds.max.y), source.vertices[index].y);
        merged.colors.push_back(Pixel::From((color * shade).Shaded(Lerp(FOOT_BRIGHTNESS, 1, Max(openness, normal.y)))));
        merged.traits.push_back(source.traits.empty() ? VertexTraits() : source.traits[index]);
    }
    for (const int index : source.triangles) merged.triangles.push_back(base + index);
}

void MeshBatch::Add(MeshPtr mesh, Vector3 position, Quaternion rotation, Vector3 scale, Color shade) {
    if (!mesh || mesh->bounds.IsEmpty()) return;
    const Bounds bounds = mesh->bounds.Transformed(Matrix4::Compose(position, rotation, scale));
    // Rounding down puts x = -10 in square -1, apart from x = 10 in square 0.
    Cell& cell = cells[{FloorToInt(bounds.Center().x / CELL_SIZE), FloorToInt(bounds.Center().z / CELL_SIZE)}];
    cell.bounds.Include(bounds);
    cell.pieces.push_back({std::move(mesh), position, rotation, scale, shade});
    // All bands are rebuilt when next asked for, so a mesh reference from AtDistance must not be
    // kept across an Add.
    cell.merged.clear();
    version = ++lastVersion;
}

void MeshBatch::Add(MeshPtr mesh, Vector3 position, float yaw, float scale, Color shade) {
    Add(std::move(mesh), position, Quaternion::Euler(0, yaw, 0), Vector3::ONE * scale, shade);
}

const Mesh& MeshBatch::Cell::AtDistance(float distance) {
    std::size_t band = 0;
    while (band + 1 < std::size(BANDS) && distance >= BANDS[band + 1]) ++band;
    merged.resize(std::size(BANDS));
    if (!merged[band]) {
        merged[band] = std::make_shared<Mesh>();
        // Built for the near edge of the band, where most detail is needed: a distance of 100 uses
        // the mesh made for 60.
        for (const PlacedMesh& piece : pieces) piece.AppendTo(*merged[band], BANDS[band]);
        merged[band]->bounds = bounds;
    }
    return *merged[band];
}

}  // namespace anvil
