/*
 * Turns a pointer's horizontal place into a value and shows it through the anchors of fill and
 * handle. Press and drag both lead to `SetValue`, which updates them and raises `changed` if the
 * value differs.
 */
#include "engine/widgets/slider.h"

namespace anvil {

void Slider::SetValue(float wanted) {
    wanted = Clamp(wholeNumbers ? std::round(wanted) : wanted, minValue, maxValue);
    if (std::exchange(value, wanted) == wanted) return;
    ShowValue();
    changed.Raise(value);
}

void Slider::OnCreate() {
    ShowValue();
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!interactable) return;
    const Rect way = (handle ? RectTransform::Of(*handle->Object().Parent()) : Layout()).ScreenArea();
    // On a way from x = 100 to 300 with a range of 0 to 10, a pointer at 150 gives 2.5.
    SetValue(Lerp(minValue, maxValue, InverseLerp(way.x, way.Max().x, event.position.x)));
}

void Slider::ShowValue() const {
    const float share = InverseLerp(minValue, maxValue, value);
    if (fill) fill->SetAnchorMax({share, fill->AnchorMax().y});
    if (handle) handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
}

}  // namespace anvil
