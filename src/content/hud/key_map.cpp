/*
 * Binds keys and mouse to the touch controls by the controls' names, and draws the legends and key
 * caps that explain the bindings. BattleKeyMap returns plain data plus two callbacks, one telling
 * whether the player is in play and one finding a control on the screen. The legend rows are
 * written out by hand and not derived from that map, so a changed binding has to be changed in
 * KeyLegend as well.
 */
#include "content/hud/key_map.h"

#include <iterator>

#include "actors/actor.h"
#include "content/hud/screens.h"
#include "engine/input/input.h"
#include "engine/platform/window.h"
#include "engine/widgets/widgets.h"
#include "player/touch/player_operation.h"
#include "ui/battle/loadout_ui.h"

namespace anvil {

KeyMap BattleKeyMap() {
    KeyMap map;
    map.axes = {{.name = "Lean", .negative = Key::Q, .positive = Key::E, .speed = 6}};
    map.buttons = {{"Loadout", Key::Tab}, {"Use", Key::F}};
    map.presses = {
        // The left one is not linked to the look area, where the end of a click would count as a lifted finger and fire
        // a scoped rifle a second time.
        {"Left Fire Button", Key::MouseLeft},
        {"Reload Button", Key::R},
        {"Jump Button", Key::Space},
        {"Vehicle Button", Key::F},
    };
    map.toggles = {
        {"Aim Button", Key::MouseRight, PlayerOperation::IsFireStarePressed},
        {"Crouch Button", Key::C, PlayerOperation::IsSquatPressed},
        // The run toggle walks forward by itself, which nobody expects of Shift alone.
        {"Run Button", Key::Shift, PlayerOperation::IsRunPressed, Key::W},
    };
    map.stick = {.control = "Stick", .up = Key::W, .left = Key::A, .down = Key::S, .right = Key::D, .reach = 60};
    map.look = {.control = "Look Area", .pixelsPerCount = 0.5f};
    // The pointer stays free for the moment before the deploy screen first opens.
    map.isPlaying = [] {
        // A living soldier counts as playing at once; a dead one only after the deploy screen has
        // been open. Either way no other screen may cover the battle.
        const Actor* soldier = ui::LocalSoldier();
        return soldier && ui::IsBattleInView() && (LoadoutUi::HasBeenOpen() || !soldier->dead);
    };
    map.locate = [](const std::string& control) { return Widgets::Locate(control); };
    return map;
}

namespace ui {
namespace {

// Named because DeployKeyLegend finds its rows by these texts: a row spelled differently in
// KeyLegend would stay in the shorter list.
constexpr const char* SEAT_KEYS = "F1-F8";
constexpr const char* GIVE_UP_KEY = "K";

Text& AddKeyCap(SceneObject& parent, const Place& place, const std::string& key) {
    Image& cap = AddPlate(parent, "Key Cap", place, theme::RAISED.WithAlpha(0.9f));
    cap.shape = {.cornerRadius = 4, .borderWidth = 1, .borderColor = theme::LINE};
    return AddText(cap.Object(), "Text", Fill(2, 0, 2, 0), key, {.size = 13, .bold = true});
}

}  // namespace

std::vector<LegendRow> KeyLegend() {
    return {
        {{"WASD", "WASD"}, {"移动", "Move"}},
        {{"Shift", "Shift"}, {"奔跑", "Run"}},
        {{"空格", "Space"}, {"跳跃", "Jump"}},
        {{"左键", "LMB"}, {"开火", "Fire"}},
        {{"右键", "RMB"}, {"瞄准", "Aim"}},
        {{"R", "R"}, {"换弹", "Reload"}},
        {{"C", "C"}, {"蹲下", "Crouch"}},
        {{"Q E", "Q E"}, {"探身", "Lean"}},
        {{"1-5", "1-5"}, {"武器", "Weapons"}},
        {{"F", "F"}, {"上下载具", "Vehicle"}},
        {{SEAT_KEYS, SEAT_KEYS}, {"换座位", "Change seat"}},
        {{"Tab", "Tab"}, {"装备", "Loadout"}},
        {{"Alt", "Alt"}, {"显示光标", "Pointer"}},
        {{GIVE_UP_KEY, GIVE_UP_KEY}, {"放弃这条命", "Give up life"}},
    };
}

std::vector<LegendRow> DeployKeyLegend() {
    std::vector<LegendRow> rows = KeyLegend();
    std::erase_if(
        rows, [](const LegendRow& row) { return row.keys.english == SEAT_KEYS || row.keys.english == GIVE_UP_KEY; });
    return rows;
}

// Rounds the rows per column up: 14 rows in 2 columns give (14 + 1) / 2 = 7. `columns` must be at
// least 1. An empty list draws only the box, as the division by perColumn sits inside the loop.
void AddKeyLegend(SceneObject& parent, const Place& place, int columns, const std::vector<LegendRow>& rows) {
    const int perColumn = (static_cast<int>(std::size(rows)) + columns - 1) / columns;

    SceneObject& legend = AddBox(parent, "Key Legend", place);
    for (int index = 0; const LegendRow& row : rows) {
        const Vector2 share(1.0f / columns, 1.0f / perColumn);
        const int column = index / perColumn, line = perColumn - 1 - index % perColumn;
        const Vector2 corner = Scale(Vector2(static_cast<float>(column), static_cast<float>(line)), share);
        SceneObject& cell = AddBox(legend, "Key", {corner, corner + share, CENTER, {}, {}});
        AddKeyCap(cell, At(LEFT, {}, {52, 21}), row.keys.Local());
        AddLabel(cell, "Action", Fill(60, 0, 4, 0), row.action, theme::Sized(theme::CAPTION, 15), theme::TEXT_DIM);
        ++index;
    }
}

Text& AddKeyHint(SceneObject& control, std::string key) {
    // The cap widens with its text: "F" gives 20, "Shift" gives 52.
    const Vector2 size(12 + 8 * static_cast<float>(key.size()), 18);
    Text& text = AddKeyCap(control, Around(TOP, {}, size), key);
    // The text's parent is the cap, so plate and letter come and go together.
    ShowWhile(*text.Object().Parent(), [] { return Window::IsOpen() && Input::IsMouseCaptured(); });
    return text;
}

}  // namespace ui
}  // namespace anvil
