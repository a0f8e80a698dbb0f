/*
 * Runs a whole frame: the cameras in order of depth, then the painter's overlay on top. DrawFrame
 * decides whether the cameras draw into a multisampled buffer or straight to the screen,
 * DrawCameras leaves out those that would be hidden, and DrawView runs the passes for one view.
 * The shadow map and `hasShadows` outlive a view on purpose, as a camera that clears only depth
 * goes on using them.
 */
#include "engine/render/gl/pipeline.h"

#include <algorithm>
#include <string_view>
#include <thread>

#include "engine/render/terrain.h"

namespace anvil {
namespace {

constexpr int SAMPLES = 4;

// glClear obeys the depth mask, which the effects pass leaves off.
void Clear(GLbitfield buffers, Color color) {
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(buffers);
}

/// Smoothing edges triples a software rasteriser's work, which only many processors make up for.
bool CanAffordAntialiasing(const Surface& screen) {
    constexpr unsigned PIXELS_PER_PROCESSOR = 100'000;
    const std::string_view device = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const bool software = device.starts_with("llvmpipe") || device.starts_with("softpipe");
    // May be 0 where the count is unknown, and then a software rasteriser gets no smoothing. At
    // 1280 x 720, 921,600 pixels, it takes 10 processors.
    static const unsigned processors = std::thread::hardware_concurrency();
    const bool isPicture = screen.framebuffer != 0;
    return isPicture || !software ||
           static_cast<unsigned>(screen.width * screen.height) <= processors * PIXELS_PER_PROCESSOR;
}

}  // namespace

// Renderbuffers cannot be sampled as textures, so the smoothed picture needs `resolved` to be
// copied from.
Pipeline::Multisampled::Multisampled(int width, int height) : resolved(width, height, 0) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    color = AttachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, width, height, SAMPLES);
    depth = AttachRenderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, width, height, SAMPLES);
}

Surface Pipeline::SurfaceOf(RenderTexture& texture) {
    return {texture.Gpu().framebuffer, texture.Width(), texture.Height()};
}

void Pipeline::DrawFrame(const Surface& screen) {
    FrameStatistics() = {};
    const auto [framebuffer, width, height] = screen;
    if (QualitySettings::Preset().antialiasing && CanAffordAntialiasing(screen)) {
        if (!multisampled || multisampled->resolved.Width() != width || multisampled->resolved.Height() != height) {
            multisampled = std::make_unique<Multisampled>(width, height);
        }
        DrawCameras({multisampled->framebuffer, width, height});
        SurfaceOf(multisampled->resolved).Bind();
        // Has to follow the Bind above: only the reading side moves to the multisampled buffer,
        // and `resolved` remains the target.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled->framebuffer);
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        screen.Bind();
        overlay.Copy(multisampled->resolved);
    } else {
        multisampled.reset();
        DrawCameras(screen);
    }

    // The overlay comes after the resolve, once for all cameras, and the painter is emptied for
    // the next frame.
    if (Graphics::overlay) Graphics::overlay(painter);
    screen.Bind();
    overlay.Draw(painter, screen);
    painter.Clear();
}

void Pipeline::DrawCameras(const Surface& screen) {
    std::vector<const Camera*> cameras;
    RosterEntry<Camera>::ForEachShown([&](const Camera& camera) { cameras.push_back(&camera); });
    // Stable, so cameras of equal depth keep their order from frame to frame.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    // A camera that clears the screen hides all those before it.
    const auto fillsScreen = [](const Camera* camera) {
        return !camera->targetTexture && camera->clear != CameraClear::DepthOnly;
    };
    // With no camera to fill it, the screen would still hold old pixels.
    if (std::none_of(cameras.begin(), cameras.end(), fillsScreen)) {
        screen.Bind();
        Clear(GL_COLOR_BUFFER_BIT, Color::BLACK);
    }
    for (auto next = cameras.begin(); next != cameras.end();) {
        const Camera& camera = **next++;
        // `next` is already past this camera. Of two skybox cameras and a depth-only one, in that
        // order, the first is skipped and the others are drawn. Cameras with a target texture are
        // never skipped.
        if (!camera.targetTexture && std::any_of(next, cameras.end(), fillsScreen)) continue;
        const View view = View::Of(camera);
        DrawView(view, Lighting::Gather(view), camera.targetTexture ? SurfaceOf(*camera.targetTexture) : screen);
        // Applied before the next camera draws, so what that one puts on top stays free of this
        // grain and tint.
        const auto* grain = camera.Object().Get<FilmGrain>();
        if (grain && grain->IsRunning()) overlay.DrawGrain(grain->intensity);
        if (camera.tint.a > 0) overlay.DrawTint(camera.tint);
    }
}

void Pipeline::DrawView(const View& view, const Lighting& lighting, const Surface& surface) {
    const DrawList items = CollectVisible(view);
    // This also binds the general uniform buffer target, which glBufferData fills further down.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, viewUniforms);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    // A camera that draws over another keeps that one's shadows.
    if (view.clear != CameraClear::DepthOnly) {
        hasShadows = lighting.sunCastsShadows && QualitySettings::Preset().shadowResolution > 0 && !items.empty();
        if (hasShadows) shadowMap.Update(view, lighting.toSun);
    }
    const ShadowMap* shadows = hasShadows ? &shadowMap : nullptr;
    const ViewUniforms uniforms(view, lighting, shadowMap.Current().worldToShadow);
    glBufferData(GL_UNIFORM_BUFFER, sizeof uniforms, &uniforms, GL_STREAM_DRAW);

    // Updating the shadow map has bound framebuffers of its own, so the surface is bound only now.
    surface.Bind();
    Clear(GL_DEPTH_BUFFER_BIT | (view.clear == CameraClear::DepthOnly ? 0 : GL_COLOR_BUFFER_BIT), view.background);
    // Works because CollectVisible sorts by queue: the two bounds cut the list into solid,
    // transparent and overlaid items. If a queue has none, its range is empty.
    const auto queuedFrom = [&](int queue) {
        return std::find_if(items.begin(), items.end(),
                            [&](const DrawItem& item) { return item.material->Queue() >= queue; });
    };
    const auto transparent = queuedFrom(Material::TRANSPARENT_QUEUE);
    const auto overlaid = queuedFrom(Material::OVERLAY_QUEUE);

    surfaces.Draw({items.begin(), transparent}, lighting, shadows);
    // Drawn before whatever blends, which needs the finished background behind it.
    if (view.clear == CameraClear::Skybox) sky.Draw(view, lighting);
    RosterEntry<Water>::ForEachShown([&](Water& sea) {
        if (view.Shows(sea.Object())) water.Draw(sea, view, lighting);
    });
    surfaces.Draw({transparent, overlaid}, lighting, shadows);
    effects.DrawParticles(view, lighting);
    // A depth-only camera comes on top of another, and would show the lines a second time.
    if (view.clear != CameraClear::DepthOnly) effects.DrawDebugLines();
    surfaces.Draw({overlaid, items.end()}, lighting, shadows);
}

}  // namespace anvil
