/*
 * Creates and destroys the pipeline along with its graphics context, and renders frames, camera
 * textures and reflection probes through it. Camera::Render and RenderProbe gather their view and
 * lighting at once, then hand the drawing to RunOrKeep. That draws immediately if there is a
 * context, and otherwise queues the work until Start has made the pipeline.
 */
#include "engine/render/graphics.h"

#include <utility>

#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/debug_lines.h"
#include "engine/render/gl/pipeline.h"

namespace anvil {
namespace {

constexpr int PROBE_RESOLUTION = 16;
constexpr float PROBE_REACH = 300;
// In the order of ReflectionProbe::Faces, since one index serves both.
constexpr Vector3 PROBE_DIRECTIONS[] = {Vector3::RIGHT, Vector3::LEFT,    Vector3::UP,
                                        Vector3::DOWN,  Vector3::FORWARD, Vector3::BACK};
constexpr std::size_t MAX_WAITING = 32;

std::unique_ptr<Pipeline> pipeline;
/// Renders that were asked for while there was no context.
std::vector<std::function<void()>> waiting;

void RunOrKeep(std::function<void()> render) {
    if (Window::HasGraphicsContext()) {
        // Start plays back older waiting renders first, so the order of requests holds.
        Graphics::Start();
        render();
        return;
    }
    // A full queue drops its oldest entry. A probe takes six of the 32 places.
    if (waiting.size() == MAX_WAITING) waiting.erase(waiting.begin());
    waiting.push_back(std::move(render));
}

Color MeanColor(const Bitmap& picture) {
    Color sum = Color::CLEAR;
    for (const Pixel pixel : picture.pixels) sum = sum + pixel.ToColor();
    // The picture must have at least one pixel, or this divides by zero.
    return sum * (1 / static_cast<float>(picture.pixels.size()));
}

}  // namespace

void Graphics::Start() {
    Window::EnsureGraphicsContext();
    if (pipeline) return;
    pipeline = std::make_unique<Pipeline>();
    // The waiting renders use `pipeline`, so it has to exist by now. The exchange empties the
    // queue first, so that a render which adds to it cannot disturb this loop.
    for (const auto& render : std::exchange(waiting, {})) render();
}

void Graphics::Stop() {
    waiting.clear();
    if (!Window::HasGraphicsContext()) GlName::ForgetAll();
    pipeline.reset();
    GlName::ForgetAll();
}

bool Graphics::IsStarted() {
    return pipeline != nullptr;
}

void Graphics::DrawFrame() {
    Start();
    pipeline->DrawFrame({0, Screen::Width(), Screen::Height()});
}

Bitmap Graphics::Capture() {
    Start();
    RenderTexture target(Screen::Width(), Screen::Height());
    pipeline->DrawFrame(Pipeline::SurfaceOf(target));
    Bitmap picture = target.ReadPixels();
    // Blending can leave alpha below 255 in the target, which would make the picture see-through.
    for (Pixel& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

void Graphics::Finish() {
    if (pipeline) glFinish();
}

Graphics::Statistics Graphics::LastFrame() {
    return FrameStatistics();
}

void Graphics::UpdateVisibility() {
    std::vector<View>& views = View::OfLastFrame();
    views.clear();
    RosterEntry<Camera>::ForEachShown([&](const Camera& camera) { views.push_back(View::Of(camera)); });
}

void Graphics::ResetScene() {
    RenderSettings::Current() = {};
    View::OfLastFrame().clear();
    DebugLines::shown = false;
    DebugLines::Clear();
    waiting.clear();
}

void Camera::Render() {
    if (!targetTexture) return;
    const View view = View::Of(*this);
    RunOrKeep([view, lighting = Lighting::Gather(view), target = targetTexture] {
        pipeline->DrawView(view, lighting, Pipeline::SurfaceOf(*target));
    });
}

void ReflectionProbe::RenderProbe() {
    for (std::size_t face = 0; face < capture->faces.size(); ++face) {
        // Six square views of 90 degrees cover all directions without overlap.
        const View view =
            View::Perspective(Object().Position(), Quaternion::Look(PROBE_DIRECTIONS[face]), 90, 1, 1, PROBE_REACH);
        Lighting lighting = Lighting::Gather(view);
        lighting.sunCastsShadows = false;
        // Sharing `capture` keeps the result's storage alive even if the probe is gone when this
        // runs.
        RunOrKeep([view, lighting, face, capture = capture] {
            RenderTexture target(PROBE_RESOLUTION, PROBE_RESOLUTION);
            pipeline->DrawView(view, lighting, Pipeline::SurfaceOf(target));
            capture->faces[face] = MeanColor(target.ReadPixels());
            // The first face sets this to false again and the last to true, so Captured gives null
            // while a probe is being redone.
            capture->done = face + 1 == capture->faces.size();
        });
    }
}

}  // namespace anvil
