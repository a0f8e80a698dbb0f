/*
 * Builds the online lobby step: a player card at the side, a class pager over the weapon slots,
 * and a row of buttons. The controls are handed to the UIInfantrySelectPanel component, which
 * answers the clicks except for Back, which goes to the menu. The class's role and weapon names
 * are pulled by bindings from WeaponManager's display index, so they follow that index without
 * being told of a change. WeaponManager's instance must therefore exist by the time the step is
 * active.
 */
#include "content/menu/screens.h"
#include "engine/core.h"
#include "ui/menu/infantry_select_panel.h"
#include "ui/menu/scene_game_login.h"

namespace anvil {
namespace {

using namespace ui;
using Lobby = UIInfantrySelectPanel;

constexpr float GAP = 12;
constexpr float BUTTON_HEIGHT = 64;
constexpr float BUTTON_GAP = 16;
constexpr float BACK_WIDTH = 220;
constexpr float MATCH_WIDTH = 420;
constexpr float SIDE_WIDTH = 300;

/// What each class is good for, by its id.
const Words ROLES[] = {
    {"中距离的多面手", "Rifleman: at home at middle range"},
    {"突击步枪，火力凶猛", "Assault A: heavy automatic fire"},
    {"远距离精确射击", "Sniper: precise from afar"},
    {"用医疗包救治队友", "Medic: heals the squad"},
    {"冲锋枪，擅长近战", "Assault B: made for close quarters"},
    {"大口径狙击步枪", "Heavy sniper: the largest calibre"},
    {"用弹药包补给队友", "Supplier: hands out ammunition"},
    {"持续的压制火力", "Machine gunner: sustained fire"},
};

/// None before the lobby's first frame.
const WeaponManager::InfantryEntry* ClassOnDisplay() {
    // The instance is dereferenced without a check, and the display index must lie within the list
    // whenever that is not empty. The result points into the manager's list, so callers ask again
    // each time and do not keep it.
    const WeaponManager& catalogue = *WeaponManager::instance;
    return catalogue.m_pInfantryEntryList.empty() ? nullptr
                                                  : &catalogue.m_pInfantryEntryList[catalogue.m_iDisplayIndex];
}

/// A well with the picture and the name of the class's weapon in that slot.
Image& AddSlot(SceneObject& parent, std::string name, const Place& place, int slot) {
    // The caller gets the picture, still empty, to hand to the lobby. The weapon's name stays
    // private to the slot and is kept up to date by the binding.
    SceneObject& well =
        AddPlate(parent, std::move(name), place, theme::RAISED.WithAlpha(0.7f), theme::CONTROL_BEVEL).Object();
    const Ref<Text> label = AddText(well, "Name", BottomRow(6, 22, 12), "", theme::CAPTION, theme::TEXT_DIM);
    well.Add<Binding>([label, slot] {
        const auto* infantry = ClassOnDisplay();
        // Both a missing class and an empty weapon slot clear the name, so that no text of the
        // previous class stays behind.
        label->text = infantry && infantry->m_pWeaponEntryArray[slot] ? infantry->m_pWeaponEntryArray[slot]->name : "";
    });
    return AddPicture(well, "Image", Fill(12, 10, 12, 28), {});
}

void AddPager(SceneObject& column, Lobby& lobby) {
    SceneObject& row = AddBox(column, "Pager", TopRow(0, 72));
    OnClick(AddIconButton(row, "Left Arrow", LeftColumn(0, 72), Icon::Left), lobby, &Lobby::OnClickLeftArrow);
    OnClick(AddIconButton(row, "Right Arrow", RightColumn(0, 72), Icon::Right), lobby, &Lobby::OnClickRightArrow);
    // The inset of 84 on both sides is the arrow's width of 72 plus a space of 12. The lobby is
    // given this text to fill in, while the role under it is filled by the binding below.
    lobby.m_pInfantryTypeText =
        AddText(row, "Class", TopRow(0, 42, 84), "", theme::Aligned(theme::TITLE, TextAlign::Center));
    const Ref<Text> role = AddText(row, "Role", BottomRow(2, 26, 84), "", {.size = 17}, theme::ACCENT);
    row.Add<Binding>([role] {
        // The class id is the index into ROLES, so ids must run from 0 to 7 and a new class needs
        // a row there. Id 2 shows the sniper's role and "3/8". With no class yet, the text stays
        // empty.
        if (const auto* infantry = ClassOnDisplay())
            role->text = Format("{}  ·  {}/{}", ROLES[infantry->m_iId].Local(), infantry->m_iId + 1, std::size(ROLES));
    });
}

void AddWeapons(SceneObject& column, Lobby& lobby) {
    // Starts 88 down: the pager's 72 and a space of 16.
    SceneObject& kit = AddBox(column, "Weapons", Fill(0, 88, 0, 0));
    // Ends 116 + GAP above the bottom, which leaves room for the row of smaller slots.
    lobby.primaryButton = AddSlot(kit, "Primary", Fill(0, 0, 0, 116 + GAP), 0);
    SceneObject& row = AddBox(kit, "Row", BottomRow(0, 116));
    lobby.secondaryButton = AddSlot(row, "Secondary", Cell(0, 4, GAP), 1);
    lobby.gear1Button = AddSlot(row, "Gear 1", Cell(1, 4, GAP), 2);
    lobby.gear2Button = AddSlot(row, "Gear 2", Cell(2, 4, GAP), 3);
    lobby.gear3Button = AddSlot(row, "Gear 3", Cell(3, 4, GAP), 4);
    // The right half of the row is exactly the area of the third and fourth quarter cells, so this
    // slot lies over Gear 2 and Gear 3. It shows the same weapon entry as Gear 2, index 3. The
    // lobby holds all three and nothing here chooses between them.
    lobby.largeGear2Button = AddSlot(row, "Large Gear", Cell(1, 2, GAP), 3);

    // Added after the slots and as large as the kit, so it covers all of them. The pager is
    // outside the kit and stays within reach while a class is locked.
    SceneObject& mask = AddPlate(kit, "Unlock Button", Fill(), theme::VEIL, theme::CONTROL_BEVEL).Object();
    AddIcon(mask, Around(CENTER, {0, 44}, {64, 64}), Icon::Lock, theme::ACCENT);
    AddLabel(mask, "Text", Around(CENTER, {0, -14}, {560, 32}),
             {"观看广告，今日解锁", "Watch an ad to unlock it for today"}, theme::Sized(theme::READOUT, 22));
    // The plate itself becomes the button, so a click anywhere on it counts. The lobby keeps the
    // whole object, with which the veil, the icon and the text can be hidden together.
    lobby.m_pAdMaskButton = OnClick(mask.Add<Button>(), lobby, &Lobby::OnWatchUnlockInfantryAD).Object();
}

void AddPlayerCard(SceneObject& column, Lobby& lobby) {
    SceneObject& card = AddPlate(column, "Player", Fill(), theme::SUNKEN, theme::CONTROL_BEVEL).Object();
    Image& badge = AddDisc(card, "Badge", At(TOP, {0, -32}, {120, 120}), theme::RAISED);
    badge.shape.borderWidth = 3;
    badge.shape.borderColor = theme::ACCENT;
    AddIcon(badge.Object(), Fill(26), Icon::Star, theme::ACCENT);
    AddCaption(card, TopRow(168, 24, 16), {"军衔", "RANK"}).style.align = TextAlign::Center;
    lobby.m_pMilitaryRankText = AddText(card, "Rank", TopRow(192, 34, 16), "", theme::BUTTON);

    AddCaption(card, BottomRow(76, 24, 16), {"昵称", "NICKNAME"});
    SceneObject& row = AddBox(card, "Name", BottomRow(16, theme::FINGER, 16));
    // Stops FINGER + 8 short of the right edge: the width of the dice button and a space of 8.
    lobby.m_pRandomNameInputField = AddInput(row, "Name Input", Fill(0, 0, theme::FINGER + 8, 0), "");
    lobby.m_pRandomNameInputField->characterLimit = 12;
    OnClick(AddIconButton(row, "Random Name Button", RightColumn(0, theme::FINGER), Icon::Dice), lobby,
            &Lobby::OnClickRandomName);
}

}  // namespace

SceneObject& AddLobby(SceneObject& canvas, SceneGameLogin& menu) {
    SceneObject& step = AddBox(canvas, "Lobby");
    auto& lobby = step.Add<Lobby>();
    // Gives the menu its way to the panel; the function's result is only the step's object.
    menu.m_pUIInfantrySelectPanel = lobby;

    SceneObject& window = AddWindow(step, "Window", At(CENTER, {}, {1064, 568}), {"联网对战", "ONLINE"}, Icon::Globe);
    SceneObject& body =
        AddBox(window, "Body", Fill(theme::MARGIN, WINDOW_TITLE_HEIGHT + 22, theme::MARGIN, theme::MARGIN));
    // Leaves 84 at the bottom, the button row's 64 and a space of 20.
    SceneObject& columns = AddBox(body, "Columns", Fill(0, 0, 0, BUTTON_HEIGHT + 20));
    SceneObject& classes = AddBox(columns, "Classes", Fill(SIDE_WIDTH + 24, 0, 0, 0));
    AddPlayerCard(AddBox(columns, "Side", LeftColumn(0, SIDE_WIDTH)), lobby);
    AddPager(classes, lobby);
    AddWeapons(classes, lobby);

    SceneObject& buttons = AddBox(body, "Buttons", BottomRow(0, BUTTON_HEIGHT));
    OnClick(
        AddButton(buttons, "Back Button", LeftColumn(0, BACK_WIDTH), {"返回", "BACK"}, ButtonKind::Plain, Icon::Left),
        menu, &SceneGameLogin::OnClickWeaponSelectPanelBack);
    // Takes what the fixed buttons leave over: it begins after 220 + 16 and ends 420 + 16 before
    // the right edge, so it alone changes width with the window.
    OnClick(AddButton(buttons, "Priority Queue Button", Fill(BACK_WIDTH + BUTTON_GAP, 0, MATCH_WIDTH + BUTTON_GAP, 0),
                      {"优先匹配", "PRIORITY QUEUE"}, ButtonKind::Plain, Icon::Video),
            lobby, &Lobby::OnClickPriorityQueueAD);
    Button& match =
        AddButton(buttons, "Match Button", RightColumn(0, MATCH_WIDTH), {}, ButtonKind::Primary, Icon::Play);
    lobby.m_pMainButton = OnClick(match, lobby, &Lobby::OnClickMatching);
    // The button is made without words, and its text component is handed to the lobby to be
    // written there.
    lobby.m_pMainButtonText = match.Object().GetInChildren<Text>();
    // The match button's own text is always Chinese.
    AddLabel(*window.FindChild("Title Bar"), "Match Hint", At(RIGHT, {}, {520, WINDOW_TITLE_HEIGHT}),
             {"选好兵种后开始匹配", "Choose a class, then find a match"},
             theme::Aligned(theme::CAPTION, TextAlign::Right), theme::TEXT_DIM);
    return step;
}

}  // namespace anvil
