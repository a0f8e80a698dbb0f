#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/shapes.h"
#include "engine/render/bitmap.h"

namespace anvil {

class Mesh;
using MeshPtr = std::shared_ptr<Mesh>;

/// How a vertex moves and takes light. The shares run from 0 to 255.
struct VertexTraits {
    /// Index into a skinned renderer's bones.
    std::uint8_t bone = 0;
    /// How much of the material's colour it takes; see Material::color.
    std::uint8_t tint = 0;
    /// How much it shines by itself, whatever the light.
    std::uint8_t glow = 0;
    /// How much it mirrors its surroundings.
    std::uint8_t gloss = 0;
};

/// Triangles to draw, shared by the renderers that show them. A triangle's front is the side that
/// Cross(b - a, c - a) points to. Every per-vertex list but `vertices` may be empty.
/// It needs no graphics context: it goes to the GPU when first drawn.
class Mesh {
public:
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<Pixel> colors;
    std::vector<VertexTraits> traits;
    std::vector<int> triangles;
    Bounds bounds;

    /// A simpler mesh that is drawn instead from `coarserBeyond` metres on, measured at a 60 degree field of view and
    /// scale 1. It may have a coarser one of its own.
    MeshPtr coarser;
    float coarserBeyond = 0;
    /// For a far form of a few dozen triangles, whose call costs more than its vertices: the renderers that show it
    /// are placed and posed on the processor into one mesh in world space, drawn with one call per material.
    bool drawnTogether = false;

    int TriangleCount() const { return static_cast<int>(triangles.size() / 3); }
    /// The member of the chain of coarser meshes that serves at that distance.
    const Mesh& AtDistance(float distance) const;

    /// The bare triangles, for a collider.
    TriangleMesh Triangles() const;

    void RecalculateNormals();
    void RecalculateBounds();
    /// Call after changing a mesh that may have been drawn already.
    void MarkChanged() { gpu.Reset(); }

    /// The uploaded form. A copy of the mesh starts without one.
    struct Gpu;
    struct GpuSlot {
        std::shared_ptr<Gpu> uploaded;

        GpuSlot() = default;
        GpuSlot(const GpuSlot&) {}
        GpuSlot& operator=(const GpuSlot&) {
            Reset();
            return *this;
        }
        void Reset() { uploaded.reset(); }
    };
    mutable GpuSlot gpu;
};

}  // namespace anvil
