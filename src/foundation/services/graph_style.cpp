/*
 * Builds the debug panel's styles from bitmaps drawn in code and keeps them in statics until a
 * reset empties them.
 */
#include "foundation/services/graph_style.h"

#include "engine/platform/screen.h"
#include "engine/render/texture.h"

namespace anvil::Tessary::Framework {
namespace {

constexpr Color DARK_GRAY(0.2f, 0.2f, 0.2f);
constexpr Color LIGHT_GRAY(0.8f, 0.8f, 0.8f);

GuiStyle BoxStyle(Bitmap background) {
    return {.background = MakeTexture(std::move(background)), .textColor = Color::BLACK, .fontSize = 22};
}

GuiStyle PlainBox(Color color) {
    return BoxStyle(Bitmap(1, 1, Pixel::From(color)));
}

GuiStyle LabelStyle(float fontSize) {
    return {.fontSize = fontSize, .align = TextAlign::Left};
}

}  // namespace

void GraphStyle::ResetStatics() {
    ServiceWidth = MAX_SERVICE_WIDTH;
    // Emptying ServiceGrayBox is what makes `_Initialize` do its work again.
    for (GuiStyle* style : {&ServiceGrayBox, &LightGrayBox, &RedBox, &GreenBox, &Label16, &Label18, &Label20, &Label22})
        *style = {};
}

void GraphStyle::_Initialize() {
    // This background marks the styles as built, so the panel can call this at every draw.
    if (ServiceGrayBox.background) return;
    // Half the longer side of the screen, capped: 1000 by 800 gives 500, while 1920 by 1080 gives
    // 960 and so 600.
    ServiceWidth = Min(MAX_SERVICE_WIDTH, static_cast<float>(std::max(Screen::Width(), Screen::Height())) / 2);

    Bitmap framed(4, 4, Pixel::From(DARK_GRAY));
    // Only the inner 2 by 2 pixels turn light, which leaves a dark frame one pixel wide.
    for (const int x : {1, 2})
        for (const int y : {1, 2}) framed.At(x, y) = Pixel::From(LIGHT_GRAY);
    ServiceGrayBox = BoxStyle(std::move(framed));
    ServiceGrayBox.border = 2;
    ServiceGrayBox.bold = true;
    ServiceGrayBox.align = TextAlign::Right;

    LightGrayBox = PlainBox(LIGHT_GRAY);
    RedBox = PlainBox(RedColor);
    GreenBox = PlainBox(GreenColor);
    Label16 = LabelStyle(16);
    Label18 = LabelStyle(18);
    Label20 = LabelStyle(20);
    Label22 = LabelStyle(22);
}

}  // namespace anvil::Tessary::Framework
