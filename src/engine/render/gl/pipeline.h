#pragma once

#include <memory>

#include "engine/render/gl/effects_pass.h"
#include "engine/render/gl/overlay_pass.h"
#include "engine/render/gl/sky_pass.h"
#include "engine/render/gl/surface_pass.h"
#include "engine/render/gl/water_pass.h"

namespace anvil {

/// Owns the passes and runs them in order. It lives from Graphics::Start to Graphics::Stop.
class Pipeline {
public:
    /// Every enabled camera, then the overlay.
    void DrawFrame(const Surface& screen);
    void DrawView(const View& view, const Lighting& lighting, const Surface& surface);

    static Surface SurfaceOf(RenderTexture& texture);

private:
    /// Where the cameras draw when edges are smoothed, and where that is resolved.
    struct Multisampled {
        Multisampled(int width, int height);

        GlName framebuffer{GlName::Kind::Framebuffer};
        GlName color;
        GlName depth;
        RenderTexture resolved;
    };

    void DrawCameras(const Surface& screen);

    GlName viewUniforms{GlName::Kind::Buffer};
    ShadowMap shadowMap;
    SurfacePass surfaces;
    SkyPass sky;
    WaterPass water;
    EffectsPass effects;
    OverlayPass overlay;
    Painter painter;
    std::unique_ptr<Multisampled> multisampled;
    bool hasShadows = false;
};

}  // namespace anvil
