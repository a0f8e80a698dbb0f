#pragma once

#include "engine/render/gl/device.h"
#include "engine/render/painter.h"

namespace anvil {

/// Draws flat things over the whole of the bound surface.
class OverlayPass {
public:
    OverlayPass();
    void Draw(const Painter& painter, const Surface& surface);
    void DrawGrain(float intensity);
    void DrawTint(Color color);
    /// Replaces the surface's pixels by the texture's, which has the same size.
    void Copy(Texture& picture);

private:
    Program paint;
    Program grain;
    Program tint;
    Program copy;
    StreamBuffer buffer;
};

}  // namespace anvil
