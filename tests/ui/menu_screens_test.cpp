/*
 * Walks the menus from the splash to the update notice, once for each pairing of language and
 * screen size, and inspects the screens it stops at. A stop checks the texts and the reachable
 * controls shown at that moment, and takes a picture if ANVIL_SHOTS is set. The stops form one
 * chain: each starts from what the last one left on the screen, so moving or dropping a step
 * changes what the later ones meet.
 */
#include <algorithm>
#include <cstdlib>

#include "engine/core.h"
#include "engine/platform/screen.h"
#include "engine/render/font.h"
#include "engine/widgets/text_layout.h"
#include "engine/widgets/widget_walk.h"
#include "engine/widgets/widgets.h"
#include "support/engine/fingers.h"
#include "support/engine/screenshot.h"
#include "ui/menu_test.h"
#include "ui/run_forever.h"

namespace anvil {
namespace {

/// A text may shrink this far to fit before it looks out of place.
constexpr float LEAST_TEXT_SHARE = 0.85f;
constexpr float LEAST_CONTROL_SIDE = 55;

struct Display {
    SystemLanguage language;
    int width;
    int height;

    // Ends both the test's name and the picture's, as in zh_1136. The height is left out, so two
    // displays of one language must differ in width.
    std::string Name() const { return Format("{}_{}", language == SystemLanguage::Chinese ? "zh" : "en", width); }
};

class MenuScreensTest : public MenuTest, public testing::WithParamInterface<Display> {
protected:
    void Inspect(const std::string& screen) {
        SCOPED_TRACE(screen);
        // The splash gives way to the start screen without a tap, so it is inspected at once,
        // before it can go.
        if (Scenes::Current().name != "Splash") RunSeconds(0.3f);
        InspectTexts();
        InspectControls();
        if (std::getenv("ANVIL_SHOTS")) Screenshot(Format("{}_{}", screen, GetParam().Name()));
    }

    static void InspectTexts() {
        WalkWidgets([](const ShownObject& shown) {
            const Text* label = RunningOn<Text>(shown.object);
            if (!label) return;
            const TextLayout layout(label->text, label->style, label->Layout().Area());
            // A label of size 20 may be laid out at 17 (20 * 0.85), but no smaller.
            EXPECT_GE(layout.style.size, label->style.size * LEAST_TEXT_SHARE) << label->text;
            for (const auto& line : layout.lines)
                EXPECT_TRUE(std::ranges::all_of(line.characters, Font::HasGlyph)) << label->text;
        });
    }

    static void InspectControls() {
        std::vector<Rect> taken;
        for (const std::string& name : Widgets::ReachableControls()) {
            const RectTransform& layout = RectTransform::Of(*ControlAt(*Widgets::Locate(name)));
            const Rect area = layout.ScreenArea();
            EXPECT_GE(Min(layout.Size().x, layout.Size().y), LEAST_CONTROL_SIDE) << name;
            EXPECT_TRUE(area.x >= 0 && area.y >= 0 && area.Max().x <= Screen::Width() &&
                        area.Max().y <= Screen::Height())
                << name;
            // Compared only with the controls before it, which still covers each pair once.
            EXPECT_TRUE(std::ranges::none_of(taken, [&](const Rect& other) { return other.Overlaps(area); })) << name;
            taken.push_back(area);
        }
    }
};

TEST_P(MenuScreensTest, NothingIsClippedOverlappingOrMissingAGlyph) {
    device.forcedLanguage = GetParam().language;
    Screen::SetSize(GetParam().width, GetParam().height);
    Scenes::Load("Splash");
    RunFrames(2);
    Inspect("splash");

    ASSERT_TRUE(WaitUntil([] { return Shows("Welcome"); }));
    Inspect("start");
    Tap("Online Button");
    Inspect("flow_text");
    RunSeconds(1);
    Tap("Release Note Button");
    ASSERT_TRUE(WaitUntil([] { return Reaches("Close Release Note"); }));
    Inspect("release_note");
    Tap("Close Release Note");

    // The last tap of a row opens the screen to inspect; a tap before it closes what the previous
    // row opened. In the last row, closing the news uncovers the form.
    const std::pair<std::vector<const char*>, const char*> way[] = {
        {{"Controls Button"}, "controls"},
        {{"Close Controls", "Options Button"}, "options"},
        {{"Cancel Options", "Offline Button"}, "news"},
        {{"Close News", "Night Toggle"}, "form"},
    };
    for (const auto& [controls, screen] : way) {
        for (const char* control : controls) {
            Tap(control);
            RunSeconds(0.2f);
        }
        Inspect(screen);
    }

    Tap("Back Button");
    OpenLobby();
    Inspect("lobby");
    Tap("Match Button");
    Inspect("dialog");
    // The lobby's dialog has not been closed, so the notice has to appear while it is up.
    RunForever::VersionOut = true;
    RunSeconds(0.3f);
    Inspect("update");
}

INSTANTIATE_TEST_SUITE_P(
    Displays, MenuScreensTest,
    testing::Values(Display{SystemLanguage::Chinese, 1136, 640}, Display{SystemLanguage::Chinese, 1920, 1080},
                    Display{SystemLanguage::Chinese, 2400, 1080}, Display{SystemLanguage::English, 1136, 640},
                    Display{SystemLanguage::English, 1920, 1080}, Display{SystemLanguage::English, 2400, 1080}),
    [](const auto& test) { return test.param.Name(); });

}  // namespace
}  // namespace anvil
