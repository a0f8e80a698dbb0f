#pragma once

#include <memory>
#include <optional>

#include "content/kit/mesh_builder.h"

namespace anvil {

/// Something that stands in a level: how it looks and what of it is solid. Its origin is on the ground, and its front
/// faces +z. Walls reach a little below the origin, so that it may stand on a slope.
struct Prop {
    struct Box {
        Vector3 center;
        Vector3 size;
    };

    MeshPtr mesh;
    std::vector<Box> boxes;
    /// The solid parts that are not boxes.
    TriangleMesh hull;
    /// Bullets pass through its boxes.
    bool piercable = false;
    /// Where it gives light by night.
    std::optional<Vector3> lamp;
    /// Drawn over it by night. Optional.
    MeshPtr litWindows;

    /// How far it reaches from its origin along the ground.
    float Radius() const;
};

/// A mesh builder that also keeps track of what is solid. Solids are given in the prop's own space: `At` and `MirrorX`
/// move only what is drawn.
class PropBuilder : public MeshBuilder {
public:
    /// How far walls reach into the ground.
    static constexpr float FOOTING = 1.2f;

    /// An unseen solid.
    void Obstacle(Vector3 center, Vector3 size) { prop.boxes.push_back({center, size}); }
    /// A solid box that is drawn as it is.
    void Block(Vector3 center, Vector3 size, Paint paint);
    /// A block with that x-by-z footprint, from below the ground up to `height`.
    void Wall(Vector2 at, Vector2 footprint, float height, Paint paint);
    /// Whatever `parts` adds to the builder it is given is drawn, and solid face by face.
    void Shell(const std::function<void(MeshBuilder&)>& parts);

    void MakePiercable() { prop.piercable = true; }
    void SetLamp(Vector3 position) { prop.lamp = position; }

    void SetLitWindows(MeshPtr mesh) { prop.litWindows = std::move(mesh); }

    Prop Finish();

private:
    Prop prop;
};

/// Adds `source` to `target`, moved by `placement`.
void AppendTriangles(TriangleMesh& target, const TriangleMesh& source, const Matrix4& placement);

}  // namespace anvil
