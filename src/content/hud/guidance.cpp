// What tells the player where to go and what is happening there. It only mirrors the battle.

#include <string>
#include <utility>
#include <vector>

#include "actors/actor.h"
#include "actors/actor_manager.h"
#include "actors/capture_point.h"
#include "content/hud/screens.h"
#include "content/maps/place_name.h"
#include "engine/core.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "foundation/color_scheme.h"
#include "net/room/battle_server.h"
#include "player/fps_actor_controller.h"
#include "ui/game_manager.h"
#include "vehicles/helicopter.h"
#include "vehicles/seat.h"

namespace anvil::ui {
namespace {

/// Over the top of the pole, and so over the heads of those who fight round it.
constexpr float MARKER_HEIGHT = 9;
constexpr float MARKER_LIFT = 18;
/// Markers keep this far inside the screen's sides, and out from under the score board.
constexpr Vector2 MARKER_MARGIN(70, 150);
constexpr float LESSER_MARKER_SCALE = 0.72f;
constexpr float ALPHA_WHILE_AIMING = 0.3f;

constexpr float BANNER_TOP = -EDGE - 64;
constexpr float BAR_EASING = 3;
constexpr float HINT_SECONDS = 9;

Color SideColor(int team) {
    return team == TEAM_BLUE ? theme::BLUE : team == TEAM_RED ? theme::RED : theme::TEXT_DIM;
}

float RangeTo(const SpawnPoint& point) {
    return Distance(LocalSoldier()->Position(), point.Object().Position());
}

/// The nearest point that the player's side has yet to take.
const SpawnPoint* NextObjective() {
    const SpawnPoint* nearest = nullptr;
    for (const SpawnPoint* point : ActorManager::instance->spawnPoints)
        if (point->owner != LocalSoldier()->team && (!nearest || RangeTo(*point) < RangeTo(*nearest))) nearest = point;
    return nearest;
}

const CapturePoint* PointUnderfoot() {
    for (const SpawnPoint* point : ActorManager::instance->spawnPoints) {
        const auto* flag = dynamic_cast<const CapturePoint*>(point);
        if (flag && RangeTo(*flag) < flag->captureRange) return flag;
    }
    return nullptr;
}

bool IsPlaying() {
    return LocalSoldier() && !LocalSoldier()->dead && IsBattleInView();
}

/// A badge in its owner's colour over each flag. The next objective's is named, and waits at the side of the screen
/// while the player looks elsewhere.
class FlagMarkers : public Component {
    struct Marker {
        Ref<SpawnPoint> point;
        Ref<Image> badge;
        Ref<Text> caption;
    };

    void OnFirstFrame() override {
        for (const Ref<SpawnPoint>& point : ActorManager::instance->spawnPoints) {
            Image& badge = AddDisc(Object(), "Flag Marker", At(CENTER, {}, {26, 26}), Color::CLEAR);
            badge.shape.borderWidth = 1.5f;
            badge.shape.borderColor = theme::TEXT;
            AddIcon(badge.Object(), Fill(6), Icon::Flag);
            SceneObject& tag =
                AddPlate(badge.Object(), "Tag", Around(TOP, {0, 13}, {116, 20}), theme::GLASS, 4).Object();
            markers.push_back(
                {point, badge,
                 AddText(tag, "Caption", Fill(4, 0, 4, 0), "", {.size = 14, .bold = true, .shadow = true})});
        }
    }

    void OnAfterFrame() override {
        if (!IsPlaying()) return;
        Object().Require<WidgetGroup>().alpha = LocalSoldier()->IsAiming() ? ALPHA_WHILE_AIMING : 1;
        const SpawnPoint* objective = NextObjective();
        const SpawnPoint* underfoot = PointUnderfoot();
        for (const Marker& marker : markers) {
            const bool isNext = marker.point == objective;
            SceneObject& badge = marker.badge->Object();
            badge.SetActive(marker.point != underfoot && Position(marker, isNext));
            badge.SetLocalScale(Vector3::ONE * (isNext ? 1 : LESSER_MARKER_SCALE));
            marker.badge->color = SideColor(marker.point->owner).Shaded(0.8f).WithAlpha(0.85f);
            marker.caption->Object().Parent()->SetActive(isNext);
            if (isNext)
                marker.caption->text = Format("{} {:.0f} m", PlaceName::Of(*marker.point), RangeTo(*marker.point));
        }
    }

    /// Answers whether it is on the screen.
    static bool Position(const Marker& marker, bool keepInView) {
        const Camera& camera = *FpsActorController::instance->ActiveCamera();
        const Vector3 top = marker.point->Object().Position() + Vector3::UP * MARKER_HEIGHT;
        const Vector3 seen = camera.WorldToViewportPoint(top);
        const Vector2 screen = Canvas::Area().Size();
        const Vector2 reach = screen / 2 - MARKER_MARGIN;
        Vector2 at = Scale(Vector2(seen.x, seen.y) - CENTER, screen) + Vector2(0, MARKER_LIFT);
        const bool beside = seen.z <= 0 || std::abs(at.x) > reach.x;
        if (!keepInView && (beside || std::abs(at.y) > reach.y)) return false;

        // At the side it stands between the minimap and the thumbs' buttons.
        if (beside) at = {Sign(camera.Object().InverseTransformPoint(top).x) * reach.x, reach.y * 0.55f};
        marker.badge->Layout().SetAnchoredPosition({at.x, Clamp(at.y, -reach.y, reach.y)});
        return true;
    }

    std::vector<Marker> markers;
};

/// The player's side's soldiers in range, less the enemy's.
int Majority(const CapturePoint& point) {
    int majority = 0;
    for (const Actor* actor : ActorManager::AliveActorsInRange(point.Object().Position(), point.captureRange))
        majority += actor->team == LocalSoldier()->team ? 1 : -1;
    return majority;
}

Words CaptureStatus(const CapturePoint& point, float raised) {
    const bool ours = point.owner == LocalSoldier()->team;
    const int majority = Majority(point);
    if (majority == 0) return {"争夺中", "CONTESTED"};
    if (majority < 0) return {"敌众我寡", "OUTNUMBERED"};
    if (!ours) return {"占领中", "CAPTURING"};
    return raised < 1 ? Words{"升旗中", "RAISING OUR FLAG"} : Words{"已控制", "HELD"};
}

/// Inside a flag's ring: what is happening, and a bar that stands as high as the flag.
void AddCaptureBanner(SceneObject& parent) {
    SceneObject& banner =
        AddPlate(parent, "Capture", At(TOP, {0, BANNER_TOP}, {324, 42}), theme::VEIL, theme::CONTROL_BEVEL).Object();
    constexpr TextStyle STYLE{.size = 17, .align = TextAlign::Left, .bold = true, .shadow = true};
    const Ref<Text> name = AddText(banner, "Name", TopRow(3, 24, 10), "", STYLE);
    const Ref<Text> status =
        AddText(banner, "Status", TopRow(3, 24, 10), "", theme::Aligned(STYLE, TextAlign::Right), theme::ACCENT);
    SceneObject& track = AddPlate(banner, "Track", BottomRow(6, 7, 10), theme::SUNKEN).Object();
    const Ref<Image> bar = AddPlate(track, "Bar", Fill(), Color::CLEAR);

    KeepRefreshed(parent, [banner = Ref(&banner), name, status, bar] {
        const CapturePoint* point = IsPlaying() ? PointUnderfoot() : nullptr;
        const bool wasShown = banner->IsActive();
        banner->SetActive(point);
        if (!point) return;
        const float raised =
            Clamp01(BattleServer::IsNetwork() ? point->capturing / CapturePoint::CAPTURE_COMPLETE : point->control);
        name->text = PlaceName::Of(*point);
        status->text = CaptureStatus(*point, raised).Local();
        bar->color = SideColor(point->owner);
        const float easing = wasShown ? BAR_EASING * Time::Delta() : 1;
        bar->Layout().SetAnchorMax({Lerp(bar->Layout().AnchorMax().x, raised, easing), 1});
    });
}

/// A line of advice, once a battle: the aim of the match at the first spawn, and how to fly at the first take-off.
class Hints : public Component {
public:
    Ref<Text> line;

private:
    void OnAfterFrame() override {
        if (IsPlaying() && !BattleServer::IsNetwork() && !std::exchange(briefed, true)) {
            const int lead = GameManager::instance->victoryPoints;
            Show({Format("占领旗帜，消灭红队。领先 {} 分即获胜。", lead),
                  Format("Take the flags and fight the red team. A lead of {} wins.", lead)});
        }
        if (IsPlaying() && IsPilot() && !std::exchange(taughtToFly, true)) {
            Show(Input::IsMouseCaptured() ? Words{"W S 升降，A D 转向，鼠标控制俯仰和侧倾。",
                                                  "W S climb and sink, A D turn, the mouse tilts."}
                                          : Words{"摇杆控制升降和转向，滑动屏幕控制俯仰和侧倾。",
                                                  "The stick climbs and turns; swipe to tilt."});
        }
        line->Object().Parent()->SetActive(Time::Now() < shownUntil);
    }

    static bool IsPilot() {
        return LocalSoldier()->IsDriver() && LocalSoldier()->seat->vehicle->Object().Get<Helicopter>();
    }

    void Show(const Words& words) {
        line->text = words.Local();
        shownUntil = Time::Now() + HINT_SECONDS;
    }

    bool briefed = false;
    bool taughtToFly = false;
    float shownUntil = 0;
};

void AddHints(SceneObject& parent) {
    SceneObject& plate =
        AddPlate(parent, "Hint", At(BOTTOM, {0, 156}, {460, 36}), theme::VEIL, theme::CONTROL_BEVEL).Object();
    plate.SetActive(false);
    parent.Add<Hints>().line = AddText(plate, "Text", Fill(12, 2, 12, 2), "", {.size = 19, .bold = true});
}

}  // namespace

void AddGuidance(SceneObject& canvas) {
    // Nested, so that it hides with the status display.
    SceneObject& markers = AddBox(AddCanvas(canvas, "Markers", MARKER_ORDER), "Flag Markers");
    markers.Add<WidgetGroup>();
    markers.Add<FlagMarkers>();
    AddCaptureBanner(canvas);
    AddHints(canvas);
}

}  // namespace anvil::ui
