#pragma once

#include <vector>

#include "engine/math/matrix.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/roster.h"
#include "engine/scene/scene_object.h"

namespace anvil {

enum class ShadowCasting { Off, On, ShadowsOnly };

/// Draws a mesh with a material at its object, while it is enabled and the object active.
class Renderer : public Component {
public:
    MeshPtr mesh;
    MaterialPtr sharedMaterial = DefaultMaterial();
    ShadowCasting shadowCasting = ShadowCasting::On;
    /// For what is held in first person: drawn in front of the world, so that it never pokes into a wall, always at
    /// full detail and without casting a shadow.
    bool viewModel = false;
    /// A renderer whose bounds hold this one's, such as the body round the face or the gun in its hand. While that one
    /// is shown, drawing tests its bounds first, so that finding a part out of sight or too far to draw needs no pose
    /// of the skeleton it hangs on.
    Ref<Renderer> boundedBy;

    /// The renderer's own copy of its material, made on first use, so that a change shows on this renderer alone.
    Material& OwnMaterial();
    /// The same for its mesh, which it must have.
    Mesh& OwnMesh();

    /// A box round what it draws, in world space.
    virtual Bounds WorldBounds() const;
    /// Whether it is shown and lies in the view of a camera as that stood at the last frame's visibility step.
    /// The answer is the same whether or not frames are drawn.
    bool IsVisible() const;

private:
    RosterEntry<Renderer> entry{this};
    std::weak_ptr<Material> ownMaterial;
    std::weak_ptr<Mesh> ownMesh;
};

class MeshRenderer : public Renderer {};

/// Draws a mesh whose vertices each follow one bone (VertexTraits::bone). Bones are read only when it is drawn.
class SkinnedMeshRenderer : public Renderer {
public:
    static constexpr int MAX_BONES = 32;

    std::vector<Ref<SceneObject>> bones;
    /// Per bone, from the mesh's space to the bone's. Left empty, each vertex is given in its own bone's space.
    std::vector<Matrix4> bindPoses;

    /// The body is taken to stay within `boundsRadius` of the point `boundsCenter` in the space of `boundsAnchor`
    /// (none: the renderer's own object). A ragdoll anchors it to its hips.
    Ref<SceneObject> boundsAnchor;
    Vector3 boundsCenter{0, 0.9f, 0};
    float boundsRadius = 1.4f;

    /// Sets `bones`, and `bindPoses` from where they stand now relative to the renderer's object.
    void Bind(std::vector<Ref<SceneObject>> skeleton);
    Bounds WorldBounds() const override;
};

/// Gives the object a mesh renderer.
MeshRenderer& AddMesh(SceneObject& object, MeshPtr mesh, MaterialPtr material = DefaultMaterial());

}  // namespace anvil
