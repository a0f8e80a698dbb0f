#pragma once

#include "engine/math/vector.h"

namespace anvil {

/// One finger, or the mouse. In screen pixels from the bottom left corner.
struct PointerEvent {
    int pointerId = 0;
    Vector2 position;
    /// The frame's movement; zero but for a drag.
    Vector2 delta;
    /// Lifted by the system rather than by the user: the window has lost the focus, or the mouse has been freed.
    bool cancelled = false;
};

/// A second base for a component under a canvas, which makes its object a control: its rectangle takes pointers while
/// the component is running. A pointer belongs to the topmost control at the place where it went down, wherever it
/// goes, and several may hold one control. A component that is disabled meanwhile hears no more of it.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// At most once for each pointer and frame, from the least movement on.
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After `OnPointerUp`, when the pointer was lifted over the control.
    virtual void OnClick(const PointerEvent& /*event*/) {}
    /// The free mouse has come over the control, or has left it.
    virtual void OnHover(bool /*inside*/) {}

    /// Whether a scroll view round the control takes over a pointer that is dragged.
    virtual bool YieldsToScrolling() const { return false; }

protected:
    ~PointerHandler() = default;
};

}  // namespace anvil
