/*
 * Checks the drawing code pixel by pixel, then builds one canvas with the kit's widgets and icons
 * and looks at the result. The canvas test runs once for Chinese and once for English, and each
 * run saves a screenshot under its own name. Widgets are laid out first, frames run next, and only
 * then does a tap open the dropdown.
 */
#include <algorithm>

#include "content/ui/drawing.h"
#include "content/ui/kit.h"
#include "engine/core.h"
#include "engine/platform/device.h"
#include "engine/render/texture.h"
#include "support/engine/engine_test.h"
#include "support/engine/fingers.h"
#include "support/engine/screenshot.h"

namespace anvil {
namespace {

using namespace ui;

TEST(DrawingTest, ShapesHaveSmoothEdgesAndTheEraserCutsHoles) {
    // At scale 2 the 8 by 8 drawing has 16 by 16 pixels. The box's left edge at 1.25 falls on 2.5,
    // so column 2 is half covered and its alpha is about 128. The disc's centre at 5 falls on
    // pixel 10, where the eraser clears alpha but leaves the red.
    const TexturePtr texture =
        Drawing({8, 8}, 2).Ink(Color::RED).Box({1.25f, 1, 6, 6}).Eraser().Disc({5, 5}, 1.5f).ToTexture();
    const Bitmap& picture = texture->Pixels();
    EXPECT_EQ(picture.At(4, 4), (Pixel{255, 0, 0, 255}));
    EXPECT_NEAR(picture.At(2, 4).a, 128, 1);
    EXPECT_EQ(picture.At(10, 10), (Pixel{255, 0, 0, 0}));
}

class UiKitTest : public EngineTest, public testing::WithParamInterface<SystemLanguage> {};

TEST_P(UiKitTest, EveryWidgetAndIconIsDrawn) {
    // The language is forced before the first widget is made, so that all text below is created
    // under it.
    Device::Current().forcedLanguage = GetParam();
    const bool chinese = GetParam() == SystemLanguage::Chinese;
    SceneObject& canvas = SceneObject::Create("Canvas").Add<Canvas>().Object();
    AddPlate(canvas, "Sky", Fill(-1), Color::Hex(0x7fa8c8));
    SceneObject& window = AddWindow(canvas, "Window", LeftColumn(16, 480, 16), {"控件", "WIDGETS"}, Icon::Gear);
    // Each call moves 64 further down, giving 80, 144 and so on, so the order of the calls is the
    // order on the screen.
    auto row = [down = 16.0f]() mutable { return TopRow(down += 64, theme::FINGER, theme::MARGIN); };
    AddButton(window, "Button", row(), {"开始", "START"}, ButtonKind::Primary, Icon::Play);
    AddSwitch(window, "Switch", row(), {"夜间", "Night"}, Icon::Moon).SetOn(true);
    SceneObject& choices = AddBox(window, "Choices", row());
    AddChoice(choices, "Easy", Cell(0, 2, 12), {"简单", "Easy"}).SetOn(true);
    AddChoice(choices, "Hard", Cell(1, 2, 12), {"困难", "Hard"});
    AddSlider(window, "Slider", row(), 0, 1, 0.3f);
    AddInput(window, "Input", row(), "30/∞");
    ScrollView& list = AddScrollView(window, "List", row());
    list.content->SetSizeDelta({-12, 120});
    AddLabel(list.content->Object(), "Text", Fill(), {"一\n二\n三\n四", "one\ntwo\nthree\nfour"}, theme::PARAGRAPH);
    AddDropdown(window, "Dropdown", row(), {"低_高", "Low_High"});

    for (int icon = 1; icon <= static_cast<int>(Icon::Nothing); ++icon) {
        // Seven icons fill a row. Icon 8 gives row 1 and column 0, so its face starts at (516,
        // -107), and a pitch of 87 leaves 7 between faces of 80.
        const int iconRow = (icon - 1) / 7;
        const int iconColumn = (icon - 1) % 7;
        const Vector2 offset(516 + iconColumn * 87, -20 - iconRow * 87);
        AddTouchFace(canvas, "Face", At(TOP_LEFT, offset, {80, 80}), static_cast<Icon>(icon));
        const auto& pixels = IconSprite(static_cast<Icon>(icon)).texture->Pixels().pixels;
        EXPECT_GT(std::ranges::count(pixels, 255, &Pixel::a), 400) << "icon " << icon;
    }
    RunFrames();
    Tap(*engine, "Dropdown");
    EXPECT_TRUE(Shows(chinese ? "高" : "High"));

    const Bitmap picture = Screenshot(chinese ? "widgets_zh" : "widgets_en");
    const Pixel onButton = picture.At(140, 515);
    EXPECT_GT(onButton.r, onButton.b + 150);
}

INSTANTIATE_TEST_SUITE_P(Languages, UiKitTest, testing::Values(SystemLanguage::Chinese, SystemLanguage::English));

}  // namespace
}  // namespace anvil
