/*
 * Exercises the menu's shared services: dialogs, floating text, panels, language variants and
 * quality levels. UiServiceTest visits the menu before each test, because Service() dereferences
 * the manager's instance unchecked. The language and quality tests visit no menu; they create
 * their own objects and watch how the components on them react. Transitions take time, so a test
 * lets the scene settle before it asks what can be reached.
 */
#include "engine/audio/audio_source.h"
#include "engine/core.h"
#include "engine/input/input.h"
#include "engine/render/render_settings.h"
#include "engine/render/terrain.h"
#include "engine/widgets/dropdown.h"
#include "support/engine/fingers.h"
#include "ui/config_language.h"
#include "ui/language.h"
#include "ui/menu_test.h"
#include "ui/quality_level_settings.h"
#include "ui/ui_manager.h"

namespace anvil {
namespace {

class UiServiceTest : public MenuTest {
protected:
    void SetUp() override { VisitMenu(); }

    static UIManager& Service() { return *UIManager::Instance(); }
    void Settle() { RunSeconds(0.3f); }
};

TEST_F(UiServiceTest, ADialogStaysUntilAnActionClosesItAndComesBackInTheNextScene) {
    std::string answers;
    // The callbacks share answers by reference, so it has to outlive the dialog. Yes appends "yes
    // " and leaves the dialog open; No then appends "no" and replaces it with a dialog that reads
    // "yes no" and has a single button.
    Service().ShowDialog(
        "Sure?", [&] { answers += "yes "; }, [&] { Service().ShowDialog(answers += "no"); });
    Settle();
    // A dialog with two actions has no Confirm Button, and while it is open the start screen
    // beneath cannot be tapped.
    EXPECT_FALSE(Reaches("Confirm Button") || Reaches("Offline Button"));
    Tap("Yes Button");
    Tap("No Button");
    Settle();
    EXPECT_TRUE(Shows("yes no"));
    EXPECT_FALSE(Reaches("Yes Button") || Reaches("No Button"));
    Tap("Confirm Button");
    Settle();
    EXPECT_TRUE(Reaches("Offline Button"));

    VisitMenu();
    Service().ShowDialog("Again");
    Settle();
    EXPECT_TRUE(Reaches("Confirm Button"));
}

TEST_F(UiServiceTest, InABattleADialogFreesTheMouseAndThereIsAClickToo) {
    OpenForm();
    Type("Bots Input", "2");
    Tap("Start Button");
    RunSeconds(1.2f);
    Tap("Deploy Button");
    Settle();
    ASSERT_TRUE(Input::IsMouseCaptured());

    Service().ShowDialog("?");
    // Nothing is asserted about the sound; the call just has to get through in a battle scene.
    Service().PlayAudio(ESoundType::ButtonClick);
    Settle();
    EXPECT_FALSE(Input::IsMouseCaptured());
    Tap("Confirm Button");
    Settle();
    EXPECT_TRUE(Input::IsMouseCaptured());
}

TEST_F(UiServiceTest, AFloatingTextRisesForASecondFromItsLatestCall) {
    Service().ShowFlowTextWithColor("first", Color::RED);
    RunSeconds(0.7f);
    Service().ShowFlowText("second", false);
    // By now 1.6 s have passed since the first call but 0.9 s since the second, so the text is
    // visible only if the second call restarted its second. Another 0.3 s makes 1.2 s, and it is
    // gone.
    RunSeconds(0.9f);
    EXPECT_TRUE(Shows("second"));
    // The red of the first call must not carry over to a call that names no colour.
    EXPECT_EQ(Service().m_pFlowText->color, Color::WHITE);
    EXPECT_NEAR(Service().m_pFlowText->Layout().ScreenPosition().y, 320 + 36, 2);
    RunSeconds(0.3f);
    EXPECT_FALSE(Shows("second"));
}

TEST_F(UiServiceTest, APanelIsMadeOnceAndClosesWithAClick) {
    Tap("Controls Button");
    Settle();
    // Kept to compare after reopening: the same address means that the closed panel was merely
    // deactivated and is used again.
    const UIBase* panel = Service().m_pActiveUI.at(UIType::GuidePanel);
    Tap("Close Controls");
    EXPECT_TRUE(Service().m_pUIAudioSource->clip);
    Settle();
    EXPECT_FALSE(panel->Object().IsActive());

    Tap("Controls Button");
    Settle();
    EXPECT_TRUE(Reaches("Close Controls"));
    EXPECT_EQ(Service().m_pActiveUI.at(UIType::GuidePanel), panel);
}

using LanguageTest = MenuTest;

TEST_F(LanguageTest, TextsDropdownsAndObjectsTakeTheirVariant) {
    const auto label = [](const char* chinese, const char* english) {
        return &SceneObject::Create("Label").Add<Language>(chinese, english).Object().Add<Text>();
    };
    const Text* both = label("是", "Yes");
    // An empty Chinese text makes the label read "Null", even though the English one is what would
    // be shown.
    const Text* noChinese = label("", "Yes");
    // The underscore separates the options. Two names replace "a" and "b"; the third option has
    // none and stays "c".
    auto& dropdown = SceneObject::Create("Dropdown").Add<Language>("低_中", "Low_Mid").Object().Add<Dropdown>();
    dropdown.SetOptions({"a", "b", "c"});
    SceneObject& explanation = dropdown.Object().AddChild("Explanation").Add<DropdownExplanation>().Object();
    SceneObject& sign = SceneObject::Create("Sign").Add<Language>().Object();
    const SceneObject& chinese = sign.AddChild("CN");
    const SceneObject& english = sign.AddChild("EN");
    RunFrames();

    EXPECT_EQ(both->text, "Yes");
    EXPECT_EQ(noChinese->text, "Null");
    EXPECT_EQ(dropdown.Options(), (std::vector<std::string>{"Low", "Mid", "c"}));
    EXPECT_TRUE(english.IsActive() && !chinese.IsActive());
    EXPECT_TRUE(explanation.IsActive());
    dropdown.SetValue(1);
    EXPECT_FALSE(explanation.IsActive());
    dropdown.SetValue(0);
    EXPECT_TRUE(explanation.IsActive());
    EXPECT_EQ(ConfigLanguage::Get().WinText, "胜利");
}

using QualityTest = MenuTest;

TEST_F(QualityTest, TheMemoryChoosesTheLevelAndTheLevelThinsTheVegetation) {
    auto& terrain = SceneObject::Create("Terrain").Add<Terrain>();
    // Set before DetailObjectQuality is added, as the distances below are fractions of this 80.
    terrain.detailDistance = 80;
    terrain.Object().Add<DetailObjectQuality>();
    // Memory, expected level, distance and density, on both sides of each boundary. The distance
    // is 80 times the density: 80 * 0.2 = 16 and 80 * 0.5 = 32. It must be worked out from the
    // original 80 each time, since after the 0 of the first case no product could bring it back.
    const std::tuple<int, int, float, float> cases[] = {
        {2050, 0, 0, 0}, {2051, 1, 16, 0.2f}, {4100, 1, 16, 0.2f}, {4101, 3, 32, 0.5f}};
    for (const auto& [megabytes, index, distance, density] : cases) {
        SCOPED_TRACE(megabytes);
        device.megabytes = megabytes;
        QualityLevelSettings::CheckAutoQualitySettings();
        EXPECT_EQ(QualitySettings::Level(), index);
        EXPECT_EQ(QualityLevelSettings::IsLowLevel(), index == 0);
        EXPECT_EQ(terrain.drawTreesAndFoliage, index != 0);
        EXPECT_FLOAT_EQ(terrain.detailDistance, distance);
        EXPECT_FLOAT_EQ(terrain.detailDensity, density);
    }
    QualityLevelSettings::ApplyQualitySettings(QualityLevelSettings::Level::EditorOnly);
    EXPECT_EQ(QualitySettings::Level(), 4);
    EXPECT_FLOAT_EQ(terrain.detailDistance, 32);

    // Level 4 is in force here, so a threshold of 4 is met and shows the fine object, while 5 is
    // missed and shows the coarse one.
    for (const int threshold : {4, 5}) {
        // The fields are filled in on the template, so that each instance already has them when
        // its component starts.
        const SceneObject& thing = Template("Thing", [&](SceneObject& root) {
                                       auto& switcher = root.Add<QualitySwitcher>();
                                       switcher.hqLevel = threshold;
                                       switcher.hqObject = root.AddChild("Fine");
                                       switcher.lqObject = root.AddChild("Coarse");
                                   }).Instantiate();
        EXPECT_EQ(thing.FindChild("Fine")->IsActive(), threshold == 4);
        EXPECT_EQ(thing.FindChild("Coarse")->IsActive(), threshold == 5);
    }
}

}  // namespace
}  // namespace anvil
