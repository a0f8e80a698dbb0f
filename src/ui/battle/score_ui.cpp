/*
 * Keeps the scores and held-point counts of both sides, draws them as numbers and two bars, and
 * ends the match. Offline, AddScore and AddFlag change the numbers and judge the result; online,
 * SyncScore brings totals and a verdict, and AddFlagNetwork brings flag changes. Verdicts go
 * through Win, and gameEnded lets the winner be declared once. After a delay, a tap on the winner
 * screen loads the login scene.
 */
#include "ui/battle/score_ui.h"

#include <algorithm>
#include <limits>
#include <string>

#include "actors/actor_manager.h"
#include "engine/core.h"
#include "engine/input/input.h"
#include "engine/platform/stored_settings.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "foundation/color_scheme.h"
#include "net/room/battle_server.h"
#include "ui/game_manager.h"
#include "ui/quality_level_settings.h"

namespace anvil {
namespace {

/// The capture points announce their first owners one by one; until then a side may seem to hold none.
constexpr float SETTLING_SECONDS = 1;
constexpr float RETURN_DELAY = 5;
constexpr float VICTORY_TEXT_ALPHA = 0.8f;

void Pulse(Image& bar, Action& pulse, Color base) {
    // A ratio of 0 gives white and a ratio of 1 the bar's own colour.
    if (!pulse.Done()) bar.color = Lerp(Color::WHITE, base, pulse.Ratio());
}

void RecordFinishedMatch() {
    // The cap leaves room for the increment below: a count already at the largest int becomes one
    // less, then returns to the largest instead of overflowing.
    const int finished =
        std::min(StoredSettings::GetInt(ScoreUi::MATCH_COUNT_KEY), std::numeric_limits<int>::max() - 1);
    StoredSettings::SetInt(ScoreUi::MATCH_COUNT_KEY, finished + 1);
    StoredSettings::SetInt(ScoreUi::PLAYER_SCORE_KEY, ActorManager::instance->m_iLocalPlayerScore);
    StoredSettings::Save();
}

}  // namespace

void ScoreUi::OnCreate() {
    instance = this;
    // The authored colours are kept because Pulse overwrites those of the bars. The winner text
    // uses them too.
    blue = blueBar->color;
    red = redBar->color;
    canvas = Object().Require<Canvas>();
    HideVictoryScreen();
    touchtoreturnTxt->SetActive(false);
    UpdateUi();
}

void ScoreUi::OnFrame() {
    if (QualityLevelSettings::IsNotLowLevel()) {
        Pulse(*blueBar, bluePulse, blue);
        Pulse(*redBar, redPulse, red);
    }
    if (Input::GetKeyDown(Key::Home)) canvas->SetEnabled(!canvas->IsEnabled());
}

void ScoreUi::AddScore(int blue, int red) {
    if (!instance || BattleServer::IsNetwork()) return;
    ScoreUi& board = *instance;
    // Points still count after the end of the match, but they can no longer bring a second
    // verdict.
    board.SetScores(board.blueScore + blue, board.redScore + red, blue > 0, red > 0);
    if (board.gameEnded) return;

    const int margin = GameManager::instance->victoryPoints;
    // The lead decides, not the total: with a margin of 50, a score of 80 to 30 wins and 80 to 31
    // plays on.
    if (board.blueScore - board.redScore >= margin) {
        Win(true);
    } else if (board.redScore - board.blueScore >= margin) {
        Win(false);
    }
}

void ScoreUi::AddFlag(int blue, int red) {
    if (!instance || BattleServer::IsNetwork()) return;
    instance->AddFlags(blue, red);
    // The counts are already updated here, so changes during the settling time are shown but not
    // judged.
    if (instance->gameEnded || GameManager::instance->ElapsedGameTime() <= SETTLING_SECONDS) return;

    // Blue is tested first, so red wins if neither side has a spawn point.
    if (!ActorManager::HasSpawnPoint(TEAM_BLUE)) {
        Win(false);
    } else if (!ActorManager::HasSpawnPoint(TEAM_RED)) {
        Win(true);
    }
}

void ScoreUi::AddFlagNetwork(int blue, int red) {
    if (instance && BattleServer::IsNetwork()) instance->AddFlags(blue, red);
}

void ScoreUi::SyncScore(int blue, int red, int win) {
    if (!instance) return;
    instance->SetScores(blue, red, blue > 0, red > 0);
    // A verdict that the server repeats after the end is ignored here, so Win does not ask for
    // another disconnect.
    if (win >= 0 && !instance->gameEnded) Win(win == 1);
}

void ScoreUi::SetScores(int blueTotal, int redTotal, bool blueScored, bool redScored) {
    blueScore = blueTotal;
    redScore = redTotal;
    if (blueScored) bluePulse.Start();
    if (redScored) redPulse.Start();
    UpdateUi();
}

void ScoreUi::AddFlags(int blueChange, int redChange) {
    blueFlags += blueChange;
    redFlags += redChange;
    UpdateUi();
}

void ScoreUi::Win(bool blue) {
    if (instance && !instance->gameEnded) instance->DeclareWinner(blue);
    // This runs even without a score board or after the match has ended.
    BattleServer::TryDisconnected(true);
}

void ScoreUi::DeclareWinner(bool blueWins) {
    gameEnded = true;
    blueWon = blueWins;
    victoryScreen->Object().SetActive(true);
    victoryText->color = (blueWins ? blue : red).WithAlpha(VICTORY_TEXT_ALPHA);
    victoryText->text = blueWins ? "蓝队是" : "红队是";
    GameHasBeenOver = true;
    CallLater("DelayShowBack", RETURN_DELAY, [this] { DelayShowBack(); });
    // The match is recorded as soon as the winner is declared, so it counts even if the player
    // never taps to return.
    RecordFinishedMatch();
}

void ScoreUi::DelayShowBack() {
    hasdelay = true;
    touchtoreturnTxt->SetActive(true);
}

void ScoreUi::OnClickEveryWhere() {
    // The second flag is set by DelayShowBack, so taps left over from the fighting do not skip the
    // result.
    if (GameHasBeenOver && hasdelay) Scenes::Load("GameLogin");
}

void ScoreUi::HideVictoryScreen() {
    victoryScreen->Object().SetActive(false);
}

void ScoreUi::UpdateUi() {
    blueScoreText->text = std::to_string(blueScore);
    redScoreText->text = std::to_string(redScore);
    blueFlagsText->text = std::to_string(blueFlags);
    redFlagsText->text = std::to_string(redFlags);

    // In floats, since the totals of a network battle are whatever the server sends.
    const auto margin = static_cast<float>(GameManager::instance->victoryPoints);
    const auto bluePoints = static_cast<float>(blueScore);
    const auto redPoints = static_cast<float>(redScore);

    // Each bar grows from its own end until they meet; from then on it is a tug of war.
    const bool barsMeet = margin <= 0 || bluePoints + redPoints >= margin;
    // With a margin of 100, scores of 30 and 40 draw separate bars, blue up to 0.3 and red from
    // 0.6. Scores of 80 and 60 meet at (20 + 100) / 200 = 0.6. At 30 and 70 both formulas give
    // 0.3, so the bars do not jump when they first touch. A lead of the whole margin moves the
    // meeting point to the edge. The margin check also avoids a division by zero.
    const float meeting = margin <= 0 ? 0.5f : Clamp01((bluePoints - redPoints + margin) / (2 * margin));
    blueBar->Layout().SetAnchorMax({barsMeet ? meeting : Clamp01(bluePoints / margin), 1});
    redBar->Layout().SetAnchorMin({barsMeet ? meeting : 1 - Clamp01(redPoints / margin), 0});
    intercept->SetEnabled(barsMeet);
    if (barsMeet) intercept->Layout().SetAnchors({meeting, 0}, {meeting, 1});
}

}  // namespace anvil
