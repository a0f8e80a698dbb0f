/*
 * Creates, resizes, presents and destroys one SDL window and its OpenGL ES context, both held in
 * one static record. Open makes a visible window, while EnsureGraphicsContext makes a hidden one
 * when there is no context yet. A visible window passes its size on to Screen; a hidden one takes
 * its size from there. PumpEvents drains SDL's queue into the record, Screen and Input. A failure
 * to open or resize closes everything before it throws.
 */
#include "engine/platform/window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/platform/window_events.h"

namespace anvil::Window {
namespace {

constexpr int MINIMUM_WIDTH = 320;
constexpr int MINIMUM_HEIGHT = 180;

// The default values describe the closed state, to which Close returns by assigning a fresh
// record. A context with visible still false means off-screen drawing.
struct Surface {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool visible = false;
    bool closeRequested = false;
    bool mouseCaptured = false;
    float pixelsPerPoint = 1;
};

Surface surface;
constexpr int DEFAULT_FRAME_RATE = 30;
int targetFrameRate = DEFAULT_FRAME_RATE;

[[noreturn]] void Fail(const std::string& what) {
    // The error text is read before Close, whose own SDL calls may replace or clear it.
    const std::string message = what + " (" + SDL_GetError() + ")";
    Close();
    throw std::runtime_error(message);
}

SDL_Window* CreateSurface(const std::string& title, Uint32 flags) {
    // SDL chooses the window's pixel format from these attributes, so they must be set before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          Screen::Width(), Screen::Height(), flags | SDL_WINDOW_OPENGL);
    if (!window) Fail("cannot create a surface for OpenGL ES 3.0");
    return window;
}

void CreateContext() {
    surface.context = SDL_GL_CreateContext(surface.window);
    if (!surface.context) Fail("cannot create an OpenGL ES 3.0 context");
}

/// With no display SDL falls back to drivers that draw into nothing and report success.
bool FellBackToInvisibleDriver() {
    // The driver's name is null until SDL's video has started, so this may be called only after a
    // successful start.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

void AdoptWindowSize() {
    int width = 0;
    int height = 0;
    int widthInPoints = 0;
    // The first size is in pixels and the second in the window's own units. A window 1440 units
    // wide with 2880 pixels across gives 2 pixels per point. The lower limit of 1 keeps a width of
    // 0 from dividing by zero.
    SDL_GL_GetDrawableSize(surface.window, &width, &height);
    SDL_GetWindowSize(surface.window, &widthInPoints, nullptr);
    Screen::SetSize(width, height);
    surface.pixelsPerPoint = static_cast<float>(width) / static_cast<float>(std::max(widthInPoints, 1));
}

void OpenOffscreen() {
    // Nobody reads this surface's events, so SDL must not turn Ctrl-C into one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Override priority wins over an SDL_VIDEODRIVER variable in the environment, which a plain
    // SDL_SetHint would not.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot start off-screen drawing");
    surface.window = CreateSurface("", SDL_WINDOW_HIDDEN);
    CreateContext();
}

/// An off-screen surface cannot change its size, but the context can move to a new one.
void MatchOffscreenSize() {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(surface.window, &width, &height);
    if (width == Screen::Width() && height == Screen::Height()) return;

    // Until the new surface exists the record keeps the old one, so a failure here still lets
    // Close destroy it.
    SDL_Window* resized = CreateSurface("", SDL_WINDOW_HIDDEN);
    const bool moved = SDL_GL_MakeCurrent(resized, surface.context) == 0;
    // The old window goes only after the context has been asked to move. The new one is recorded
    // before a failed move is reported, so that Close destroys it too.
    SDL_DestroyWindow(surface.window);
    surface.window = resized;
    if (!moved) Fail("cannot resize the off-screen surface");
}

void HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        // SDL sends this for every change of size, whether the user or the program caused it.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            AdoptWindowSize();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            Input::PushFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            Input::PushFocus(false);
            break;
        default:
            break;
    }
}

}  // namespace

// The hints come first, because SDL reads its choice of driver when video starts. The visible flag
// is set only once the context exists, so IsOpen is never true of a half-made window.
void Open(const std::string& title, bool fullscreen) {
    // The mouse and the fingers are separate pointers; neither may echo the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The renderer calls the system's OpenGL ES library directly, which pairs with EGL.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // Asked for a session that does not exist, the Wayland library prints a complaint of its own.
    if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || FellBackToInvisibleDriver()) {
        Close();
        throw std::runtime_error("no display to open a window on: set DISPLAY or WAYLAND_DISPLAY");
    }

    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    surface.window = CreateSurface(title, flags);
    SDL_SetWindowMinimumSize(surface.window, MINIMUM_WIDTH, MINIMUM_HEIGHT);
    CreateContext();
    SDL_GL_SetSwapInterval(1);
    surface.visible = true;
    // The window may not have the size that was asked for, above all in full screen, so the real
    // one is read back.
    AdoptWindowSize();
}

bool IsOpen() {
    return surface.visible;
}

// An open window needs nothing here, since its size events keep Screen in step with it.
void EnsureGraphicsContext() {
    if (!surface.context) {
        OpenOffscreen();
    } else if (!surface.visible) {
        MatchOffscreenSize();
    }
}

bool HasGraphicsContext() {
    return surface.context != nullptr;
}

void Present() {
    if (surface.visible) SDL_GL_SwapWindow(surface.window);
}

void SetVerticalSync(int refreshes) {
    if (surface.visible) SDL_GL_SetSwapInterval(refreshes);
}

void SetTargetFrameRate(int framesPerSecond) {
    // Zero and negative rates become 1, so a reader can divide by the result.
    targetFrameRate = std::max(framesPerSecond, 1);
}

int TargetFrameRate() {
    return targetFrameRate;
}

void PumpEvents() {
    if (!surface.visible) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            // SDL also raises this event for SIGINT and SIGTERM. The flag stays set until Close.
            surface.closeRequested = true;
        } else if (event.type == SDL_WINDOWEVENT) {
            HandleWindowEvent(event.window);
        } else {
            ForwardInputEvent(event, surface.pixelsPerPoint);
        }
    }
}

bool CloseRequested() {
    return surface.closeRequested;
}

void SetMouseCaptured(bool captured) {
    // A repeated request stops here, so callers may state their wish in every frame.
    if (!surface.visible || captured == surface.mouseCaptured) return;
    surface.mouseCaptured = captured;
    SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE);
}

void Close() {
    // The context goes before its window, and both before SDL itself. Each is tested, so this also
    // cleans up after an opening that failed halfway, and a second call finds nothing to do.
    if (surface.context) SDL_GL_DeleteContext(surface.context);
    if (surface.window) SDL_DestroyWindow(surface.window);
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_Quit();
    surface = {};
}

void ResetStatics() {
    Close();
    targetFrameRate = DEFAULT_FRAME_RATE;
}

}  // namespace anvil::Window
