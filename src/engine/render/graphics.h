#pragma once

#include <functional>

#include "engine/render/bitmap.h"

namespace anvil {

class Painter;

/// Drawing as a whole. The game runs the same with it stopped, and drawing changes nothing that the game reads.
class Graphics {
public:
    /// Takes up the window's context, or makes an off-screen one; whatever draws calls this itself. Throws when there
    /// is no OpenGL ES 3.0. The engine calls Stop when it ends.
    static void Start();
    static void Stop();
    static bool IsStarted();

    /// Paints what lies over the cameras' picture. Called for each frame that is drawn.
    static inline std::function<void(Painter&)> overlay;

    /// Draws every enabled camera and the overlay to the context's own surface, at the screen's size.
    static void DrawFrame();
    /// Draws the same into a picture.
    static Bitmap Capture();
    /// Waits until everything has been drawn; for timing.
    static void Finish();

    struct Statistics {
        int drawCalls = 0;
        int triangles = 0;
    };
    /// Of the last drawn frame, shadows included.
    static Statistics LastFrame();

    // For the frame loop, with or without a context.
    /// Notes what the cameras see, for Renderer::IsVisible.
    static void UpdateVisibility();
    /// Between two scenes: restores the default render settings and forgets what belonged to the old scene.
    static void ResetScene();
};

}  // namespace anvil
