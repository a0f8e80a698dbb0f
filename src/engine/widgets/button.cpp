/*
 * Records presses and hovering from pointer events and turns them into a tint, where disabled
 * outranks pressed and pressed outranks hovered.
 */
#include "engine/widgets/button.h"

namespace anvil {

void Selectable::ShowState() const {
    if (Graphic* graphic = targetGraphic ? targetGraphic.Get() : Object().Get<Graphic>())
        graphic->tint = !interactable ? colors.disabled
                        : pressed     ? colors.pressed
                        : hovered     ? colors.highlighted
                                      : colors.normal;
}

void Selectable::OnDisable() {
    // Otherwise a control disabled during a press would still look pressed when enabled again.
    pressed = hovered = false;
}

void Selectable::OnPointerDown(const PointerEvent&) {
    pressed = true;
}

void Selectable::OnPointerUp(const PointerEvent&) {
    pressed = false;
}

void Button::OnClick(const PointerEvent&) {
    if (interactable) clicked.Raise();
}

}  // namespace anvil
