/*
 * Registers builders that turn an empty scene object into a piece of interface: a question dialog,
 * a plate with one line of text, and a panel that lists the controls. The dialog and the controls
 * panel both start from one pop-up base, which adds the canvas, veil, window and animator to the
 * root. Its animation clips find the window by the name "Window" and end with an event that
 * enables or disables the panel.
 */
#include "content/hud/key_map.h"
#include "content/menu/screens.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/scene/template.h"
#include "ui/panels.h"

namespace anvil {
namespace {

using namespace ui;

// Each length is also the time of its clip's last scale key and of its event, so the panel is
// enabled or disabled just as the window reaches its final size.
constexpr float OPENING_SECONDS = 0.16f;
constexpr float CLOSING_SECONDS = 0.08f;

/// Makes the child "Window" pop up and shrink away.
AnimatorControllerPtr PopUpAnimations() {
    // Depth stays at 1. A 580 by 300 dialog starts at about 510 by 264.
    constexpr Vector3 SMALL{0.88f, 0.88f, 1};
    // Built on the first call, then shared by every pop-up.
    static const AnimatorControllerPtr controller = MakeAnimatorController(
        {AnimatorLayer()
             .State("Enable", AnimationClip(OPENING_SECONDS)
                                  .Scale("Window", {{0, SMALL}, {OPENING_SECONDS, Vector3::ONE}})
                                  .Event(OPENING_SECONDS, "EnablePanel"))
             .State("Disable", AnimationClip(CLOSING_SECONDS)
                                   .Scale("Window", {{0, Vector3::ONE}, {CLOSING_SECONDS, SMALL}})
                                   .Event(CLOSING_SECONDS, "DisablePanel"))});
    return controller;
}

/// Makes `root` a modal layer with one window, which it answers.
SceneObject& BuildPopUp(SceneObject& root, Vector2 size, const Words& title, Icon icon) {
    root.Add<Canvas>(DIALOG_ORDER);
    AddVeil(root);
    // The name must stay "Window", or the clips no longer find what they scale.
    SceneObject& window = AddWindow(root, "Window", At(CENTER, {}, size), title, icon);
    root.Add<Animator>(PopUpAnimations()).clock = Animator::Clock::Real;
    return window;
}

void BuildDialog(SceneObject& root) {
    SceneObject& window = BuildPopUp(root, {580, 300}, {"提示", "NOTICE"}, Icon::Info);
    auto& dialog = root.Add<Dialog>();
    dialog.m_pContentText =
        AddText(window, "Text", Fill(theme::MARGIN, 84, theme::MARGIN, 104), "", {.size = 23, .wrap = true});

    // No and Yes take the two halves of the row. Confirm is centred over the inner parts of both,
    // so it is an alternative to the pair and not a third choice beside them.
    SceneObject& row = AddBox(window, "Buttons", BottomRow(theme::MARGIN, 60, theme::MARGIN));
    Button& no = AddButton(row, "No Button", Cell(0, 2, 12), {"否", "NO"});
    Button& yes = AddButton(row, "Yes Button", Cell(1, 2, 12), {"是", "YES"}, ButtonKind::Primary);
    Button& confirm = AddButton(row, "Confirm Button", Fill(134, 0, 134, 0), {"确定", "OK"}, ButtonKind::Primary);
    dialog.m_pNoButton = OnClick(no, dialog, &Dialog::No).Object();
    dialog.m_pYesButton = OnClick(yes, dialog, &Dialog::Yes).Object();
    // Confirm calls the same handler as Yes, so a dialog with one button ends as an accepted one.
    dialog.m_pConfirmButton = OnClick(confirm, dialog, &Dialog::Yes).Object();
    dialog.m_pNoText = no.Object().GetInChildren<Text>();
    dialog.m_pYesText = yes.Object().GetInChildren<Text>();
    dialog.m_pConfirmText = confirm.Object().GetInChildren<Text>();
}

// Image and text both sit on the root itself, with no canvas, veil or animator.
void BuildFlowText(SceneObject& root) {
    SetPlace(root, At(CENTER, {}, {760, 64}));
    auto& plate = root.Add<Image>();
    plate.color = theme::BACKGROUND.WithAlpha(0.95f);
    plate.shape = {
        .cornerRadius = theme::CONTROL_BEVEL, .bevelled = true, .borderWidth = 1, .borderColor = theme::ACCENT};
    root.Add<Text>().style = {.size = 24};
}

void BuildGuidePanel(SceneObject& root) {
    std::vector<LegendRow> entries = KeyLegend();
    // The mouse goes second, so the legend must hold at least one row: `begin() + 1` on an empty
    // vector is undefined.
    entries.insert(entries.begin() + 1, LegendRow{{"鼠标", "Mouse"}, {"转动视角", "Look"}});
    entries.push_back({{"Esc", "Esc"}, {"暂停", "Pause"}});
    // Rounded up, so that the left column takes the odd one: 11 entries give 6 rows, 6 on the left
    // and 5 on the right.
    const int rows = static_cast<int>(entries.size() + 1) / 2;
    // The table is 560 - 94 - 70 = 396 high, which has room for 8 rows in a column: the eighth
    // ends at 350 + 40 = 390.
    constexpr float ROW_STEP = 50;

    SceneObject& window = BuildPopUp(root, {720, 560}, {"操作说明", "CONTROLS"}, Icon::Info);
    SceneObject& table = AddBox(window, "Keys", Fill(theme::MARGIN, 94, theme::MARGIN, 70));
    SceneObject* const columns[] = {&AddBox(table, "Left", Cell(0, 2, 24)), &AddBox(table, "Right", Cell(1, 2, 24))};
    int index = 0;
    for (const LegendRow& entry : entries) {
        // With 6 rows, the entry at index 7 goes to column 1, row 1, which is 50 down.
        SceneObject& row = AddBox(*columns[index / rows], "Key", TopRow(index % rows * ROW_STEP, 40));
        Image& cap = AddPlate(row, "Cap", LeftColumn(0, 112), theme::RAISED, theme::CONTROL_BEVEL);
        AddLabel(cap.Object(), "Text", Fill(8), entry.keys, theme::Sized(theme::BUTTON, 18), theme::ACCENT);
        AddLabel(row, "Effect", Fill(132, 0, 0, 0), entry.action);
        ++index;
    }
    AddCaption(window, BottomRow(theme::MARGIN, 28, theme::MARGIN),
               {"触屏：左侧摇杆移动，在右侧滑动转动视角。",
                "On a touch screen: move with the stick, and swipe on the right to look."});
    OnClick(AddIconButton(window, "Close Controls", At(TOP_RIGHT, {-8, -6}, {56, 56}), Icon::Close), root.Add<UIBase>(),
            &UIBase::OnClose);
}

}  // namespace

void RegisterServiceTemplates() {
    Template::Register("UI/Dialog", BuildDialog);
    Template::Register("UI/FlowText", BuildFlowText);
    // The path is derived from the panel's UIType, so it stays equal to what PanelTemplatePath
    // gives other callers.
    Template::Register(PanelTemplatePath(UIType::GuidePanel), BuildGuidePanel);
}

}  // namespace anvil
