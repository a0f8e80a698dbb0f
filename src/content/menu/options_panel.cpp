/*
 * Builds the options panel as an object of its own that serves both the main menu and the pause
 * menu. Opening and closing only switches its canvas on and off, so its components keep running
 * while it is hidden. The menu's options step opens the panel when it is enabled and closes it
 * when it is disabled, while the pause menu calls OpenOptionsPanel. Save and Cancel each run their
 * OptionsUi handler and have Leave subscribed as well, which closes the panel.
 */
#include "content/menu/menu.h"
#include "content/menu/screens.h"
#include "player/player_fp_parent.h"
#include "ui/battle/ingame_menu_ui.h"
#include "ui/language.h"
#include "ui/menu/scene_game_login.h"
#include "ui/options_ui.h"

namespace anvil {
namespace {

using namespace ui;

/// Over the pause menu, and under dialogs.
constexpr int OPTIONS_ORDER = DIALOG_ORDER - 10;
constexpr float ROW_LABEL_WIDTH = 220;
constexpr float NARROWEST_VIEW = 60;
constexpr float WIDEST_VIEW = 120;

void ShowPanel(bool shown) {
    // The menu scene makes its steps before the panel, so a call can come while there is none; it
    // then does nothing.
    if (OptionsUi::instance) OptionsUi::instance->Object().Require<Canvas>().SetEnabled(shown);
}

/// The panel outlives the menu scene, so the menu's step is only a switch for it.
class OptionsStep : public Component {
public:
    void OnEnable() override { OpenOptionsPanel(); }
    void OnDisable() override { ShowPanel(false); }
};

// Hides the panel directly, because in a battle there is no menu step whose disabling would do it.
// In the menu it also goes back a step, and the second hiding that follows from this changes
// nothing.
void Leave() {
    ShowPanel(false);
    if (SceneGameLogin::ins) SceneGameLogin::ins->OnClickPlayerStep2_Back();
}

SceneObject& AddRow(SceneObject& window, float down, const Words& label) {
    SceneObject& row = AddBox(window, "Row", TopRow(down, theme::FINGER, theme::MARGIN));
    AddLabel(row, "Label", LeftColumn(0, ROW_LABEL_WIDTH), label, theme::Sized(theme::BODY, 22));
    return row;
}

// The explanations are in the order of the dropdown's entries: item 0 for Easy, 1 for Normal, 2
// for Hard. An entry added to one needs its partner in the other.
void AddDifficulty(SceneObject& window, OptionsUi& options) {
    const Words explanations[] = {
        {"电脑士兵反应较慢，枪法较差。", "Bots are slow to react and often miss."},
        {"电脑士兵反应敏捷，枪法较准。", "Bots react quickly and aim well."},
        {"同普通难度，且不受战斗设置影响。", "As Normal, whatever the battle form says."},
    };
    SceneObject& row = AddRow(window, 96, {"电脑难度", "Bot skill"});
    options.difficulty =
        AddDropdown(row, "Difficulty Dropdown", Fill(ROW_LABEL_WIDTH, 0, 0, 0), {"简单_普通_困难", "Easy_Normal_Hard"});
    int item = 0;
    for (const Words& explanation : explanations)
        AddCaption(options.difficulty->Object(), BottomRow(-32, 24), explanation)
            .Object()
            .Add<DropdownExplanation>()
            .item = item++;
}

void AddFieldOfView(SceneObject& window, OptionsUi& options) {
    // Read once, when the panel is built. This value is also what the slider falls back to between
    // battles.
    const float initial = OptionsUi::Options().fieldOfView;
    SceneObject& row = AddRow(window, 204, {"视野", "Field of view"});
    const Ref<Slider> slider =
        AddSlider(row, "View Slider", Fill(ROW_LABEL_WIDTH, 0, 56, 0), NARROWEST_VIEW, WIDEST_VIEW, initial);
    slider->changed.Subscribe(&options, [&options](float) { options.UpdateFieldOfView(); });
    options.fieldOfView = slider;
    // Written here because UpdateFieldOfView is connected to later changes and has not yet run for
    // the first value.
    options.fieldOfViewLabel = AddText(row, "Value", RightColumn(0, 52), std::to_string(RoundToInt(initial)),
                                       theme::Aligned(theme::BUTTON, TextAlign::Right));
    AddCaption(slider->Object(), BottomRow(-20, 24),
               {"在战斗的暂停菜单中调整，仅限当局。", "Set in a battle's pause menu, for that battle."});

    // Each battle's view rig starts from the default again.
    const Ref<WidgetGroup> fade = row.Add<WidgetGroup>();
    // The slider works only while a battle's view rig exists. If a player sets 90 in a battle, the
    // slider returns to the initial value once the rig is gone, and the row is dimmed to 0.6. The
    // binding is on the row, which remains active throughout.
    row.Add<Binding>([slider, fade, initial] {
        slider->interactable = PlayerFpParent::instance != nullptr;
        fade->alpha = slider->interactable ? 1 : 0.6f;
        if (!slider->interactable) slider->SetValue(initial);
    });
}

}  // namespace

void OpenOptionsPanel() {
    // Loads before showing, so that edits left over from an earlier visit are replaced before the
    // panel is seen.
    if (OptionsUi::instance) OptionsUi::instance->Load();
    ShowPanel(true);
}

SceneObject& AddOptionsStep(SceneObject& canvas) {
    return canvas.AddChild("Options Step").Add<OptionsStep>().Object();
}

void AddOptionsHolder() {
    SceneObject& root = SceneObject::Create("Options");
    const Ref<Canvas> canvas = root.Add<Canvas>(OPTIONS_ORDER);
    // Hidden from the start, since the panel is built along with the menu and not on request.
    canvas->SetEnabled(false);
    auto& options = root.Add<OptionsUi>();
    root.Add<Binding>([canvas] {
        // Closes the panel when neither the menu nor the pause menu is there to own it, for
        // instance when the pause menu is closed under it. This works only because hiding leaves
        // the root object active.
        if (!SceneGameLogin::ins && !IngameMenuUi::IsOpen()) canvas->SetEnabled(false);
    });

    AddVeil(root);
    SceneObject& window = AddWindow(root, "Window", At(CENTER, {}, {680, 420}), {"设置", "OPTIONS"}, Icon::Gear);
    AddDifficulty(window, options);
    AddFieldOfView(window, options);

    SceneObject& buttons = AddBox(window, "Buttons", BottomRow(theme::MARGIN, 64, theme::MARGIN));
    OnClick(AddButton(buttons, "Cancel Options", Cell(0, 2, 12), {"取消", "CANCEL"}), options, &OptionsUi::Cancel)
        .clicked.Subscribe(Leave);
    OnClick(AddButton(buttons, "Save Options", Cell(1, 2, 12), {"保存", "SAVE"}, ButtonKind::Primary), options,
            &OptionsUi::Save)
        .clicked.Subscribe(Leave);
}

}  // namespace anvil
