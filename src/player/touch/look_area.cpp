/*
 * Converts each drag event into a turn scaled by screen size and sensitivity, which readers fetch
 * through GetAixsDelta during the same frame. Release and the end of the frame both zero it.
 */
#include "player/touch/look_area.h"

#include <string>

#include "engine/platform/screen.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "player/touch/sole_instance.h"

namespace anvil {
namespace {

constexpr float BASE_GAIN = 50;

}  // namespace

void InputAimerAixs::OnCreate() {
    if (!BecomeSoleInstance(*this)) return;
    if (const SceneObject* modifier = Object().Parent()->FindChild("SliderModifier")) {
        sensitivity = modifier->Get<Slider>();
        sensitivityText = modifier->GetInChildren<Text>(SceneObject::Search::IncludeInactive);
    }
}

void InputAimerAixs::OnDrag(const PointerEvent& event) {
    // The slider adds to the base gain: at scale 1 and slider 30 the gain is 80, so a drag over a
    // tenth of the width yields 8.
    const float gain = GlobalScale * BASE_GAIN + (sensitivity ? sensitivity->Value() : 0);
    pos_begin = {gain * event.delta.x / static_cast<float>(Screen::Width()),
                 gain * event.delta.y / static_cast<float>(Screen::Height())};
    IsTouch = true;
    ShowSensitivity();
}

void InputAimerAixs::OnPointerUp(const PointerEvent& event) {
    TouchCancelled = event.cancelled;
    Release();
}

void InputAimerAixs::OnAfterFrame() {
    // A finger held still sends no new drag, so without this the view would keep turning by the
    // last one.
    pos_begin = {};
    ShowSensitivity();
}

void InputAimerAixs::Release() {
    pos_begin = {};
    IsTouch = false;
}

void InputAimerAixs::ShowSensitivity() const {
    if (sensitivity && sensitivityText) sensitivityText->text = std::to_string(TruncateToInt(sensitivity->Value()));
}

}  // namespace anvil
