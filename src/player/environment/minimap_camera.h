#pragma once

#include "engine/render/camera.h"
#include "engine/render/texture.h"

namespace anvil {

/// Pictures the level once for the minimap. Its camera then stays, disabled, to project markers onto that picture.
class MinimapCamera : public Component {
public:
    static constexpr int RESOLUTION = 1024;

    static inline Ref<MinimapCamera> instance;

    Ref<Camera> camera;
    std::shared_ptr<RenderTexture> minimapRenderTexture;

    TexturePtr Minimap() const { return minimapRenderTexture; }
    /// Draws the level into the texture, without fog.
    void Render();

    void OnCreate() override;
    void OnFirstFrame() override { Render(); }
};

}  // namespace anvil
