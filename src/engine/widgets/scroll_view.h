#pragma once

#include "engine/widgets/pointer.h"
#include "engine/widgets/widget.h"

namespace anvil {

/// A window on taller content, which a finger or the mouse wheel moves up and down.
class ScrollView : public RectMask, public PointerHandler {
public:
    /// A child that hangs from the view's top edge: anchors and pivot at y = 1.
    Ref<RectTransform> content;
    /// An optional child that shows, by its anchors, which part is in view. Hidden while everything fits.
    Ref<RectTransform> thumb;
    /// With `NormalizedPosition`, whenever the content moves.
    Event<Vector2> scrolled;

    /// y is 1 at the top and 0 at the bottom; x is always 0.
    Vector2 NormalizedPosition() const;
    /// Positive brings lower content into view.
    void ScrollBy(float units);

    void OnFrame() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    float Offset() const;
    float MaxOffset() const;

    bool held = false;
    float draggedThisFrame = 0;
    /// Units a second, with which the content glides on once it is let go.
    float speed = 0;
};

}  // namespace anvil
