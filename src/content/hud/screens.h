#pragma once

#include <functional>
#include <vector>

#include "content/ui/kit.h"

// The pieces that the battle's two interface templates are put together from.

namespace anvil {
class Actor;
}  // namespace anvil

namespace anvil::ui {

struct LegendRow;

/// The battle's canvases, from the bottom up. The overlays of scopes lie beneath them all. What marks places in the
/// world lies beneath the touch controls, which would otherwise lose their labels to a flag far behind them.
enum BattleOrder {
    HIT_FEEDBACK_ORDER,
    MARKER_ORDER,
    TOUCH_ORDER,
    STATUS_ORDER,
    NOTICE_ORDER,
    DEPLOY_ORDER,
    WINNER_ORDER,
    SCORE_ORDER,
    PAUSE_ORDER,
    NETWORK_ERROR_ORDER,
};

/// The gap between the screen's edge and what lies over the battle.
inline constexpr float EDGE = 12;

void BuildTouchCanvas(SceneObject& root);
/// Each answers the place on it where the minimap hangs.
SceneObject& AddStatusDisplay(SceneObject& root);
SceneObject& AddDeployScreen(SceneObject& root);
void AddMinimap(SceneObject& root, SceneObject& hudPlace, SceneObject& deployPlace);
/// Markers over the flags, on a canvas of their own beneath the controls; the state of a capture, and first advice.
void AddGuidance(SceneObject& canvas);
void AddScoreBoard(SceneObject& root);
void AddPauseMenu(SceneObject& root);

/// Lists those rows of the key map in `columns` columns, filled one after another.
void AddKeyLegend(SceneObject& parent, const Place& place, int columns, const std::vector<LegendRow>& rows);
/// A small key cap on a control's corner, shown to a player at a keyboard.
Text& AddKeyHint(SceneObject& control, std::string key);

SceneObject& AddCanvas(SceneObject& parent, std::string name, int order);

/// For decoration that follows the game's state: runs `refresh` after every frame in which `owner` is active.
void KeepRefreshed(SceneObject& owner, std::function<void()> refresh);
/// Keeps `object` active exactly while `condition` holds.
void ShowWhile(SceneObject& object, std::function<bool()> condition);

/// None outside a battle.
const Actor* LocalSoldier();
/// Whether the battle is in view, with no screen over it that wants the pointer.
bool IsBattleInView();

}  // namespace anvil::ui
