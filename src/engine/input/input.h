#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/key.h"
#include "engine/math/vector.h"

namespace anvil {

/// One thing that one pointer did in this frame. Positions are screen pixels from the bottom left corner.
struct PointerInput {
    enum class Phase {
        Down,
        Move,  ///< At most one per pointer and frame, and only while it is down.
        Up,
        Cancel,  ///< Lifted by the system rather than by the user: the pointer is up, but nothing was clicked.
    };

    int id = 0;  ///< The same from `Down` to `Up` or `Cancel`.
    Phase phase = Phase::Down;
    Vector2 position;
    Vector2 delta;  ///< The frame's summed movement; zero in every phase but `Move`.
};

/// Keys, mouse and touches as they stand for the current frame. Game thread only.
///
/// The window, the driver and tests all feed it through the `Push...` functions, which only queue; `BeginFrame`
/// applies the queue. A key or finger changes at most once a frame, so even the briefest tap is seen held for one.
namespace Input {

/// The pointer id of the mouse with its left button. Finger n has the id n + 1.
constexpr int MOUSE_POINTER = 0;

bool GetKey(Key key);
bool GetKeyDown(Key key);
bool GetKeyUp(Key key);

/// Whether any key, mouse button or finger went down in this frame.
bool AnyKeyDown();

/// A named axis of the key map, from -1 to 1; 0 when the map has none of that name.
float GetAxis(std::string_view name);

/// Whether a named button of the key map went down in this frame.
bool GetButtonDown(std::string_view name);

Vector2 MousePosition();

/// The mouse's own movement in this frame (y up), which goes on at the window's edge while it is captured.
Vector2 MouseDelta();

/// Notches that the wheel turned in this frame; positive is up.
float MouseWheel();

/// Whether the mouse steers the view through the key map instead of pointing at widgets.
bool IsMouseCaptured();

bool HasFocus();

/// What was typed in this frame as UTF-8, with a '\b' for every backspace.
const std::string& TypedText();

/// What the mouse, the fingers and the key map's fingers did in this frame, in order.
const std::vector<PointerInput>& Pointers();

void PushKey(Key key, bool down);
void PushText(std::string_view text);
void PushMouseMove(Vector2 position, Vector2 delta);
void PushWheel(float notches);
void PushTouchDown(int finger, Vector2 position);
void PushTouchMove(int finger, Vector2 position);
void PushTouchUp(int finger);

/// Losing the focus releases every key and lifts every finger.
void PushFocus(bool focused);

/// The frame loop's first step: reads the window, applies the queue and runs the key map.
void BeginFrame(float unscaledDeltaTime);

/// Back to the state at process start: nothing held, nothing queued, no key map.
void Reset();

}  // namespace Input
}  // namespace anvil
