/*
 * Puts the battle's HUD together as a template and gives its screens shared tools for showing and
 * hiding things. BuildHud adds the status display and the deploy screen first, because the minimap
 * needs the places those two return. Visibility is polled: ShowWhile hangs a Refresher on an
 * object's parent, and this asks a condition after each frame and switches the object to match.
 * The notices' conditions build on LocalSoldier and IsBattleInView, which answer null and false
 * where there is no battle. RegisterHud makes the templates known by name and installs the key
 * map.
 */
#include "content/hud/hud.h"

#include <utility>

#include "actors/actor.h"
#include "content/hud/key_map.h"
#include "content/hud/screens.h"
#include "engine/core.h"
#include "engine/widgets/canvas.h"
#include "net/room/battle_server.h"
#include "player/fps_actor_controller.h"
#include "player/touch/input_canvas_root.h"
#include "ui/battle/ingame_menu_ui.h"
#include "ui/battle/loadout_ui.h"
#include "ui/battle/overlay_ui.h"
#include "ui/battle/score_ui.h"
#include "ui/game_manager.h"
#include "ui/ui_manager.h"

namespace anvil::ui {
namespace {

class Refresher : public Component {
public:
    explicit Refresher(std::function<void()> refresh) : refresh(std::move(refresh)) {}

    void OnAfterFrame() override { refresh(); }

private:
    std::function<void()> refresh;
};

/// The gateway can raise one at any time.
bool IsDialogOpen() {
    const UIManager* service = UIManager::Instance();
    return service && service->m_pDialog && service->m_pDialog->Object().IsActive();
}

// Excludes the time in which the room holds the round, so that this notice and the room's, which
// lie at the same spot, do not show together.
bool IsWaitingForWave() {
    const Actor* soldier = LocalSoldier();
    return soldier && soldier->dead && IsBattleInView() && LoadoutUi::HasBeenOpen() &&
           !GameManager::instance->spectating && !soldier->controller->IsCallPending("OpenLoadoutWhileDead") &&
           !BattleServer::IsRoomWaiting();
}

/// Online, while the room holds the round: the player may wait for it, or leave.
bool IsWaitingForRoom() {
    return LocalSoldier() && IsBattleInView() && BattleServer::IsRoomWaiting();
}

void AddNotices(SceneObject& root) {
    SceneObject& canvas = AddCanvas(root, "Notices", NOTICE_ORDER);
    auto& overlay = canvas.Add<OverlayUi>();
    const Place line = Around(CENTER, {0, -96}, {520, 48});
    overlay.bg = AddPlate(canvas, "Background", line, theme::GLASS, theme::CONTROL_BEVEL);
    overlay.overlayText = AddText(canvas, "Overlay Text", line, "", theme::Sized(theme::READOUT, 36));

    SceneObject& waiting =
        AddPlate(canvas, "Waiting", Around(CENTER, {0, 150}, {400, 52}), theme::VEIL, theme::CONTROL_BEVEL).Object();
    AddIcon(waiting, At(LEFT, {16, 0}, {26, 26}), Icon::Clock, theme::ACCENT);
    AddLabel(waiting, "Text", Fill(52, 4, 16, 4), {"即将随下一批增援出击", "Joining the next wave"}, theme::BUTTON);
    ShowWhile(waiting, IsWaitingForWave);

    SceneObject& room =
        AddPlate(canvas, "Room Waiting", Around(CENTER, {0, 150}, {600, 76}), theme::VEIL, theme::CONTROL_BEVEL)
            .Object();
    AddIcon(room, At(LEFT, {16, 0}, {26, 26}), Icon::Clock, theme::ACCENT);
    // The right inset of 176 keeps the text off the button: 150 for its width, 10 for its offset
    // and 16 to spare.
    AddLabel(room, "Text", Fill(52, 4, 176, 4), {"房间正在等待其他玩家", "The room is waiting for players"},
             theme::BUTTON);
    AddButton(room, "Leave Button", At(RIGHT, {-10, 0}, {150, theme::FINGER}), {"离开", "LEAVE"}, ButtonKind::Plain,
              Icon::Home)
        .clicked.Subscribe(BattleServer::LeaveRoom);
    ShowWhile(room, IsWaitingForRoom);
}

void BuildHud(SceneObject& root) {
    SceneObject& hudPlace = AddStatusDisplay(root);
    SceneObject& deployPlace = AddDeployScreen(root);
    AddMinimap(root, hudPlace, deployPlace);
    AddNotices(root);
    AddScoreBoard(root);
    AddPauseMenu(root);
}

}  // namespace

SceneObject& AddCanvas(SceneObject& parent, std::string name, int order) {
    return parent.AddChild(std::move(name)).Add<Canvas>(order).Object();
}

void KeepRefreshed(SceneObject& owner, std::function<void()> refresh) {
    owner.Add<Refresher>(std::move(refresh));
}

// The refresher goes on the parent, which must exist: an inactive object gets no refresh, so it
// could not switch itself back on. The object starts hidden and stays so until a refresh finds the
// condition true.
void ShowWhile(SceneObject& object, std::function<bool()> condition) {
    object.SetActive(false);
    KeepRefreshed(*object.Parent(),
                  [shown = Ref(&object), condition = std::move(condition)] { shown->SetActive(condition()); });
}

const Actor* LocalSoldier() {
    return FpsActorController::instance ? FpsActorController::instance->actor.Get() : nullptr;
}

// Without a score board there is no battle to see, so the answer is false. A missing input canvas
// only means that no network error can be showing.
bool IsBattleInView() {
    const ScoreUi* board = ScoreUi::instance;
    const InputCancasRoot* input = InputCancasRoot::ins;
    return board && !board->gameEnded && !LoadoutUi::IsOpen() && !IngameMenuUi::IsOpen() &&
           !(input && input->neterr->IsActive()) && !IsDialogOpen();
}

}  // namespace anvil::ui

namespace anvil {

void RegisterHud() {
    Template::Register("Battle/Hud", ui::BuildHud);
    Template::Register("Battle/InputCanvas", ui::BuildTouchCanvas);
    Input::SetKeyMap(BattleKeyMap());
}

}  // namespace anvil
