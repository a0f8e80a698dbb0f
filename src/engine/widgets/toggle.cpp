/*
 * Keeps an on/off state and shows it with two marks. Switching on inside a group first switches
 * the others off through the same `SetOn`, whose nested calls, being for off, search no further.
 */
#include "engine/widgets/toggle.h"

namespace anvil {

void Toggle::SetOn(bool value) {
    if (std::exchange(on, value) == value) return;
    if (on && group)
        for (Toggle* other : group->Object().GetAllInChildren<Toggle>(SceneObject::Search::IncludeInactive))
            if (other != this && other->group == group) other->SetOn(false);
    ShowMarks();
    changed.Raise(value);
}

void Toggle::OnCreate() {
    ShowMarks();
}

void Toggle::OnClick(const PointerEvent&) {
    // In a group this asks for on, so tapping the lit toggle changes nothing.
    if (interactable) SetOn(!on || group);
}

void Toggle::ShowMarks() const {
    if (onMark) onMark->SetActive(on);
    if (offMark) offMark->SetActive(!on);
}

}  // namespace anvil
