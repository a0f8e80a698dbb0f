/*
 * Builds the solo battle step: a window with two columns of settings, and a news window that
 * belongs to the same step. AddBattleForm creates the MainMenu component first, because the
 * helpers store their controls in it and connect its handlers. The helpers place their groups at
 * fixed offsets, so a change to one group's height means moving those below it by hand. Texts and
 * visibility that depend on other state are refreshed by bindings after a frame instead of being
 * pushed by handlers.
 */
#include "content/maps/maps.h"
#include "content/menu/screens.h"
#include "engine/core.h"
#include "ui/menu/main_menu.h"
#include "ui/menu/scene_game_login.h"

namespace anvil {
namespace {

using namespace ui;

// The columns take 452 + 524 = 976 of the 1064 units, so 88 are left for both side margins and the
// space between the columns.
constexpr Vector2 FORM_SIZE{1064, 568};
constexpr float LEFT_WIDTH = 452;
constexpr float RIGHT_WIDTH = 524;
constexpr float GAP = 12;
constexpr float CAPTION_HEIGHT = 28;
constexpr float BUTTON_HEIGHT = 64;

/// A caption, and under it the row that it answers.
SceneObject& AddGroup(SceneObject& column, std::string name, float down, float height, const Words& caption) {
    // A group is CAPTION_HEIGHT taller than the height passed in. Levels starts at 0 with a height
    // of 220 and so ends at 248; Difficulty starts at 260, one GAP lower.
    AddCaption(column, TopRow(down, CAPTION_HEIGHT), caption);
    return AddBox(column, std::move(name), TopRow(down + CAPTION_HEIGHT, height));
}

void AddLevels(SceneObject& column, MainMenu& form) {
    struct Level {
        std::string scene;
        Words title;
        Sprite picture;
    };
    const Level levels[] = {{DESERT_SCENE, {"祖达维沃荒漠", "Zudavivuv Desert"}, DesertPostcard()},
                            {ISLAND_SCENE, {"海岛", "Island"}, IslandPostcard()}};

    SceneObject& row = AddGroup(column, "Levels", 0, 220, {"战场", "BATTLEFIELD"});
    int index = 0;
    for (const Level& level : levels) {
        // The caption is empty because the card gets its own picture and title below. The scene's
        // name goes into the object's name, and that object is all the handler passes on.
        Toggle& toggle = AddChoice(row, level.scene + "Toggle", Cell(index++, std::size(levels), GAP), {});
        SceneObject& card = toggle.Object();
        AddPicture(card, "Picture", Fill(7, 7, 7, 48), level.picture).preserveAspect = false;
        AddLabel(card, "Text", BottomRow(4, 42, 10), level.title, {.size = 18, .bold = true});
        // The card that matches the form's stored level name starts switched on. This happens
        // before the subscription, so building the form does not call SetStartLevelName.
        toggle.SetOn(level.scene == form.m_pLevelName);
        // Going from one card to the other can report both an "off" and an "on"; acting on the
        // "on" alone leaves the new card's choice standing. The capture is the card, which stays
        // in the scene, and not `level`, whose array is gone when this function returns.
        toggle.changed.Subscribe(&form, [&form, &card](bool on) {
            if (on) form.SetStartLevelName(card);
        });
    }
}

void AddDifficulty(SceneObject& column, MainMenu& form) {
    SceneObject& row = AddGroup(column, "Difficulty", 260, theme::FINGER, {"电脑难度", "BOT SKILL"});
    form.m_pEasyToggle = AddChoice(row, "EasyToggle", Cell(0, 2, GAP), {"简单", "Easy"});
    form.m_pDifficultToggle = AddChoice(row, "DifficultToggle", Cell(1, 2, GAP), {"困难", "Hard"});
    // The pointer is captured by value, so each handler keeps its own toggle after the loop. The
    // new state is dropped: the static handler gets the toggle's object whether it went on or off.
    for (Toggle* toggle : {form.m_pEasyToggle, form.m_pDifficultToggle})
        toggle->changed.Subscribe([toggle](bool) { MainMenu::OnDifficultyToggleChange(toggle->Object()); });
}

// Does not use AddGroup, since each of the three cells carries a caption of its own. The row still
// has the height of a captioned group.
void AddNumbers(SceneObject& column, MainMenu& form) {
    SceneObject& row = AddBox(column, "Numbers", TopRow(0, CAPTION_HEIGHT + theme::FINGER));
    const auto addField = [&](int index, const std::string& name, const Words& caption, std::string text) {
        SceneObject& cell = AddBox(row, name + " Cell", Cell(index, 3, GAP));
        AddCaption(cell, TopRow(0, CAPTION_HEIGHT), caption);
        InputField& input = AddInput(cell, name, BottomRow(0, theme::FINGER), std::move(text));
        // Limits the length of the text, so a number typed here is 9999 at most.
        input.characterLimit = 4;
        return &input;
    };
    form.numberActorsInput = addField(0, "Bots Input", {"士兵数量", "BOTS"}, "40");
    form.victoryScoreInput = addField(1, "Victory Input", {"获胜分差", "LEAD TO WIN"}, "20");
    form.respawnTimeInput = addField(2, "Respawn Input", {"重生间隔（秒）", "RESPAWN (S)"}, "5");
}

// The slider's value is red's share, from 0 for all blue to 1 for all red, and starts at an even
// split. It is inset by 104 on both sides, which leaves 4 units beside each 100 wide label.
void AddBalance(SceneObject& column, MainMenu& form) {
    SceneObject& row = AddGroup(column, "Balance", 96, theme::FINGER, {"兵力分配", "SHARE OF THE BOTS"});
    const Ref<Slider> slider = AddSlider(row, "Balance Slider", Fill(104, 0, 104, 0), 0, 1, 0.5f);
    // The track itself shows both teams' colours, so the fill that would be drawn over it is
    // switched off.
    slider->fill->Object().SetActive(false);
    // Relies on AddSlider naming this child "Track"; the result of FindChild is used without a
    // check.
    auto& track = slider->Object().FindChild("Track")->Require<Image>();
    track.color = theme::BLUE;
    track.gradient = {theme::RED, true};
    form.botBalanceSlider = slider;

    constexpr TextStyle SHARE{.size = 19, .align = TextAlign::Left, .bold = true};
    const Ref<Text> blue = AddText(row, "Blue", LeftColumn(0, 100), "", SHARE, theme::BLUE);
    const Ref<Text> red =
        AddText(row, "Red", RightColumn(0, 100), "", theme::Aligned(SHARE, TextAlign::Right), theme::RED);
    // The references are captured by value because the binding runs long after this function has
    // returned.
    row.Add<Binding>([slider, blue, red] {
        // Only red is rounded and blue gets the rest, so the two always add up to 100. A value of
        // 0.374 gives 37% for red and 63% for blue; rounding each on its own could miss the total.
        const int redPercent = RoundToInt(slider->Value() * 100);
        blue->text = Format("{} {}%", Words{"蓝队", "Blue"}.Local(), 100 - redPercent);
        red->text = Format("{} {}%", Words{"红队", "Red"}.Local(), redPercent);
    });
}

void AddModes(SceneObject& column, MainMenu& form) {
    // The right column advances by 96: Numbers at 0, Balance at 96, Modes at 192. The height holds
    // two rows of switches, pinned to the top and the bottom, with one GAP left between them.
    SceneObject& modes = AddGroup(column, "Modes", 192, 2 * theme::FINGER + GAP, {"模式", "MODES"});
    SceneObject& upper = AddBox(modes, "Upper", TopRow(0, theme::FINGER));
    SceneObject& lower = AddBox(modes, "Lower", BottomRow(0, theme::FINGER));
    form.assaultModeToggle = AddSwitch(upper, "Assault Toggle", Cell(0, 2, GAP), {"突击模式", "Assault"}, Icon::Flag);
    form.reverseModeToggle =
        AddSwitch(upper, "Reverse Toggle", Cell(1, 2, GAP), {"交换阵地", "Swap sides"}, Icon::Swap);
    form.nightModeToggle = AddSwitch(lower, "Night Toggle", Cell(0, 2, GAP), {"夜间作战", "Night"}, Icon::Moon);
    form.noVehiclesToggle =
        AddSwitch(lower, "No Vehicles Toggle", Cell(1, 2, GAP), {"禁用载具", "No vehicles"}, Icon::Tank);
}

SceneObject& AddNews(SceneObject& step, MainMenu& form) {
    struct Item {
        Icon icon;
        Words heading;
        Words text;
    };
    const Item items[] = {
        {Icon::Flag,
         {"夺取据点", "Take the flags"},
         {"守在旗帜旁即可占领据点，你的队伍从己方据点重生。失去全部据点的一方落败。",
          "Stand by a flag to capture it. Your team respawns at its flags, and loses if it has none left."}},
        {Icon::Trophy,
         {"拉开分差", "Build a lead"},
         {"每消灭一名敌人得一分，率先领先到设定分差的一方获胜。",
          "Every enemy who falls is a point. The first team to lead by the margin you set wins."}},
        {Icon::Tank,
         {"驾驶载具", "Crew the vehicles"},
         {"吉普、坦克、直升机和快艇都可以驾驶，队友会坐上空位。",
          "Jeeps, tanks, helicopters and boats are yours to take. Walk up to one and get in."}},
    };

    SceneObject& window =
        AddWindow(step, "News", At(CENTER, {}, {720, 500}), {"前线简报", "NEWS FROM THE FRONT"}, Icon::News);
    float down = WINDOW_TITLE_HEIGHT + 22;
    for (const Item& item : items) {
        SceneObject& row = AddBox(window, "Item", TopRow(down, 92, theme::MARGIN));
        Image& badge = AddPlate(row, "Badge", At(TOP_LEFT, {0, -4}, {72, 72}), theme::RAISED, theme::CONTROL_BEVEL);
        AddIcon(badge.Object(), Fill(16), item.icon, theme::ACCENT);
        AddLabel(row, "Heading", Fill(92, 0, 0, 62), item.heading, theme::Sized(theme::HEADING, 22));
        AddLabel(row, "Text", Fill(92, 36, 0, 0), item.text, theme::Sized(theme::PARAGRAPH, 18), theme::TEXT_DIM);
        // A row is 92 high, so this leaves 10 between rows. The three rows take 296 in all;
        // another would need 102 more in a window whose height is fixed at 500.
        down += 102;
    }
    OnClick(AddButton(window, "Close News", At(BOTTOM, {0, theme::MARGIN}, {300, BUTTON_HEIGHT}),
                      {"明白", "UNDERSTOOD"}, ButtonKind::Primary),
            form, &MainMenu::CloseNews);
    return window;
}

}  // namespace

// The two exits have different owners: Back is handled by the menu, which switches steps, while
// Start is handled by the form, which holds the settings.
SceneObject& AddBattleForm(SceneObject& canvas, SceneGameLogin& menu) {
    SceneObject& step = AddBox(canvas, "Battle Form");
    auto& form = step.Add<MainMenu>();

    SceneObject& window = AddWindow(step, "Form", At(CENTER, {}, FORM_SIZE), {"单人战斗", "SOLO BATTLE"}, Icon::Helmet);
    SceneObject& body =
        AddBox(window, "Body", Fill(theme::MARGIN, WINDOW_TITLE_HEIGHT + 18, theme::MARGIN, theme::MARGIN));
    SceneObject& left = AddBox(body, "Left", LeftColumn(0, LEFT_WIDTH));
    SceneObject& right = AddBox(body, "Right", RightColumn(0, RIGHT_WIDTH));
    AddLevels(left, form);
    AddDifficulty(left, form);
    AddNumbers(right, form);
    AddBalance(right, form);
    AddModes(right, form);
    OnClick(AddButton(body, "Back Button", At(BOTTOM_LEFT, {}, {220, BUTTON_HEIGHT}), {"返回", "BACK"},
                      ButtonKind::Plain, Icon::Left),
            menu, &SceneGameLogin::OnClickPlayerStep2_Back);
    OnClick(AddButton(right, "Start Button", BottomRow(0, BUTTON_HEIGHT), {"开始战斗", "START BATTLE"},
                      ButtonKind::Primary, Icon::Play),
            form, &MainMenu::StartLevel);
    // The news binding below copies this reference, so it has to be set first.
    form.menuContent = window;

    const Ref<SceneObject> news = AddNews(step, form);
    // Shows the news exactly while the form's window is switched off. The binding sits on the step
    // and not on the news, because a binding runs only while its object is active: on the news it
    // would stop at the first hiding and could not bring it back.
    step.Add<Binding>([news, content = form.menuContent] { news->SetActive(!content->IsActiveSelf()); });
    return step;
}

}  // namespace anvil
