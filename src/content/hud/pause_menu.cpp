/*
 * Builds the pause menu: a veil over the battle, and on it a window with a column of choices at
 * the left and the key legend at the right. Most choices call straight into the IngameMenuUi on
 * the canvas, which is therefore added first; the options button opens a panel of its own instead.
 */
#include "content/hud/key_map.h"
#include "content/hud/screens.h"
#include "content/menu/menu.h"
#include "engine/core.h"
#include "ui/battle/ingame_menu_ui.h"
#include "ui/game_manager.h"

namespace anvil::ui {

void AddPauseMenu(SceneObject& root) {
    SceneObject& canvas = AddCanvas(root, "Pause Menu", PAUSE_ORDER);
    auto& menu = canvas.Add<IngameMenuUi>();
    if (GameManager::instance) menu.mixer = GameManager::instance->fpMixerGroup;
    AddVeil(canvas);
    SceneObject& window =
        AddWindow(canvas, "Window", At(CENTER, {0, -14}, {760, 468}), {"暂停", "PAUSED"}, Icon::Pause);

    constexpr float ROW = 60;
    // Each row starts 72 below the one before, so the fifth starts at 4 * 72 = 288.
    constexpr float STEP = ROW + 12;
    constexpr float TOP_MARGIN = WINDOW_TITLE_HEIGHT + 24;
    // In the window's width of 760 the right inset of 360 ends the column at 400, which leaves 24
    // before the keys panel at 424.
    SceneObject& column = AddBox(window, "Choices", Fill(theme::MARGIN, TOP_MARGIN, 360, theme::MARGIN));
    OnClick(AddButton(column, "Resume Button", TopRow(0, ROW), {"继续战斗", "RESUME"}, ButtonKind::Primary, Icon::Play),
            menu, &IngameMenuUi::Resume);

    SceneObject& quality = AddBox(column, "Quality Row", TopRow(STEP, ROW));
    AddLabel(quality, "Title", LeftColumn(4, 140), {"画面质量", "Graphics"});
    menu.qualit = AddDropdown(quality, "Quality", Fill(150, 0, 0, 0), {"低_中_极高", "Low_Normal_Ultimate"});
    // The chosen index is dropped, since OnChange takes no argument.
    menu.qualit->changed.Subscribe(&menu, [&menu](int) { menu.OnChange(); });

    AddButton(column, "Options Button", TopRow(2 * STEP, ROW), {"设置", "OPTIONS"}, ButtonKind::Plain, Icon::Gear)
        .clicked.Subscribe(OpenOptionsPanel);
    OnClick(AddButton(column, "Menu Button", TopRow(3 * STEP, ROW), {"返回主菜单", "MAIN MENU"}, ButtonKind::Plain,
                      Icon::Home),
            menu, &IngameMenuUi::Menu);
    OnClick(AddButton(column, "Quit Button", TopRow(4 * STEP, ROW), {"退出游戏", "QUIT GAME"}, ButtonKind::Danger,
                      Icon::Power),
            menu, &IngameMenuUi::Quit);

    SceneObject& keys = AddPlate(window, "Keys", Fill(424, TOP_MARGIN, theme::MARGIN, theme::MARGIN), theme::SUNKEN,
                                 theme::CONTROL_BEVEL)
                            .Object();
    AddLabel(keys, "Title", TopRow(12, 24, 16), {"键盘与鼠标", "KEYBOARD AND MOUSE"}, theme::CAPTION, theme::ACCENT);
    AddKeyLegend(keys, Fill(16, 44, 8, 10), 2, KeyLegend());
}

}  // namespace anvil::ui
