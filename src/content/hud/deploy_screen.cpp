/*
 * Lays out the screen on which the player picks weapons and a spawn point before entering the
 * battle. AddDeployScreen creates the canvas and its LoadoutUi, then the helpers build the loadout
 * slots, the arsenal and the map panel, storing the widgets in LoadoutUi's fields. Clicks go back
 * to LoadoutUi's methods, while highlights and weapon descriptions are read from its selected
 * entry. The empty-slot sprite must exist before the slots are built, since they copy it from the
 * screen.
 */
#include <string>
#include <utility>

#include "ads/weapon_selected_ad.h"
#include "content/hud/key_map.h"
#include "content/hud/screens.h"
#include "content/ui/drawing.h"
#include "content/weapons/descriptions.h"
#include "engine/core.h"
#include "engine/platform/screen.h"
#include "engine/widgets/canvas.h"
#include "ui/battle/ingame_menu_ui.h"
#include "ui/battle/loadout_ui.h"
#include "ui/battle/score_ui.h"

namespace anvil::ui {
namespace {

// The screen is laid out on a sheet of the reference size, centred in a window of any shape.
constexpr float SIDE_MARGIN = 68;
constexpr float BODY_TOP = 112;
constexpr float BODY_HEIGHT = 420;
// 112 + 420 + 14 = 546, so the footer spans 546 to 618 on the sheet. The key legend, the deploy
// button and the arsenal's buttons line up on it.
constexpr float FOOTER_TOP = BODY_TOP + BODY_HEIGHT + 14;
constexpr float FOOTER_HEIGHT = 72;
constexpr float LOADOUT_WIDTH = 552;
constexpr float GAP = 10;

/// The minimap's mode for this screen draws it this large, with its centre this far right of its place.
constexpr float MAP_SIDE = 300;
constexpr float MAP_CENTRE = 298;
// 420 / 300 = 1.4, the factor that makes the minimap fill the square panel.
constexpr float MAP_SCALE = BODY_HEIGHT / MAP_SIDE;

constexpr float LIST_WIDTH = 440;
constexpr float ROW_ASPECT = 6.9f;

/// A faint plus: something can go here.
Sprite DrawEmptySlot() {
    Drawing sheet({64, 64}, 3);
    sheet.Ink(Lerp(theme::RAISED, theme::TEXT_DIM, 0.6f)).Ring({32, 32}, 22, 2.5f);
    return sheet.Line({{22, 32}, {42, 32}}, 3).Line({{32, 22}, {32, 42}}, 3).ToTexture();
}

// The negative offset lifts the heading above its parent's top edge, into the strip under the
// screen's title. Parents should leave 30 units free there.
void AddHeading(SceneObject& parent, const Words& words) {
    AddLabel(parent, "Heading", TopRow(-30, 24), words, theme::Sized(theme::HEADING, 18), theme::ACCENT);
}

SceneObject& AddLoadoutButton(SceneObject& parent, LoadoutUi& screen, std::string name, std::string key,
                              const Words& caption, const Place& place) {
    Button& button = AddBlankButton(parent, std::move(name), place);
    // The key is moved into the handler because the parameter is gone by the time of a click. It
    // tells OpenArsenal which slot is being filled.
    button.clicked.Subscribe(&screen, [&screen, key = std::move(key)] { screen.OpenArsenal(key); });
    SceneObject& face = button.Object();
    // The screen writes the weapon's name into the first text.
    AddText(face, "Name", BottomRow(8, 26, 14), "", theme::Sized(theme::HEADING, 20));
    AddLabel(face, "Caption", TopRow(8, 20, 14), caption, theme::Sized(theme::CAPTION, 15), theme::TEXT_DIM);
    AddPicture(face, "Image", Fill(60, 24, 44, 30), screen.nothingSprite);
    AddIcon(face, At(RIGHT, {-10, 0}, {18, 18}), Icon::Right, theme::TEXT_DIM);
    return face;
}

// Stacks three rows that fill the panel exactly: 156 for the primary weapon, then two of 122, with
// gaps of 10 between them, make 420.
void AddLoadout(SceneObject& sheet, LoadoutUi& screen) {
    SceneObject& panel = AddBox(sheet, "Loadout", At(TOP_LEFT, {SIDE_MARGIN, -BODY_TOP}, {LOADOUT_WIDTH, BODY_HEIGHT}));
    screen.loadoutContainer = panel;
    AddHeading(panel, {"点击栏位选择装备", "TAP A SLOT TO ADD WEAPONS AND GEAR"});

    constexpr float ROW = 122;
    // (552 - 10) / 2 = 271, so two buttons and the gap span the panel's width.
    const Vector2 half((LOADOUT_WIDTH - GAP) / 2, ROW);
    screen.primaryButton = AddLoadoutButton(panel, screen, "Primary Button", "primary", {"主武器", "PRIMARY"},
                                            TopRow(0, BODY_HEIGHT - 2 * (ROW + GAP)));
    screen.secondaryButton = AddLoadoutButton(panel, screen, "Secondary Button", "secondary", {"副武器", "SECONDARY"},
                                              At(BOTTOM_LEFT, {0, ROW + GAP}, half));
    screen.gear1Button = AddLoadoutButton(panel, screen, "Gear1 Button", "gear1", {"装备 1", "GEAR 1"},
                                          At(BOTTOM_RIGHT, {0, ROW + GAP}, half));
    screen.gear2Button =
        AddLoadoutButton(panel, screen, "Gear2 Button", "gear2", {"装备 2", "GEAR 2"}, At(BOTTOM_LEFT, {}, half));
    screen.gear3Button =
        AddLoadoutButton(panel, screen, "Gear3 Button", "gear3", {"装备 3", "GEAR 3"}, At(BOTTOM_RIGHT, {}, half));
    // Covers the same row as the gear 2 and gear 3 buttons and opens the same "gear2" slot as the
    // smaller one. The two layouts are alternatives and overlap if shown together.
    screen.largeGear2Button =
        AddLoadoutButton(panel, screen, "Large Gear Button", "gear2", {"重型装备", "HEAVY GEAR"}, BottomRow(0, ROW));

    // Offset 434 from the panel's top, which is 14 below its bottom edge. As a child of the panel
    // the legend hides along with the loadout.
    AddKeyLegend(panel, TopRow(FOOTER_TOP - BODY_TOP, FOOTER_HEIGHT), 4, DeployKeyLegend());
}

// Returns the place where the minimap is to be drawn, not the panel round it.
SceneObject& AddMapAndDeployButton(SceneObject& sheet, LoadoutUi& screen) {
    SceneObject& panel =
        AddPlate(sheet, "Map", At(TOP_RIGHT, {-SIDE_MARGIN, -BODY_TOP}, {BODY_HEIGHT, BODY_HEIGHT}), theme::SUNKEN)
            .Object();
    screen.minimapContainer = panel;
    AddHeading(panel, {"选择蓝色据点出生", "PICK A BLUE SPAWN POINT"});

    // The minimap draws its centre 298 to the right of this place, or 417.2 after scaling.
    // Shifting the place left by as much brings the map back to the panel's centre.
    SceneObject& place = AddBox(panel, "Minimap Place", At(CENTER, {-MAP_CENTRE * MAP_SCALE, 0}, {}));
    place.SetLocalScale(Vector3::ONE * MAP_SCALE);

    // The minimap knows this place by the button on it, which undoes the place's scale.
    const float drop = (FOOTER_TOP - BODY_TOP - BODY_HEIGHT / 2 + FOOTER_HEIGHT / 2) / MAP_SCALE;
    // The offsets are divided by the scale because the place multiplies them again. The drop is
    // 260 / 1.4, about 185.7, which puts the button 260 below the panel's centre, level with the
    // footer's middle.
    Button& deploy = AddButton(place, "Deploy Button", At(CENTER, {MAP_CENTRE, -drop}, {BODY_HEIGHT, FOOTER_HEIGHT}),
                               {"出击", "DEPLOY"}, ButtonKind::Primary);
    // Cancels the parent's 1.4, so the button keeps its stated size of 420 by 72.
    deploy.Object().SetLocalScale(Vector3::ONE / MAP_SCALE);
    deploy.Object().GetInChildren<Text>()->style.size = 32;
    OnClick(deploy, screen, &LoadoutUi::OnDeployClick);
    return place;
}

/// Makes `row` a line of a weapon list, lit while `isChosen` holds.
void BuildRow(SceneObject& row, float pictureWidth, std::function<bool()> isChosen) {
    SetPlace(row, TopRow(0, theme::FINGER));
    row.Add<AspectFitter>(ROW_ASPECT);
    auto& face = row.Add<Image>();
    face.color = theme::RAISED;
    face.shape = {.cornerRadius = theme::CONTROL_BEVEL, .bevelled = true};
    row.Add<Button>();

    Image& mark = AddPlate(row, "Chosen", Fill(), theme::ACCENT.WithAlpha(0.16f), theme::CONTROL_BEVEL);
    mark.shape.borderWidth = 2;
    mark.shape.borderColor = theme::ACCENT;
    // The predicate is asked again as the screen runs, so the mark follows the selection without
    // being told of a change.
    ShowWhile(mark.Object(), std::move(isChosen));
    // The child names "Name" and "Image" matter: AddList looks them up to fill in its empty choice
    // and dereferences the result unchecked.
    AddText(row, "Name", Fill(186, 4, 12, 4), "", theme::Sized(theme::HEADING, 20));
    AddPicture(row, "Image", Around(LEFT, {92, 0}, {pictureWidth, 54}), {});
}

// The width is captured by value, since the builder can run long after this call has returned.
Template WeaponRowTemplate(float pictureWidth) {
    return {"Weapon Row", [pictureWidth](SceneObject& row) {
                // A row counts as chosen when its object's name equals the selected entry's name,
                // so rows made from this template must be named after their weapon.
                BuildRow(row, pictureWidth, [row = Ref(&row)] {
                    const LoadoutUi::EntryPtr& chosen = LoadoutUi::instance->selectedWeaponEntry;
                    return chosen && chosen->name == row->name;
                });
                SceneObject& badge =
                    AddPlate(row, "Ad Badge", At(TOP_RIGHT, {-4, -4}, {84, 20}), theme::ACCENT, 4).Object();
                AddIcon(badge, At(LEFT, {5, 0}, {16, 16}), Icon::Video, theme::ON_ACCENT);
                // The counter sits on the row but writes into the badge's text, and it holds the
                // badge in its list of objects.
                auto& counter = row.Add<WeaponSelectedAD>();
                counter.adtxt =
                    AddText(badge, "Count", Fill(24, 0, 4, 0), "", {.size = 14, .bold = true}, theme::ON_ACCENT);
                counter._objs = {badge};
            }};
}

// Copies the placement of the view's own content, so that lists added to one view lie exactly on
// top of each other. Each begins with a row for choosing nothing.
RectTransform& AddList(const ScrollView& view, LoadoutUi& screen, std::string name) {
    const RectTransform& model = *view.content;
    SceneObject& list =
        AddBox(view.Object(), std::move(name),
               {model.AnchorMin(), model.AnchorMax(), model.Pivot(), model.AnchoredPosition(), model.SizeDelta()});

    SceneObject& nothing = list.AddChild("Nothing Button");
    // An empty entry pointer means that nothing is chosen, which lights this row.
    BuildRow(nothing, 36, [] { return !LoadoutUi::instance->selectedWeaponEntry; });
    nothing.FindChild("Name")->Require<Text>().text = Words{"空", "Nothing"}.Local();
    nothing.FindChild("Image")->Require<Image>().sprite = IconSprite(Icon::Nothing);
    OnClick(nothing.Require<Button>(), screen, &LoadoutUi::SelectWeaponEntryNothing);
    return RectTransform::Of(list);
}

void AddArsenal(SceneObject& sheet, LoadoutUi& screen) {
    // Reaches from the top of the body to the bottom of the footer, 506 high, so its buttons fall
    // on the footer line.
    SceneObject& arsenal =
        AddBox(sheet, "Arsenal", TopRow(BODY_TOP, FOOTER_TOP + FOOTER_HEIGHT - BODY_TOP, SIDE_MARGIN));
    screen.inspectorContainer = arsenal;
    AddHeading(arsenal, {"军械库", "ARMOURY"});

    ScrollView& view = AddScrollView(arsenal, "Weapon List", LeftColumn(0, LIST_WIDTH));
    view.scrolled.Subscribe(&screen, [&screen](Vector2 position) { screen.OnScrolled(position); });
    // The three lists share one scroll view and one place. LoadoutUi holds them separately and so
    // can tell them apart.
    screen.primaryContainer = AddList(view, screen, "Primary List");
    screen.secondaryContainer = AddList(view, screen, "Secondary List");
    screen.gearContainer = AddList(view, screen, "Gear List");
    // The templates differ in picture width alone. Centred 92 from the left, the wider picture of
    // 164 ends at 174, just short of the name at 186.
    screen.smallButtonTemplate = WeaponRowTemplate(110);
    screen.largeButtonTemplate = WeaponRowTemplate(164);

    // A corner without size, 50 left of the arsenal. With the side margin of 68 the arrow starts
    // 18 from the sheet's edge and ends where the list begins.
    SceneObject& corner = AddBox(arsenal, "Scroll Hint", At(BOTTOM_LEFT, {-50, 0}, {}));
    screen.scrollIndicator = AddIcon(corner, At(BOTTOM_LEFT, {}, {32, 32}), Icon::Down, theme::ACCENT).Layout();

    SceneObject& side = AddBox(arsenal, "Inspector", Fill(LIST_WIDTH + 24, 0, 0, 0));
    SceneObject& showcase = AddPanel(side, "Showcase", TopRow(0, BODY_HEIGHT)).Object();
    screen.inspectorImage = AddPicture(showcase, "Image", Around(CENTER, {0, 44}, {480, 240}), screen.nothingSprite);
    Text& name = AddText(showcase, "Name", BottomRow(62, 44, 28), "", theme::Aligned(theme::TITLE, TextAlign::Center));
    Text& use = AddText(showcase, "Description", BottomRow(28, 30, 20), "", {.size = 19}, theme::TEXT_DIM);
    // Name and description are derived from the selected entry at each refresh, with a prompt in
    // their place while nothing is selected.
    KeepRefreshed(showcase, [name = Ref(&name), use = Ref(&use)] {
        const LoadoutUi::EntryPtr& chosen = LoadoutUi::instance->selectedWeaponEntry;
        name->text = chosen ? chosen->name : Words{"空", "Nothing"}.Local();
        use->text = chosen ? DescribeWeapon(chosen->name) : Words{"从列表中选择一件", "Pick one from the list"}.Local();
    });
    screen.neterror = AddLabel(showcase, "Network Error", TopRow(20, 28, 20),
                               {"暂时无法播放广告，请检查网络", "No ad to show: check your connection"},
                               theme::Sized(theme::BUTTON, 20), theme::RED)
                          .Object();

    // The bottom 72 of the arsenal's 506 start at 434, which is 546 on the sheet: the same line as
    // the deploy button.
    SceneObject& footer = AddBox(side, "Buttons", BottomRow(0, FOOTER_HEIGHT));
    OnClick(AddButton(footer, "Back Button", Cell(0, 2, GAP), {"返回", "BACK"}, ButtonKind::Plain, Icon::Left), screen,
            &LoadoutUi::BackSelection);
    OnClick(AddButton(footer, "OK Button", Cell(1, 2, GAP), {"确定", "OK"}, ButtonKind::Primary, Icon::Check), screen,
            &LoadoutUi::FinalizeSelection);
}

}  // namespace

// Builds the screen hidden and returns the minimap's place from AddMapAndDeployButton, for the
// caller to attach the map to.
SceneObject& AddDeployScreen(SceneObject& root) {
    SceneObject& canvas = AddCanvas(root, "Deploy Screen", DEPLOY_ORDER);
    auto& screen = canvas.Add<LoadoutUi>();
    // Disables the canvas component and not the object, so LoadoutUi's object stays active while
    // the screen is hidden.
    canvas.Require<Canvas>().SetEnabled(false);
    // Must come before AddLoadout and AddArsenal, which hand this sprite to their pictures as they
    // are built.
    screen.nothingSprite = DrawEmptySlot();

    Image& veil = AddVeil(canvas, "Background Panel");
    veil.gradient = {theme::BACKGROUND.WithAlpha(0.94f)};
    SceneObject& background = veil.Object();
    // The player's last death may open the screen after the match, where it would show through the winner screen.
    KeepRefreshed(canvas, [background = Ref(&background)] { background->SetActive(!ScoreUi::instance->gameEnded); });
    AddIconButton(background, "Pause Button", At(TOP_RIGHT, {-EDGE, -EDGE}, Vector2::ONE * theme::FINGER), Icon::Pause)
        .clicked.Subscribe(IngameMenuUi::Show);

    // A fixed sheet in the middle of the window lets the constants above serve as plain
    // coordinates, whatever the window's shape.
    SceneObject& sheet =
        AddBox(background, "Sheet", At(CENTER, {}, {Screen::REFERENCE_WIDTH, Screen::REFERENCE_HEIGHT}));
    AddLabel(sheet, "Title", At(TOP_LEFT, {SIDE_MARGIN, -EDGE}, {280, theme::FINGER}), {"战前部署", "DEPLOYMENT"},
             theme::TITLE);
    screen.txt_in =
        AddText(sheet, "Message", BottomRow(1, 20, SIDE_MARGIN), "", theme::Sized(theme::CAPTION, 14), theme::TEXT_DIM);
    // The loadout and the arsenal occupy the same part of the sheet. Each is stored as a container
    // of its own, so that one can give way to the other.
    AddLoadout(sheet, screen);
    AddArsenal(sheet, screen);
    return AddMapAndDeployButton(sheet, screen);
}

}  // namespace anvil::ui
