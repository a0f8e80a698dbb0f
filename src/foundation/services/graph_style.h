#pragma once

#include "engine/widgets/gui.h"

namespace anvil::Tessary::Framework {

/// How the services' debug panel and their graphs look.
struct GraphStyle {
    static constexpr float MAX_SERVICE_WIDTH = 600;
    static constexpr Color RedColor{0.77f, 0, 0};
    static constexpr Color GreenColor{0, 0.65f, 0};

    /// Sets the rest, the first time it is called.
    static void _Initialize();
    /// The next `_Initialize` sets the styles afresh, for the screen of that moment.
    static void ResetStatics();

    static inline float ServiceWidth = MAX_SERVICE_WIDTH;
    static inline GuiStyle ServiceGrayBox;
    static inline GuiStyle LightGrayBox, RedBox, GreenBox;
    static inline GuiStyle Label16, Label18, Label20, Label22;
};

}  // namespace anvil::Tessary::Framework
