/*
 * Renders the minimap's picture once, on the first frame, into a texture made in `OnCreate`.
 */
#include "player/environment/minimap_camera.h"

#include <utility>

#include "engine/render/render_settings.h"

namespace anvil {

void MinimapCamera::OnCreate() {
    constexpr int DEPTH_BITS = 16;
    instance = this;
    camera = Object().Require<Camera>();
    minimapRenderTexture = std::make_shared<RenderTexture>(RESOLUTION, RESOLUTION, DEPTH_BITS);
    camera->targetTexture = minimapRenderTexture;
}

void MinimapCamera::Render() {
    // These settings are shared, so the old value is put back after the picture.
    const bool fog = std::exchange(RenderSettings::Current().fog, false);
    camera->Render();
    RenderSettings::Current().fog = fog;
    // An enabled camera would keep drawing into the texture.
    camera->SetEnabled(false);
}

}  // namespace anvil
