#pragma once

#include "engine/widgets/pointer.h"
#include "engine/widgets/widget.h"

namespace anvil {

/// The base of the standard controls. It shows its state by tinting a graphic.
class Selectable : public Widget, public PointerHandler {
public:
    /// They multiply the graphic's colour, and may lie above 1.
    struct Colors {
        Color normal = Color::WHITE;
        Color highlighted{1.15f, 1.15f, 1.15f};
        Color pressed{0.75f, 0.75f, 0.75f};
        Color disabled{0.55f, 0.55f, 0.55f};
    };

    Colors colors;
    /// When false the control does nothing, but still keeps pointers from what lies beneath.
    bool interactable = true;
    /// None stands for the graphic on the control's own object.
    Ref<Graphic> targetGraphic;

    /// Called before the control is painted.
    void ShowState() const;

    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnHover(bool inside) override { hovered = inside; }
    bool YieldsToScrolling() const override { return true; }

private:
    bool pressed = false;
    bool hovered = false;
};

class Button : public Selectable {
public:
    Event<> clicked;

    void OnClick(const PointerEvent& event) override;
};

}  // namespace anvil
