#pragma once

#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/view.h"

namespace anvil {

class Renderer;
class Terrain;

/// One mesh to draw. It points into the scene, so it serves for one pass only.
struct DrawItem {
    const Mesh* mesh = nullptr;
    const Material* material = DefaultMaterial().get();
    /// None for a mesh in world space.
    const Renderer* renderer = nullptr;
    Bounds bounds;
    float distance = 0;
    /// The ground is behind nearly everything else, so it is drawn after it, when hidden pixels cost nothing.
    bool ground = false;
};

using DrawList = std::vector<DrawItem>;

/// A mesh that items drawn together were merged into: its triangles, and its vertices as they are uploaded.
struct MergedMesh;
/// Kept for the next list made with the same store, with their memory and buffers.
using MergedMeshes = std::vector<std::unique_ptr<MergedMesh>>;

/// Replaces the items whose mesh is `drawnTogether` by one item in world space for each of their materials.
void MergeDrawnTogether(DrawList& list, MergedMeshes& store);

/// What the view shows, in the order to draw it: by queue, solid things from near to far, the others from far to near.
DrawList CollectVisible(const View& view);

/// The hills, scenery and trees inside `volume`, as fine as they show from `distance`.
DrawList CollectStaticCasters(const Frustum& volume, float distance, Vector3 toSun);
/// The renderers inside `volume`, somewhat coarser than `view` shows them, that lie within the shadow distance and
/// whose shadow may fall into the view.
DrawList CollectMovingCasters(const Frustum& volume, const View& view, Vector3 toSun);

/// All terrain, scenery and trees together.
struct StaticCasters {
    Bounds bounds;
    /// Changes when they do.
    unsigned version = 0;

    static StaticCasters Survey();
};

/// Sets the `bones` uniform of the program in use, and the winding, for that item.
void SetPlacement(const DrawItem& item, int location);
bool IsSkinned(const DrawItem& item);

/// Adds the terrain's ground and details, but not its trees.
void CollectTerrain(Terrain& terrain, const View& view, DrawList& list);

/// Adds the slopes inside `volume` that face away from the sun, which are all of the ground that casts a shadow.
void CollectShadedSlopes(Terrain& terrain, const Frustum& volume, Vector3 toSun, DrawList& list);

}  // namespace anvil
