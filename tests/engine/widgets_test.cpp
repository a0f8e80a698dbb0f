/*
 * Drives widgets through pushed touches, text and focus changes, then checks what they heard,
 * where they lie and which of them can be reached. Input is queued first and takes effect when
 * frames run, so tests run a frame between pushing and checking. Positions are in pixels from the
 * bottom left, and the default screen is 1136 by 640 with its middle at (568, 320). The last tests
 * lay out text and fill the glyph atlas without a canvas.
 */
#include "engine/widgets/widgets.h"

#include "engine/core.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/font.h"
#include "engine/render/painter.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/gui.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text_layout.h"
#include "engine/widgets/toggle.h"
#include "support/engine/engine_test.h"
#include "support/engine/fingers.h"

namespace anvil {
namespace {

using Lines = std::vector<std::string>;

// Writes down the pointer events it gets, in order. Of a drag only the horizontal part is kept.
struct Recorder : Component, PointerHandler {
    Lines heard;

    void OnPointerDown(const PointerEvent&) override { heard.push_back("down"); }
    void OnDrag(const PointerEvent& event) override { heard.push_back(Format("drag {}", event.delta.x)); }
    void OnPointerUp(const PointerEvent&) override { heard.push_back("up"); }
    void OnClick(const PointerEvent&) override { heard.push_back("click"); }
};

class WidgetsTest : public EngineTest {
protected:
    template <class T>
    T& Add(SceneObject& parent, std::string name, Vector2 position = {}, Vector2 size = {100, 50}) {
        // The anchors stay at the parent's middle unless a test changes them, so a position is an
        // offset from there.
        auto& layout = RectTransform::Of(parent.AddChild(std::move(name)));
        layout.SetSize(size);
        layout.SetAnchoredPosition(position);
        return layout.Object().Add<T>();
    }

    SceneObject& canvas = SceneObject::Create("Canvas").Add<Canvas>().Object();
};

TEST_F(WidgetsTest, RectanglesFollowTheirAnchorsThroughResizingAndNewParents) {
    RectTransform& bar = Add<Image>(canvas, "Bar").Layout();
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetPivot({0.5f, 1});
    bar.SetSizeDelta({-36, 40});
    RectTransform& badge = Add<Image>(bar.Object(), "Badge", {-10, 0}, {20, 20}).Layout();
    badge.SetAnchors({1, 0.5f});
    // The bar spans the top edge: 1136 - 36 = 1100 wide, so it begins at 18, and its top is at
    // 640. The badge hangs 10 left of the bar's right end, 1118 - 10 = 1108.
    EXPECT_EQ(bar.ScreenArea(), (Rect{18, 600, 1100, 40}));
    EXPECT_EQ(badge.ScreenPosition(), Vector2(1108, 620));

    Screen::SetSize(3000, 1280);
    RunFrames();
    // The height doubles and the width grows by more, and everything is scaled by 2. The canvas is
    // then 1500 units wide, so the bar takes (1500 - 36) * 2 = 2928 pixels.
    EXPECT_EQ(bar.ScreenArea(), (Rect{36, 1200, 2928, 80}));
    EXPECT_EQ(badge.ScreenPosition(), Vector2(2944, 1240));

    badge.MoveUnder(canvas);
    // Anchors and offset are kept under the new parent, so the badge now hangs on the right edge
    // of the canvas: 3000 - 10 * 2 = 2980.
    EXPECT_EQ(badge.ScreenPosition(), Vector2(2980, 640));
    badge.SetScreenPosition({100, 200});
    EXPECT_EQ(badge.ScreenArea(), (Rect{80, 180, 40, 40}));

    bar.Object().Add<AspectFitter>(4.0f);
    Screen::SetSize(1136, 640);
    RunFrames();
    // The width still follows the anchors; the fitter sets the height to 1100 / 4 = 275 in place
    // of 40.
    EXPECT_EQ(bar.Size(), Vector2(1100, 275));
}

TEST_F(WidgetsTest, ACanvasCoversTheScreenWhereverItsObjectStands) {
    SceneObject& weapon = SceneObject::Create("Weapon", {5, 2, 9}, Quaternion::Euler(20, 70, 0));
    Add<Button>(weapon.AddChild("Sight").Add<Canvas>().Object(), "Mark", {32, 0});
    // 568 + 32 = 600: neither the place nor the turn of the weapon enters into it.
    EXPECT_EQ(Widgets::Locate("Mark"), Vector2(600, 320));
}

TEST_F(WidgetsTest, OnlyTheTopmostShownControlIsReached) {
    Add<Button>(canvas, "Under");
    // Lies over the button, but a plain image is no control and lets pointers through unless it is
    // told to block them.
    Add<Image>(canvas, "Decoration");
    EXPECT_EQ(Widgets::ReachableControls(), Lines{"Under"});

    Canvas& modal = SceneObject::Create("Modal").Add<Canvas>(1);
    // Larger than the screen, so it covers what lies on the lower canvas. The button added after
    // it stays on top.
    Add<Image>(modal.Object(), "Veil", {}, {2000, 2000}).blocksPointers = true;
    Add<Text>(Add<Button>(modal.Object(), "Over", {200, 0}).Object(), "Label").text = "你好";
    EXPECT_EQ(Widgets::ReachableControls(), Lines{"Over"});
    EXPECT_EQ(Widgets::WhyUnreachable("Under"), "is covered by \"Veil\"");
    EXPECT_EQ(Widgets::VisibleTexts(), Lines{"你好"});

    modal.SetEnabled(false);
    EXPECT_EQ(Widgets::ReachableControls(), Lines{"Under"});
    EXPECT_TRUE(Widgets::VisibleTexts().empty());
    // A scale of zero leaves no area to press.
    canvas.FindChild("Under")->SetLocalScale({});
    EXPECT_TRUE(Widgets::ReachableControls().empty());
}

TEST_F(WidgetsTest, EachFingerStaysWithTheControlThatItPressed) {
    Recorder& left = Add<Recorder>(canvas, "Left", {-200, 0});
    Recorder& right = Add<Recorder>(canvas, "Right", {200, 0});
    Input::PushTouchDown(0, {368, 320});
    Input::PushTouchDown(1, {768, 320});
    RunFrames();
    // Finger 0 ends on the right control, but its drag and its release still go to the left one
    // and make no click. Finger 1 moves by a single pixel, which still counts as a click.
    Input::PushTouchMove(0, {768, 320});
    Input::PushTouchMove(1, {769, 320});
    RunFrames();
    Input::PushTouchUp(0);
    Input::PushTouchUp(1);
    RunFrames();
    EXPECT_EQ(left.heard, (Lines{"down", "drag 400", "up"}));
    EXPECT_EQ(right.heard, (Lines{"down", "drag 1", "up", "click"}));
}

TEST_F(WidgetsTest, AHiddenControlLosesItsFingerAndALostFocusClicksNothing) {
    Recorder& pad = Add<Recorder>(canvas, "Pad");
    Input::PushTouchDown(0, {568, 320});
    RunFrames();
    // The finger is let go as the control is hidden. Showing it again before the release does not
    // give the finger back, so no release is heard.
    pad.Object().SetActive(false);
    RunFrames();
    pad.Object().SetActive(true);
    Input::PushTouchUp(0);
    RunFrames();
    EXPECT_EQ(pad.heard, Lines{"down"});

    Input::PushTouchDown(0, {568, 320});
    RunFrames();
    // Losing focus ends the press with an up, so the control is not left held down, but without a
    // click.
    Input::PushFocus(false);
    RunFrames();
    EXPECT_EQ(pad.heard, (Lines{"down", "down", "up"}));
}

TEST_F(WidgetsTest, AButtonMayDestroyItselfAndADisabledOneDoesNothing) {
    const Ref<Button> button = Add<Button>(canvas, "Button");
    // The button goes away while its own event is being sent. The handler keeps a link of its own,
    // by value.
    button->clicked.Subscribe([button] { DestroyNow(&button->Object()); });
    button->interactable = false;
    Tap(*engine, "Button");
    ASSERT_TRUE(button);
    button->interactable = true;
    Tap(*engine, "Button");
    EXPECT_FALSE(button);
}

TEST_F(WidgetsTest, InAGroupTheToggleThatGoesOffIsHeardFirstAndOneStaysOn) {
    Lines heard;
    auto& group = canvas.Add<ToggleGroup>();
    for (const auto& [name, x] : {std::pair("A", -100.0f), std::pair("B", 100.0f)}) {
        Toggle& toggle = Add<Toggle>(canvas, name, {x, 0});
        toggle.group = group;
        toggle.changed.Subscribe([&](bool on) { heard.push_back(Format("{} {}", toggle.Object().name, on)); });
    }
    // B's tap turns A off before B reports. The second tap on B finds it on already and changes
    // nothing, since one must stay on.
    for (const char* name : {"A", "B", "B"}) Tap(*engine, name);
    EXPECT_EQ(heard, (Lines{"A true", "A false", "B true"}));
}

TEST_F(WidgetsTest, ASliderFollowsTheFingerWithinItsRange) {
    Slider& slider = Add<Slider>(canvas, "Slider", {}, {200, 40});
    slider.minValue = 10;
    slider.maxValue = 20;
    Drag(*engine, "Slider", {50, 100});
    // From the middle of a track 200 wide, 50 to the right is three quarters: 10 + 0.75 * 10 =
    // 17.5. The 100 upwards leaves the slider but does not end the drag.
    EXPECT_FLOAT_EQ(slider.Value(), 17.5f);
    Drag(*engine, "Slider", {-400, 0});
    EXPECT_EQ(slider.Value(), 10);
}

TEST_F(WidgetsTest, ADropdownOpensOnTheScreenAndClosesOnAnyTap) {
    // Sits near the lower edge of the screen, where a list opening downwards would leave its
    // options out of reach.
    Dropdown& dropdown = Add<Dropdown>(canvas, "Quality", {0, -280});
    dropdown.caption = Add<Text>(dropdown.Object(), "Text");
    dropdown.SetOptions({"Low", "Normal", "High"});
    Tap(*engine, "Quality");
    Tap(*engine, "Quality Option 2");
    EXPECT_EQ(dropdown.Value(), 2);
    EXPECT_EQ(Widgets::VisibleTexts(), Lines{"High"});

    Tap(*engine, "Quality");
    // A tap beside the list closes it and leaves the choice as it was.
    TapAt(*engine, {10, 600});
    EXPECT_EQ(Widgets::ReachableControls(), Lines{"Quality"});
    EXPECT_EQ(dropdown.Value(), 2);
}

TEST_F(WidgetsTest, TypingReplacesThenEditsWholeCharactersUpToTheLimit) {
    InputField& input = Add<InputField>(canvas, "Name");
    input.SetValue("old");
    input.characterLimit = 3;
    const auto type = [&](std::string_view text) {
        Input::PushText(text);
        RunFrames();
        return input.Value();
    };
    // Without focus the text is dropped.
    EXPECT_EQ(type("x"), "old");
    Tap(*engine, "Name");
    EXPECT_EQ(type("铁砧"), "铁砧");
    // The backspace removes one whole character of three bytes, then a and b fill the limit and c
    // is refused. The limit counts characters: these three take 5 bytes.
    EXPECT_EQ(type("\babc"), "铁ab");
    TapAt(*engine, {10, 10});
    EXPECT_EQ(type("\b"), "铁ab");
    EXPECT_EQ(Widgets::FindInputField("Name"), &input);
}

TEST_F(WidgetsTest, DraggingARowScrollsItsListWithoutClickingIt) {
    ScrollView& view = Add<ScrollView>(canvas, "List", {}, {200, 100});
    view.content = Add<WidgetGroup>(view.Object(), "Content", {}, {200, 200}).Layout();
    view.content->SetPivot({0.5f, 1});
    view.content->SetAnchors({0.5f, 1});
    int clicks = 0;
    Add<Button>(view.content->Object(), "First", {0, 75}).clicked.Subscribe([&] { ++clicks; });
    Add<Button>(view.content->Object(), "Last", {0, -75});
    // The content is 200 high in a view of 100 and hangs from its top, so the middle of Last is
    // 175 down, outside the view.
    EXPECT_FALSE(Widgets::Locate("Last"));

    // A move of 4 is too short to scroll and remains a click; the long one scrolls and must not
    // click.
    Drag(*engine, "First", {0, 4});
    EXPECT_EQ(clicks, 1);
    Drag(*engine, "First", {0, 300});
    EXPECT_EQ(clicks, 1);
    // 300 is cut to the 100 there is to scroll, which is the lower end, 0. Last is now 75 below
    // the top of the view and First 75 above it.
    EXPECT_EQ(view.NormalizedPosition().y, 0);
    EXPECT_TRUE(Widgets::Locate("Last"));
    EXPECT_FALSE(Widgets::Locate("First"));
}

TEST_F(WidgetsTest, ImmediateModeCountsFromTheTopLeftOfItsGroup) {
    struct Panel : Component {
        int presses = 0;
        void OnGui() override {
            Gui::BeginGroup({100, 50, 200, 200});
            Gui::DrawTexture({10, 10, 30, 20}, nullptr, Color::RED);
            // From the top left the button covers x 110 to 140 and y 60 to 80; counted from the
            // bottom that is y 560 to 580. So the tap at 570 presses it and the one at 70 does
            // not.
            presses += Gui::Button({10, 10, 30, 20}, "");
            Gui::EndGroup();
        }
    };
    const Panel& panel = canvas.Add<Panel>();
    TapAt(*engine, {120, 570});
    TapAt(*engine, {120, 70});
    EXPECT_EQ(panel.presses, 1);

    Painter painter;
    Widgets::Paint(painter);
    // Two triangles for the coloured rectangle; the button without a label adds nothing.
    ASSERT_EQ(painter.Vertices().size(), 6u);
    for (const PaintVertex& vertex : painter.Vertices())
        EXPECT_TRUE((Rect{110, 560, 31, 21}).Contains(vertex.position));
}

Lines Broken(std::string_view text, float width) {
    Lines lines;
    // Binding the loop to a member of the temporary layout keeps the whole layout alive until the
    // loop ends.
    for (const auto& line : TextLayout(text, {.size = 20, .wrap = true, .shrinkToFit = false}, {0, 0, width, 0}).lines)
        lines.push_back(EncodeUtf8(line.characters));
    return lines;
}

TEST(TextLayoutTest, BreaksBetweenWordsAndAnywhereInChineseButNotBeforePunctuation) {
    EXPECT_EQ(Broken("take the flags\n\nnow", 90), (Lines{"take the", "flags", "", "now"}));
    // Four characters fit, as the second line shows, but the first takes three: otherwise the
    // comma would begin a line, so the character before it moves down too.
    EXPECT_EQ(Broken("夺取据点，拉开分差", 85), (Lines{"夺取据", "点，拉开", "分差"}));
    // Even when nothing fits, a line takes one character, so the breaking comes to an end.
    EXPECT_EQ(Broken("WW", 1), (Lines{"W", "W"}));
    // Two bytes that form no valid UTF-8, the second a sequence cut short; each becomes a
    // replacement character.
    EXPECT_EQ(Broken("a\xff\xe9", 500), Lines{"a\ufffd\ufffd"});
}

TEST(TextLayoutTest, ShrinksToFitAndGlyphsOutlastAFullAtlas) {
    const TextLayout layout("START BATTLE", {.size = 40}, {0, 0, 150, 50});
    EXPECT_LT(layout.style.size, 40);
    EXPECT_LE(layout.lines[0].width, 150);

    const Font::Glyph first = Font::Find(U'∞', 300, false);
    for (char32_t character = U'一'; character < U'一' + 40; ++character)
        EXPECT_GT(Font::Find(character, 300, true).area.width, 100);
    // The large glyphs have filled the atlas in between, so this one is found on another page,
    // with the same area as before.
    EXPECT_NE(Font::Find(U'∞', 300, false).page, first.page);
    EXPECT_EQ(Font::Find(U'∞', 300, false).area, first.area);
}

}  // namespace
}  // namespace anvil
