#pragma once

union SDL_Event;

namespace anvil::Window {

/// Turns a key, text, mouse or touch event into its `Input` call and ignores any other.
/// `pixelsPerPoint` converts the window's own units, which differ from pixels on a dense display.
void ForwardInputEvent(const SDL_Event& event, float pixelsPerPoint);

}  // namespace anvil::Window
