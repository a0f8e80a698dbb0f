/*
 * Gives renderers private copies of shared materials and meshes, works out their bounds and tests
 * these against the last frame's views. IsVisible goes through the virtual WorldBounds, so a
 * skinned mesh is judged by its anchored box.
 */
#include "engine/render/renderer.h"

#include "engine/render/view.h"

namespace anvil {
namespace {

/// Replaces `shared` by a copy, unless it still is the copy made earlier.
template <class T>
T& Own(std::shared_ptr<T>& shared, std::weak_ptr<T>& earlierCopy) {
    // Assigning another material or mesh makes the next call copy again. Null is tested first
    // because an empty weak pointer also locks to null, and the two would compare equal.
    if (!shared || shared != earlierCopy.lock()) {
        shared = shared ? std::make_shared<T>(*shared) : std::make_shared<T>();
        earlierCopy = shared;
    }
    return *shared;
}

}  // namespace

Material& Renderer::OwnMaterial() {
    return Own(sharedMaterial, ownMaterial);
}

Mesh& Renderer::OwnMesh() {
    return Own(mesh, ownMesh);
}

Bounds Renderer::WorldBounds() const {
    return mesh ? mesh->bounds.Transformed(Object().LocalToWorld()) : Bounds::Around(Object().Position(), {});
}

bool Renderer::IsVisible() const {
    if (!IsRunning()) return false;
    const Bounds bounds = WorldBounds();
    for (const View& view : View::OfLastFrame()) {
        if (view.Shows(Object()) && view.frustum.Touches(bounds)) return true;
    }
    return false;
}

void SkinnedMeshRenderer::Bind(std::vector<Ref<SceneObject>> skeleton) {
    bones = std::move(skeleton);
    bindPoses.clear();
    for (const Ref<SceneObject>& bone : bones) {
        // Leads from the renderer's space through the world into the bone's, so the skeleton must
        // stand in the mesh's modelled pose.
        bindPoses.push_back(bone->LocalToWorld().Inverse() * Object().LocalToWorld());
    }
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    const SceneObject& anchor = boundsAnchor ? *boundsAnchor : Object();
    return Bounds::Around(anchor.TransformPoint(boundsCenter), Vector3::ONE * (2 * boundsRadius));
}

MeshRenderer& AddMesh(SceneObject& object, MeshPtr mesh, MaterialPtr material) {
    auto& renderer = object.Add<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.sharedMaterial = std::move(material);
    return renderer;
}

}  // namespace anvil
