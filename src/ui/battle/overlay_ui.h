#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "foundation/action.h"

namespace anvil {

class Canvas;
class Image;
class Text;

/// The fading line in the middle of the battle screen, for kill notices. A new message replaces the last.
class OverlayUi : public Component {
public:
    static inline Ref<OverlayUi> instance;

    /// Does nothing outside a battle.
    static void ShowOverlayText(const std::string& text, Color color, float duration);

    void OnCreate() override;
    void OnFrame() override;

    Ref<Text> overlayText;
    Ref<Image> bg;

private:
    Ref<Canvas> canvas;
    Action showOverlayAction{4};
};

}  // namespace anvil
