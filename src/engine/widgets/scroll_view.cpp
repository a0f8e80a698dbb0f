/*
 * Scrolls by moving the content's anchored position between zero and the height that does not fit
 * the view. Drags move it at once and add up in `draggedThisFrame`, from which `OnFrame` derives a
 * speed; after the release that speed carries the content on until it decays.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/scene/time.h"
#include "engine/widgets/canvas.h"

namespace anvil {
namespace {

/// The share of its speed that gliding content has left after a second.
constexpr float GLIDE_DECAY = 0.02f;
constexpr float RESTING_SPEED = 5;
constexpr float SPEED_SMOOTHING = 0.5f;

}  // namespace

Vector2 ScrollView::NormalizedPosition() const {
    return {0, 1 - InverseLerp(0, MaxOffset(), Offset())};
}

void ScrollView::ScrollBy(float units) {
    constexpr float LEAST_MOVE = 0.01f;
    const float offset = Clamp(Offset() + units, 0, MaxOffset());
    if (std::abs(offset - Offset()) < LEAST_MOVE) return;
    content->SetAnchoredPosition({content->AnchoredPosition().x, offset});
    scrolled.Raise(NormalizedPosition());
}

void ScrollView::OnFrame() {
    const float seconds = Time::RealDelta();
    if (!held) {
        // The power makes the decay independent of the frame rate: half a second leaves about 14
        // percent, in however many frames.
        speed = std::abs(speed) < RESTING_SPEED ? 0 : speed * std::pow(GLIDE_DECAY, seconds);
        // Runs at zero speed too, so content that has shrunk is clamped back into range.
        ScrollBy(speed * seconds);
    } else if (seconds > 0) {
        // Frames without movement count as zero and halve the speed, so a finger that rests before
        // lifting leaves little glide.
        speed = Lerp(speed, std::exchange(draggedThisFrame, 0) / seconds, SPEED_SMOOTHING);
    }

    if (!thumb) return;
    thumb->Object().SetActive(MaxOffset() > 0);
    if (MaxOffset() == 0) return;
    // With content 400 high, a view of 100 and an offset of 100, the thumb spans 0.5 to 0.75 of
    // its parent.
    const float top = 1 - Offset() / content->Size().y;
    thumb->SetAnchors({thumb->AnchorMin().x, top - Layout().Size().y / content->Size().y}, {thumb->AnchorMax().x, top});
}

void ScrollView::OnDisable() {
    held = false;
    speed = 0;
}

void ScrollView::OnPointerDown(const PointerEvent&) {
    held = true;
    speed = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const float units = event.delta.y / Canvas::ScaleFactor();
    draggedThisFrame += units;
    ScrollBy(units);
}

void ScrollView::OnPointerUp(const PointerEvent&) {
    held = false;
}

float ScrollView::Offset() const {
    return content ? content->AnchoredPosition().y : 0;
}

float ScrollView::MaxOffset() const {
    return content ? Max(0, content->Size().y - Layout().Size().y) : 0;
}

}  // namespace anvil
