/*
 * Changes a renderer's material, draw order, visibility or mesh colours from components on the
 * same object, copying a material or mesh before writing to it.
 */
#include "player/environment/rendering_utilities.h"

#include "engine/render/renderer.h"
#include "engine/scene/time.h"

namespace anvil {

void UvOffset::OnCreate() {
    auto& renderer = Object().Require<Renderer>();
    renderer.OwnMaterial();
    material = renderer.sharedMaterial;
}

void UvAutoScroll::OnFrame() {
    IncrementOffset(speed.x * Time::Delta(), speed.y * Time::Delta());
}

void ForceRenderQueue::OnEnable() {
    Object().Require<Renderer>().OwnMaterial().renderQueue = queue;
}

void DisableMeshRenderer::OnFrame() {
    Object().Require<Renderer>().SetEnabled(false);
}

void VertexRedToAlpha::OnCreate() {
    Mesh* mesh = &Object().Require<Renderer>().OwnMesh();
    // Goes from the finest mesh down the chain. Each level must be copied before the pointer moves
    // on, since the loop writes to whatever it reaches.
    while (mesh) {
        for (Pixel& color : mesh->colors) color.a = color.r;
        mesh->MarkChanged();
        // The coarser meshes are still shared with other objects.
        if (mesh->coarser) mesh->coarser = std::make_shared<Mesh>(*mesh->coarser);
        mesh = mesh->coarser.get();
    }
}

}  // namespace anvil
