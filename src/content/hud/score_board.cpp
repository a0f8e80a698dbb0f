/*
 * Builds the score board at the top of the screen and the winner screen that covers the battle at
 * its end. Both hand their texts, bars and pictures to one ScoreUi, so that component has to exist
 * before either is filled in. The winner screen waits inactive; when it is activated, Verdict
 * reads the result from ScoreUi, words it for the player's own side and plays the matching sound.
 */
#include <string>

#include "content/hud/screens.h"
#include "content/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/core.h"
#include "foundation/color_scheme.h"
#include "player/fps_actor_controller.h"
#include "ui/battle/score_ui.h"

namespace anvil::ui {
namespace {

/// Tells the player, when the winner screen comes up, what the verdict means for his own side.
class Verdict : public Component {
public:
    // Runs at each activation of the screen, so blueWon has to be settled before the screen is
    // shown.
    void OnEnable() override {
        const bool blueWon = ScoreUi::instance->blueWon;
        // True when the winner and the player's side agree: red won and the player is red gives
        // false == false, a victory. A team other than red counts as blue.
        const bool won = blueWon == (FpsActorController::playerTeam != TEAM_RED);
        headline->text = (won ? Words{"胜利", "VICTORY"} : Words{"战败", "DEFEAT"}).Local();
        headline->color = won ? theme::ACCENT : theme::TEXT;
        emblem->sprite = IconSprite(won ? Icon::Trophy : Icon::Flag);
        emblem->color = headline->color;
        // The board itself names the winner in Chinese only.
        translation->text = Words{"", blueWon ? "The blue team wins" : "The red team wins"}.Local();
        Object().Require<AudioSource>().PlayOneShot(SoundClip(won ? Sound::Victory : Sound::Defeat));
    }

    Ref<Text> headline;
    Ref<Image> emblem;
    Ref<Text> translation;
};

/// One side's kills and held points, mirrored for the right side by `outward` = 1.
void AddSide(SceneObject& board, float outward, Color color, Ref<Text>& score, Ref<Text>& flags) {
    // The plate's centre lies 45 from the middle and it is 84 wide, so it spans 3 to 87 on its
    // side and the two plates leave a gap of 6.
    Image& plate =
        AddPlate(board, "Side", Around(TOP, {outward * 45, -23}, {84, 34}), color.Shaded(0.75f).WithAlpha(0.9f));
    plate.shape.slant = outward * 8;
    score = AddText(plate.Object(), "Score", Fill(8, 0, 8, 0), "", theme::Sized(theme::READOUT, 26));
    AddIcon(board, Around(TOP, {outward * 112, -23}, {22, 22}), Icon::Flag, Lerp(color, Color::WHITE, 0.25f));
    flags = AddText(board, "Flags", Around(TOP, {outward * 138, -23}, {28, 30}), "", theme::Sized(theme::READOUT, 22));
}

void AddWinnerScreen(SceneObject& canvas, ScoreUi& board) {
    board.victoryScreen = AddVeil(canvas, "Victory Screen");
    SceneObject& screen = board.victoryScreen->Object();
    // Switched off before Verdict is added, whose OnEnable would otherwise meet references that
    // are not yet set.
    screen.SetActive(false);
    auto& button = screen.Add<Button>();
    // The same white for the four states, so that the veil does not change its tint under a
    // finger.
    button.colors = {Color::WHITE, Color::WHITE, Color::WHITE, Color::WHITE};
    OnClick(button, board, &ScoreUi::OnClickEveryWhere);
    // Verdict plays its sound through this source, which sits on the same object; a blend of 0
    // makes it independent of the listener's position.
    screen.Add<AudioSource>().spatialBlend = 0;

    // Spans the screen from left to right and 2 beyond it on either side.
    SceneObject& band = AddPlate(screen, "Band", {LEFT, RIGHT, CENTER, {0, 10}, {4, 300}}, theme::PANEL).Object();
    AddPlate(band, "Upper Rule", TopRow(0, 2), theme::ACCENT);
    AddPlate(band, "Lower Rule", BottomRow(0, 2), theme::ACCENT);
    auto& verdict = screen.Add<Verdict>();
    verdict.emblem = AddIcon(band, At(TOP, {0, -22}, {64, 64}), Icon::Trophy);
    verdict.headline = AddText(band, "Headline", TopRow(90, 90), "", {.size = 76, .bold = true, .tracking = 8});

    const TextStyle sentence{.size = 34, .align = TextAlign::Right, .bold = true};
    // Right-aligned and ending at the middle, while the predicate starts 2 beyond it and is
    // left-aligned: the two read as one sentence however long the winner's name is.
    board.victoryText = AddText(band, "Winner", Around(TOP, {-120, -214}, {240, 48}), "", sentence);
    AddText(band, "Predicate", Around(TOP, {122, -214}, {240, 48}), "胜利者",
            theme::Aligned(sentence, TextAlign::Left));
    verdict.translation = AddText(band, "Translation", TopRow(244, 32), "", {.size = 24}, theme::TEXT_DIM);

    board.touchtoreturnTxt = AddLabel(screen, "Return Hint", At(CENTER, {0, -170}, {700, 36}),
                                      {"点击任意位置返回", "Tap anywhere to return"}, theme::BUTTON)
                                 .Object();
}

}  // namespace

void AddScoreBoard(SceneObject& root) {
    SceneObject& canvas = AddCanvas(root, "Score Board", SCORE_ORDER);
    auto& board = canvas.Add<ScoreUi>();
    // Beneath the figures, which stay readable on it as the final score. On a canvas of its own, since it is the way
    // back to the menu also for a player who has hidden the board.
    AddWinnerScreen(AddCanvas(root, "Winner", WINNER_ORDER), board);

    SceneObject& plate =
        AddPlate(canvas, "Board", At(TOP, {0, -EDGE}, {324, 58}), theme::GLASS, theme::CONTROL_BEVEL).Object();
    AddSide(plate, -1, theme::BLUE, board.blueScoreText, board.blueFlagsText);
    AddSide(plate, 1, theme::RED, board.redScoreText, board.redFlagsText);

    SceneObject& track = AddPlate(plate, "Track", BottomRow(6, 7, 10), theme::SUNKEN).Object();
    board.blueBar = AddPlate(track, "Blue Bar", Fill(), theme::BLUE);
    board.redBar = AddPlate(track, "Red Bar", Fill(), theme::RED);
    // Stands 3 above and 3 below the track, as its height is the track's plus 6.
    board.intercept = AddPlate(track, "Intercept", {BOTTOM, TOP, CENTER, {}, {3, 6}}, Color::WHITE);
}

}  // namespace anvil::ui
