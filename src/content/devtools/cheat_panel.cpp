/*
 * Builds a panel of switches that act on a SuperKey component, with a button for wiping stored
 * settings and a separate button that opens it. The CHEATS table drives both the rows and the
 * panel's height, so a new entry needs no layout work. SuperKey is given the panel object and the
 * open button, and receives the clicks of both buttons. The template is made once, on first
 * request.
 */
#include "content/devtools/devtools.h"
#include "content/ui/kit.h"
#include "devtools/demos.h"
#include "devtools/super_key.h"

namespace anvil {
namespace {

using namespace ui;

/// Over the battle's screens, under dialogs.
constexpr int CANVAS_ORDER = 150;
constexpr float WIDTH = 380;
constexpr float ROW_PITCH = 62;
constexpr float TOP_GAP = 96;

struct Cheat {
    const char* name;
    const char* chinese;
    const char* english;
    Icon icon;
    void (*set)(SuperKey&, bool);
};

constexpr Cheat CHEATS[] = {
    {"No Damage Toggle", "无敌", "No damage", Icon::Health, [](SuperKey& panel, bool on) { panel.isTakeDamage = on; }},
    {"Infinite Ammo Toggle", "无限弹药", "Infinite ammunition", Icon::Ammo,
     [](SuperKey& panel, bool on) { panel.isInfiniteAmmo = on; }},
    {"Fast Movement Toggle", "五倍移动速度", "Fivefold movement", Icon::Run,
     [](SuperKey& panel, bool on) { panel.isFastMovement = on; }},
    {"Fast Time Toggle", "五倍游戏速度", "Fivefold game speed", Icon::Clock,
     [](SuperKey& panel, bool on) { panel.SetFastTimeScale(on); }},
};

void BuildCheatPanel(SceneObject& root) {
    root.Add<Canvas>(CANVAS_ORDER);
    // One row more than there are cheats, for the wipe button: four cheats give (4 + 1) * 62 = 310
    // units, plus the margin.
    const Vector2 size(WIDTH, (std::size(CHEATS) + 1) * ROW_PITCH + theme::MARGIN);
    SceneObject& content = AddPanel(root, "Cheats", At(TOP, {0, -TOP_GAP - ROW_PITCH}, size)).Object();
    auto& panel = content.Add<SuperKey>();
    panel.obj = content;

    // Half the margin goes above the first row, which leaves the other half below the last.
    float down = theme::MARGIN / 2;
    for (const Cheat& cheat : CHEATS) {
        // The handler copies the function pointer but refers to the panel, so the panel must live
        // as long as the subscription.
        AddSwitch(content, cheat.name, TopRow(down, theme::FINGER, 16), {cheat.chinese, cheat.english}, cheat.icon)
            .changed.Subscribe(&panel, [&panel, set = cheat.set](bool on) { set(panel, on); });
        down += ROW_PITCH;
    }
    OnClick(AddButton(content, "Wipe Button", TopRow(down, theme::FINGER, 16), {"清除存档", "WIPE STORED SETTINGS"},
                      ButtonKind::Danger),
            panel, &SuperKey::OnClickDelete);

    Button& open = AddButton(root, "Cheats Button", At(TOP, {0, -TOP_GAP}, {WIDTH / 2, theme::FINGER}), {});
    open.Object().GetInChildren<Text>()->text = "打开金手指";
    open.Object().SetActive(false);
    panel.btn = OnClick(open, panel, &SuperKey::OnClickSwitchOpen).Object();
    // Sits on the root and not on the button, which is inactive until the key reveals it.
    auto& reveal = root.Add<ShowOnKey>();
    reveal.key = Key::F10;
    reveal.target = open.Object();
}

}  // namespace

const Template& CheatPanelTemplate() {
    static const Template panel("Cheat Panel", BuildCheatPanel);
    return panel;
}

}  // namespace anvil
