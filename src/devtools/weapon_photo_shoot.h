#pragma once

#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace anvil {

/// Turns the scene's weapon into a portrait, written to `FILE_NAME` in the working directory before its first frame.
/// It sits on an orthographic camera that looks along +x; a second camera films that camera's picture on a quad.
class WeaponPhotoShoot : public Component {
public:
    static constexpr const char* FILE_NAME = "weapon_render.png";
    static constexpr int FIRST_PASS_SIZE = 2048;
    static constexpr int WIDTH = 840;
    static constexpr int LARGE_WIDTH = 1760;
    static constexpr int HEIGHT = 608;

    /// A wide portrait, for a long weapon.
    bool large = false;
    /// Below 1 leaves more room round the weapon.
    float sizeMultiplier = 1;
    Ref<Camera> pass2Camera;
    Ref<Renderer> pass2Quad;
    /// Every part of the weapon is drawn with it.
    MaterialPtr material;
    /// The model to take when the scene holds no weapon.
    Ref<SceneObject> fallbackTarget;

    Ref<Camera> camera;
    std::shared_ptr<RenderTexture> renderTexture;

    /// Throws when the file cannot be written.
    void Render();

    void OnFirstFrame() override;

private:
    /// Answers a box round what is left to see of it, and round the origin.
    Bounds PrepareModel(SceneObject& target) const;
    void RenderFirstPass(const Bounds& bounds);
    Bitmap RenderSecondPass();
};

}  // namespace anvil
