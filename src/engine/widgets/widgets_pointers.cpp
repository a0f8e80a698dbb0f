/*
 * Turns the frame's pointer input into notices to the handlers on controls. A press is remembered
 * by pointer id from down to up, so drags and the release go to the control that was pressed,
 * wherever the pointer is by then. Hovering is followed separately for the mouse.
 * `DispatchPointers` first drops presses on controls that no longer run, then updates the hover,
 * then delivers the pointers, and finally discards finished presses.
 */
#include <map>

#include "engine/input/input.h"
#include "engine/render/font.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/gui.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget_walk.h"
#include "engine/widgets/widgets.h"

namespace anvil::Widgets {
namespace {

/// In canvas units: a finger on a button of a list may wander this far before it scrolls the list instead.
constexpr float SCROLL_THRESHOLD = 12;
// A wheel value of 1 scrolls the view by -60.
constexpr float UNITS_PER_WHEEL_NOTCH = 60;

using Phase = PointerInput::Phase;
using Notice = void (PointerHandler::*)(const PointerEvent&);

struct Press {
    Ref<SceneObject> control;
    Vector2 start;
};

// Keyed by pointer id, so several fingers can each hold a control of their own.
std::map<int, Press> presses;
Ref<SceneObject> hovered;
Vector2 lastMousePosition;

// Reaches all running handlers of the object, not just the first; a null control is ignored.
void ForEachHandler(const SceneObject* control, const std::function<void(PointerHandler&)>& call) {
    if (!control) return;
    control->ForEachComponent([&](Component& component) {
        if (auto* handler = dynamic_cast<PointerHandler*>(&component); handler && component.IsRunning()) call(*handler);
    });
}

void Tell(const SceneObject* control, Notice notice, const PointerEvent& event) {
    ForEachHandler(control, [&](PointerHandler& handler) { (handler.*notice)(event); });
}

// Needs a live `press.control`, which `Dispatch` has checked. The threshold grows with the canvas:
// at a scale factor of 2 the pointer must travel 24 screen units.
void HandOverToScrolling(Press& press, const PointerEvent& event) {
    if (Distance(press.start, event.position) < SCROLL_THRESHOLD * Canvas::ScaleFactor()) return;
    const auto* handler = RunningOn<PointerHandler>(*press.control);
    const auto* view = handler && handler->YieldsToScrolling() ? press.control->GetInParents<ScrollView>() : nullptr;
    if (!view) return;
    // The old control gets its release but no click, and the view a press, so both see a complete
    // sequence. The caller then sends this same move to the view as a drag.
    Tell(std::exchange(press.control, view->Object()), &PointerHandler::OnPointerUp, event);
    Tell(press.control, &PointerHandler::OnPointerDown, event);
}

void Dispatch(const PointerInput& input) {
    const PointerEvent event{input.id, input.position, input.delta, input.phase == Phase::Cancel};
    // Creates an empty entry for an id without a press; the clean-up at the end of
    // `DispatchPointers` removes it again.
    Press& press = presses[input.id];
    if (input.phase == Phase::Down) press = {ControlAt(input.position), input.position};
    if (!press.control) return;

    if (input.phase == Phase::Down) {
        Tell(press.control, &PointerHandler::OnPointerDown, event);
    } else if (input.phase == Phase::Move) {
        HandOverToScrolling(press, event);
        Tell(press.control, &PointerHandler::OnDrag, event);
    } else {
        // Emptied before the handlers run, which ends the press and lets its entry be erased.
        const Ref<SceneObject> control = std::exchange(press.control, nullptr);
        Tell(control, &PointerHandler::OnPointerUp, event);
        // A click needs the release to land on the pressed control. The lookup follows
        // `OnPointerUp`, so a control that this notice hides or covers gets no click.
        if (!event.cancelled && ControlAt(input.position) == control) Tell(control, &PointerHandler::OnClick, event);
    }
}

void FollowMouse() {
    // The exchange stores the new position and yields the old one for the comparison.
    const bool moved = std::exchange(lastMousePosition, Input::MousePosition()) != Input::MousePosition();
    if (!moved && Input::MouseWheel() == 0) return;
    // A captured mouse hovers over nothing, so the former control is told that the hover ended.
    const Ref<SceneObject> control = Input::IsMouseCaptured() ? nullptr : ControlAt(lastMousePosition);
    if (control != hovered) {
        // The old control hears of the end before the new one hears of the start, and `hovered` is
        // already up to date when either handler runs.
        ForEachHandler(std::exchange(hovered, control), [](PointerHandler& handler) { handler.OnHover(false); });
        ForEachHandler(control, [](PointerHandler& handler) { handler.OnHover(true); });
    }
    if (auto* view = control ? control->GetInParents<ScrollView>() : nullptr)
        view->ScrollBy(-Input::MouseWheel() * UNITS_PER_WHEEL_NOTCH);
}

}  // namespace

void DispatchPointers() {
    Gui::BeginFrame();
    // Asking for them brings their layout up to date before the frame's hooks read it.
    Canvas::Shown();
    // A control that has been hidden loses its pointers for good, even if it comes back.
    for (auto& [id, press] : presses)
        if (press.control && !RunningOn<PointerHandler>(*press.control)) press.control = nullptr;

    // Hover comes first, so a control under the mouse knows of it before a press arrives.
    FollowMouse();
    for (const PointerInput& input : Input::Pointers()) Dispatch(input);
    std::erase_if(presses, [](const auto& entry) { return !entry.second.control; });
}

// Presses and hover are dropped without any notice to their controls.
void Reset() {
    Font::ClearGlyphs();
    Gui::BeginFrame();
    presses.clear();
    hovered = nullptr;
    lastMousePosition = {};
}

}  // namespace anvil::Widgets
