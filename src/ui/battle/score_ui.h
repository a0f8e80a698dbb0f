#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "foundation/action.h"

namespace anvil {

class Canvas;
class Image;
class Text;

/// The score board, and the only place where a match ends: offline by its own rules, online by the server's verdict.
/// One lives in each battle; without one the static operations do nothing.
class ScoreUi : public Component {
public:
    /// The stored settings that every match's end writes: the finished matches, and the player's score over all of
    /// them.
    static constexpr const char* MATCH_COUNT_KEY = "MatchCount";
    static constexpr const char* PLAYER_SCORE_KEY = "PlayerScore";

    static inline Ref<ScoreUi> instance;

    /// Offline only: adds kill points, and ends the match when a side leads by the victory margin.
    static void AddScore(int blue, int red);
    /// Offline only: adds to the counts of held points, and ends the match when a side has no spawn point left.
    static void AddFlag(int blue, int red);
    /// Online only.
    static void AddFlagNetwork(int blue, int red);
    /// The server's totals. `win` is negative without a verdict, 1 for blue, and anything else for red.
    static void SyncScore(int blue, int red, int win);
    static void Win(bool blue);

    void UpdateUi();
    /// A tap on the winner screen.
    void OnClickEveryWhere();
    void DelayShowBack();
    void HideVictoryScreen();
    static int ScoreMultiplier(int flags) { return flags; }

    void OnCreate() override;
    void OnFrame() override;

    Ref<Text> blueScoreText;
    Ref<Text> redScoreText;
    Ref<Text> blueFlagsText;
    Ref<Text> redFlagsText;
    Ref<Text> victoryText;
    Ref<Image> blueBar;
    Ref<Image> redBar;
    Ref<Image> intercept;
    Ref<Image> victoryScreen;
    Ref<SceneObject> touchtoreturnTxt;

    int blueScore = 0;
    int redScore = 0;
    int blueFlags = 0;
    int redFlags = 0;
    bool gameEnded = false;
    bool blueWon = false;
    /// The winner screen is up.
    bool GameHasBeenOver = false;

private:
    void SetScores(int blueTotal, int redTotal, bool blueScored, bool redScored);
    void AddFlags(int blueChange, int redChange);
    void DeclareWinner(bool blueWins);

    Ref<Canvas> canvas;
    Color blue;
    Color red;
    Action bluePulse{0.5f};
    Action redPulse{0.5f};
    /// The winner screen has been up for long enough that a tap is meant for it.
    bool hasdelay = false;
};

}  // namespace anvil
