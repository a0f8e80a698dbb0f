/*
 * Builds the start screen and, as a separate object, the notice that a new version is out. The
 * builders lay out the controls, connect the clicks to handlers on the menu and its helper
 * components, and store the objects those components need in their fields. Text and sizes that
 * change later are kept up to date by small Binding callbacks. The release note, the promotion
 * picture and the version overlay all start hidden.
 */
#include "content/menu/screens.h"
#include "engine/core.h"
#include "engine/platform/stored_settings.h"
#include "net/web/config_dyncmic_client.h"
#include "net/web/menu_documents.h"
#include "ui/battle/score_ui.h"
#include "ui/menu/main_menu.h"
#include "ui/menu/scene_game_login.h"
#include "ui/run_forever.h"
#include "ui/ui_manager.h"

namespace anvil {
namespace {

using namespace ui;

constexpr float COLUMN_LEFT = 56;
constexpr float COLUMN_WIDTH = 420;
constexpr Vector2 MODE_SIZE{COLUMN_WIDTH, 92};
// Used both between the buttons of the column and between those in the top right corner.
constexpr float GAP = 12;

/// A large button with a title, and under it a line named "Detail".
Button& AddModeButton(SceneObject& column, std::string name, float down, const Words& title, const Words& detail,
                      Icon icon, ButtonKind kind) {
    // `down` is a distance below the column's top. It is negated because y grows upwards.
    Button& button = AddBlankButton(column, std::move(name), At(TOP_LEFT, {0, -down}, MODE_SIZE), kind);
    SceneObject& face = button.Object();
    const Color ink = kind == ButtonKind::Primary ? theme::ON_ACCENT : theme::TEXT;
    AddIcon(face, At(LEFT, {22, 0}, {48, 48}), icon, ink);
    // In a button 92 high the title runs from 12 to 52 and the detail from 54 to 78. The inset of
    // 48 on the right keeps both clear of the arrow, which takes up 18 + 24 = 42.
    AddLabel(face, "Text", Fill(88, 12, 48, 40), title, theme::Sized(theme::TITLE, 28), ink);
    AddLabel(face, "Detail", Fill(88, 54, 48, 14), detail, theme::CAPTION, ink.WithAlpha(0.75f));
    AddIcon(face, At(RIGHT, {-18, 0}, {24, 24}), Icon::Right, ink.WithAlpha(0.6f));
    return button;
}

// Gives the line under the online button in the current language. With 3 of 5 battles finished it
// reads "Finish solo battles to unlock (3/5)". It describes the lock and does not enforce it.
std::string OnlineDetail() {
    // Both numbers are read anew on each call, so a changed setting or another finished battle
    // shows without rebuilding the screen. A requirement of 0 counts as met with no battles
    // finished.
    const int required = ConfigDyncmicClient::ins().NetworkModeUnlockMatchCount;
    const int finished = StoredSettings::GetInt(ScoreUi::MATCH_COUNT_KEY);
    if (finished >= required) return Words{"选择兵种，与其他玩家交战", "Pick a class, fight other players"}.Local();
    return Words{Format("完成单人战斗后解锁（{}/{}）", finished, required),
                 Format("Finish solo battles to unlock ({}/{})", finished, required)}
        .Local();
}

void AddButtons(SceneObject& screen, SceneGameLogin& menu) {
    // The height is the sum of the contents: 92 + 12 + 92 + 12 + 60 = 268. Change it together with
    // MODE_SIZE, GAP or the row of small buttons.
    SceneObject& column = AddBox(screen, "Buttons", At(LEFT, {COLUMN_LEFT, -62}, {COLUMN_WIDTH, 268}));
    OnClick(AddModeButton(column, "Offline Button", 0, {"单人战斗", "SOLO BATTLE"},
                          {"与最多 200 名电脑士兵同场作战", "Beside and against up to 200 bots"}, Icon::Helmet,
                          ButtonKind::Primary),
            menu, &SceneGameLogin::OnClickOffLineMode);

    // The detail starts empty, and the binding below fills it.
    Button& online = AddModeButton(column, "Online Button", MODE_SIZE.y + GAP, {"联网对战", "ONLINE"}, {}, Icon::Globe,
                                   ButtonKind::Plain);
    OnClick(online, menu, &SceneGameLogin::OnClickOnLineMode);
    // The result is used without a check, so this name must match the one that AddModeButton gives
    // its second label.
    const Ref<Text> detail = online.Object().FindChild("Detail")->Require<Text>();
    online.Object().Add<Binding>([detail] { detail->text = OnlineDetail(); });
    // The menu gets an empty box here and not the visible button, so showing or hiding that
    // field's object leaves the real online button as it is.
    menu.m_pOnLineGameButton = AddBox(column, "Hidden Online Button");

    SceneObject& row = AddBox(column, "Small Buttons", BottomRow(0, 60));
    OnClick(AddButton(row, "Options Button", Cell(0, 2, GAP), {"设置", "OPTIONS"}, ButtonKind::Plain, Icon::Gear), menu,
            &SceneGameLogin::OnClickPlayerStep1_Setting);
    AddButton(row, "Controls Button", Cell(1, 2, GAP), {"操作说明", "CONTROLS"}, ButtonKind::Plain, Icon::Info)
        .clicked.Subscribe([] { UIManager::Instance()->ShowSignalSurface(UIType::GuidePanel); });
}

Text& AddScrollingText(SceneObject& window, std::string name, const Place& place) {
    ScrollView& view = AddScrollView(window, std::move(name), place);
    TextStyle style = theme::PARAGRAPH;
    // Shrinking would fit the text to its box, while here the box has to grow to fit the text.
    style.shrinkToFit = false;
    const Ref<Text> text = AddText(view.content->Object(), "Text", Fill(0, 4, 0, 4), "", style);
    // The extra 8 is the margin of 4 above and below the text: a text that needs 600 gets a
    // content height of 608. The width is left alone.
    view.Object().Add<Binding>([text, content = view.content] {
        content->SetSizeDelta({content->SizeDelta().x, text->NeededHeight() + 8});
    });
    return *text;
}

void AddReleaseNote(SceneObject& screen, Button& opener) {
    // The component sits on the screen, not on the veil, which is inactive until the note is
    // shown.
    auto& quest = screen.Add<QuestStringOnServer>();
    // The "{0}" is still unfilled when the address is handed over.
    quest.m_sURL = RunForever::GetURLPre() + "/kv/release_note_{0}.json";
    OnClick(opener, quest, &QuestStringOnServer::OnQuest);

    SceneObject& veil = AddVeil(screen, "Release Note").Object();
    SceneObject& window =
        AddWindow(veil, "Window", At(CENTER, {}, {960, 500}), {"更新公告", "RELEASE NOTE"}, Icon::News);
    // The note ends at 960 - 380 = 580 and the rules begin at 604, which leaves 24 between them.
    quest.txt_release_note = AddScrollingText(window, "Note", Fill(theme::MARGIN, 92, 380, theme::MARGIN));
    SceneObject& rules =
        AddPlate(window, "Rules", Fill(604, 92, theme::MARGIN, theme::MARGIN), theme::SUNKEN, theme::CONTROL_BEVEL)
            .Object();
    AddCaption(rules, TopRow(14, 24, 20), {"联网对战规则", "RULES OF ONLINE BATTLES"});
    quest.txt_rule = AddText(rules, "Text", Fill(20, 54, 20, 20), "", theme::Sized(theme::PARAGRAPH, 18));
    // The callback holds a plain reference to the veil, so it must not outlive it. The button is
    // itself a descendant of the veil.
    AddIconButton(window, "Close Release Note", At(TOP_RIGHT, {-8, -6}, {56, 56}), Icon::Close)
        .clicked.Subscribe(&veil, [&veil] { veil.SetActive(false); });
    // The opener's click goes to the component, which gets the whole veil here as the object to
    // show.
    quest.img_notice = veil;
    veil.SetActive(false);
}

// `right` is a positive distance from the screen's right edge to the bar's.
void AddNotice(SceneObject& screen, float right) {
    Image& bar = AddPlate(screen, "Notice", At(TOP_RIGHT, {-right, -theme::MARGIN}, {340, theme::FINGER}), theme::GLASS,
                          theme::CONTROL_BEVEL);
    AddIcon(bar.Object(), At(LEFT, {16, 0}, {24, 24}), Icon::Bell, theme::ACCENT);
    // Starts 12 past the bell, which ends at 16 + 24 = 40. The mask cuts off a line that is longer
    // than this box.
    SceneObject& window = AddBox(bar.Object(), "Window", Fill(52, 0, 16, 0));
    window.Add<RectMask>();
    // On the canvas, since its ticker would end with the first change of screen.
    screen.Parent()->Add<NotifyServer>().txt_notice =
        AddText(window, "Text", Fill(), "", {.size = 19, .align = TextAlign::Left, .shrinkToFit = false});
    const Ref<Text> text = window.FindChild("Text")->Require<Text>();
    const Ref<SceneObject> shown = bar.Object();
    // The binding sits on the screen and not on the bar, so that hiding the bar does not also
    // switch off the check that brings it back.
    screen.Add<Binding>([text, shown] { shown->SetActive(!text->text.empty()); });
}

}  // namespace

// Returns the new screen, a child of `canvas`. The click handlers refer to `menu`, so it must live
// as long as the screen does.
SceneObject& AddStartScreen(SceneObject& canvas, SceneGameLogin& menu) {
    SceneObject& screen = AddBox(canvas, "Start Screen");
    AddPlate(screen, "Shade", LeftColumn(-1, 720, -1), theme::BACKGROUND.WithAlpha(0.92f)).gradient = {
        theme::BACKGROUND.WithAlpha(0), true};
    AddLogo(screen, LEFT, {COLUMN_LEFT, 176});
    AddButtons(screen, menu);
    menu.ver_txt = AddText(screen, "Version", At(BOTTOM_LEFT, {COLUMN_LEFT, theme::MARGIN}, {240, 24}), "",
                           theme::CAPTION, theme::TEXT_DIM)
                       .Object();

    // Empty and inactive at first. The menu receives it as `newGame`, while the click is already
    // connected here.
    Image& promotion =
        AddPicture(screen, "Promotion", At(BOTTOM_RIGHT, {-theme::MARGIN, theme::MARGIN}, {256, 144}), {});
    OnClick(promotion.Object().Add<Button>(), menu, &SceneGameLogin::OnClickNewGame);
    promotion.Object().SetActive(false);
    menu.newGame = promotion;

    // Places count leftwards from the corner: 0 is the corner itself, and each further place moves
    // by one button and one gap.
    const auto corner = [](int place) {
        return At(TOP_RIGHT, {-theme::MARGIN - place * (theme::FINGER + GAP), -theme::MARGIN},
                  Vector2::ONE * theme::FINGER);
    };
    AddIconButton(screen, "Exit Button", corner(0), Icon::Power, ButtonKind::Glass).clicked.Subscribe(MainMenu::Quit);
    // The x of a corner place is negative, hence the sign. The bar's right edge lands where a
    // third button's would be.
    AddNotice(screen, -corner(2).position.x);
    // The opener is an argument, so it exists before the veil is added. That makes the veil the
    // screen's last child.
    AddReleaseNote(screen, AddIconButton(screen, "Release Note Button", corner(1), Icon::News, ButtonKind::Glass));
    return screen;
}

void AddVersionBlocker() {
    // The component is on the parent and its canvas on a child, so hiding the overlay leaves the
    // component active.
    auto& blocker = SceneObject::Create("Version Blocker").Add<VersionBlocker>();
    SceneObject& overlay = blocker.Object().AddChild("Overlay");
    overlay.Add<Canvas>(BLOCKER_ORDER);
    AddVeil(overlay);
    SceneObject& window =
        AddWindow(overlay, "Window", At(CENTER, {}, {600, 340}), {"发现新版本", "A NEW VERSION IS OUT"}, Icon::Warning);
    blocker.txt = AddText(window, "Text", Fill(theme::MARGIN, 88, theme::MARGIN, 108), "",
                          theme::Aligned(theme::PARAGRAPH, TextAlign::Center));
    OnClick(AddButton(window, "Update Button", At(BOTTOM, {0, theme::MARGIN}, {280, 60}), {"前往更新", "UPDATE"},
                      ButtonKind::Primary),
            blocker, &VersionBlocker::OnClickGo);
    Button& close = AddIconButton(window, "Close Update", At(TOP_RIGHT, {-8, -6}, {56, 56}), Icon::Close);
    // Handed over apart from the overlay, so that the close button can be shown or hidden by
    // itself.
    blocker.btn_close = OnClick(close, blocker, &VersionBlocker::OnClickClose).Object();
    blocker.canvas = overlay;
    overlay.SetActive(false);
}

}  // namespace anvil
