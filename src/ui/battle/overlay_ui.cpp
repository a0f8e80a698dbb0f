/*
 * Shows one message at a time: ShowOverlayText sets its text, colour and timer, and OnFrame fades
 * it and switches it off once the timer is done.
 */
#include "ui/battle/overlay_ui.h"

#include "engine/core.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace anvil {

void OverlayUi::OnCreate() {
    instance = this;
    canvas = Object().Require<Canvas>();
    bg->SetEnabled(false);
}

void OverlayUi::ShowOverlayText(const std::string& text, Color color, float duration) {
    if (!instance) return;
    instance->overlayText->color = color;
    instance->overlayText->text = text;
    instance->showOverlayAction.StartLifetime(duration);
}

void OverlayUi::OnFrame() {
    overlayText->SetEnabled(!showOverlayAction.TrueDone());
    // Alpha falls by 1 each second, whatever the duration.
    overlayText->color.a -= Time::Delta();
}

}  // namespace anvil
