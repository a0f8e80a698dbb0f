#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/render/mesh.h"
#include "engine/render/roster.h"
#include "engine/scene/scene_object.h"

namespace anvil {

/// A copy of a mesh at a place in the world.
struct PlacedMesh {
    MeshPtr mesh;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
    Color shade;

    /// Adds the triangles that serve at that distance to `merged`, but leaves its bounds alone.
    void AppendTo(Mesh& merged, float distance) const;
};

/// Many meshes that never move, drawn as a few: those in one square of the map are merged, once for each band of
/// distance, when that is first drawn.
class MeshBatch {
public:
    /// In world space. `shade` multiplies the mesh's colours, to tell copies apart.
    void Add(MeshPtr mesh, Vector3 position, Quaternion rotation, Vector3 scale, Color shade = {1, 1, 1, 1});
    void Add(MeshPtr mesh, Vector3 position, float yaw = 0, float scale = 1, Color shade = {1, 1, 1, 1});

    class Cell {
    public:
        Bounds bounds;
        /// Everything in the cell, as fine as that distance needs.
        const Mesh& AtDistance(float distance);

    private:
        friend class MeshBatch;
        std::vector<PlacedMesh> pieces;
        std::vector<MeshPtr> merged;
    };

    std::map<std::pair<int, int>, Cell>& Cells() { return cells; }
    /// Differs between batches, and changes with every addition.
    unsigned Version() const { return version; }

private:
    std::map<std::pair<int, int>, Cell> cells;
    unsigned version = 0;
};

/// A level's buildings, walls and rocks. Far cheaper than a renderer each, and they cast shadows at any distance.
class Scenery : public Component, public MeshBatch {
private:
    RosterEntry<Scenery> entry{this};
};

}  // namespace anvil
