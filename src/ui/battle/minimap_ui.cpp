/*
 * Puts spawn point buttons and actor blips on the minimap picture, and moves that one picture
 * between the deploy screen and the HUD. The first frame takes the camera's texture, creates the
 * buttons, colours them by owner and sets the frame size. Markers are children of the picture, so
 * they travel with it. The mode decides the size of the frame, while the picture's current parent
 * decides whether a tap may change the mode.
 */
#include "ui/battle/minimap_ui.h"

#include "actors/actor.h"
#include "actors/actor_manager.h"
#include "actors/spawn_point.h"
#include "engine/core.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "foundation/color_scheme.h"
#include "player/environment/minimap_camera.h"
#include "player/fps_actor_controller.h"
#include "ui/battle/actor_blip.h"
#include "ui/battle/loadout_ui.h"

namespace anvil {
namespace {

struct FrameLayout {
    MiniMapMode mode;
    float side;
    Vector3 localPosition;
};

// Sync looks up the current mode here; a mode without a row would leave the frame as it was.
constexpr FrameLayout FRAME_LAYOUTS[] = {
    {MiniMapMode::Small, 200, {0, -200, 0}},
    {MiniMapMode::Big, 500, {0, -500, 0}},
    {MiniMapMode::Loadout, 300, {148, -150, 0}},
};

// The parent check makes repeated pinning to the same screen do nothing.
void Hang(const RawImage& picture, SceneObject& place) {
    if (picture.Object().Parent() != &place) picture.Layout().MoveUnder(place);
}

/// The button's rectangle is sized for a finger; its picture may be a smaller child.
Image& PictureOf(const Button& button) {
    return (button.targetGraphic ? button.targetGraphic->Object() : button.Object()).Require<Image>();
}

}  // namespace

void MinimapUi::OnCreate() {
    instance = this;
}

void MinimapUi::OnFirstFrame() {
    if (const MinimapCamera* camera = MinimapCamera::instance) {
        minimap->texture = camera->Minimap();
        for (const Ref<SpawnPoint>& point : ActorManager::instance->spawnPoints) AddSpawnPointButton(*point);
    } else {
        Log::Warning("No minimap camera found!");
    }
    // This has to follow the creation of the buttons, which get their colours and their clickable
    // state here.
    UpdateSpawnPointButtons();
    SetMapMode(MiniMapMode::Loadout);
}

bool MinimapUi::AnchorAt(RectTransform& marker, Vector3 position) {
    if (!MinimapCamera::instance) return false;
    const Vector3 point = MinimapCamera::instance->camera->WorldToViewportPoint(position);
    // The viewport point serves as the anchor, a fraction of the picture, so a marker stays on its
    // spot when the map is resized. A point a quarter across and halfway up gets the anchors 0.25
    // and 0.5.
    marker.SetAnchors({point.x, point.y});
    marker.SetAnchoredPosition({});
    return true;
}

void MinimapUi::AddSpawnPointButton(SpawnPoint& point) {
    SceneObject& object = spawnPointTemplate.Instantiate(&minimap->Object());
    object.name = Format("Spawn Point {}", minimapSpawnPointButton.size());
    AnchorAt(RectTransform::Of(object), point.Object().Position());

    auto& button = object.Require<Button>();
    button.clicked.Subscribe(this, [this, chosen = Ref(&point)] { SelectSpawnPoint(*chosen); });
    minimapSpawnPointButton.push_back({point, button});
}

void MinimapUi::AddActorBlip(Actor& actor) {
    if (!instance) return;
    SceneObject& blip = instance->blipTemplate.Instantiate(&instance->minimap->Object());
    blip.Require<ActorBlip>().SetActor(actor, !actor.aiControlled);
}

void MinimapUi::UpdateSpawnPointButtons() {
    if (!instance) return;
    for (const auto& [point, button] : instance->minimapSpawnPointButton) {
        const Color team = ColorScheme::TeamColor(point->owner);
        button->colors = {.normal = team,
                          .highlighted = (team + Color(0.2f, 0.2f, 0.2f)).WithAlpha(1),
                          .pressed = Color::WHITE,
                          .disabled = team.Shaded(0.5f)};
        // The player can pick just the points that blue holds.
        button->interactable = point->owner == TEAM_BLUE;
    }
}

void MinimapUi::SelectSpawnPoint(SpawnPoint& point) {
    selectedSpawnPoint = point;
    // All the buttons are visited, so the one chosen before gets its plain sprite back.
    for (const auto& [each, button] : minimapSpawnPointButton) {
        PictureOf(*button).sprite = each == &point ? spawnPointSelectedSprite : spawnPointSprite;
    }
}

SpawnPoint* MinimapUi::SelectedSpawnPoint() {
    if (!instance || LoadoutUi::IsOpen()) return nullptr;
    const int team = FpsActorController::instance->actor->team;
    SpawnPoint* chosen = instance->selectedSpawnPoint;
    // The pick is random and is not remembered, so two calls may answer with different points.
    if (!chosen) return ActorManager::RandomFrontlineSpawnPointForTeam(team);
    if (chosen->owner != team) LoadoutUi::Show();
    return chosen;
}

void MinimapUi::PinToLoadoutScreen() {
    if (instance) Hang(*instance->minimap, *instance->loadoutParent);
}

void MinimapUi::PinToIngameScreen() {
    if (instance) Hang(*instance->minimap, *instance->ingameParent);
}

// The deploy screen is recognised by a child of this name beside the picture. Renaming that child
// would let taps and ForceMiniMap resize the map there.
bool MinimapUi::HangsOnDeployScreen() const {
    return minimap->Object().Parent()->FindChild("Deploy Button");
}

void MinimapUi::SetMapMode(MiniMapMode value) {
    mode = value;
    Sync();
}

void MinimapUi::ForceMiniMap() {
    if (!HangsOnDeployScreen()) SetMapMode(MiniMapMode::Small);
}

void MinimapUi::OnClickMiniMapUI() {
    if (HangsOnDeployScreen()) return;
    // A tap switches between Small and Big. Loadout is left alone, so a map that reaches the HUD
    // in that mode needs ForceMiniMap or SetMapMode before taps have an effect.
    if (mode != MiniMapMode::Loadout) mode = mode == MiniMapMode::Small ? MiniMapMode::Big : MiniMapMode::Small;
    Sync();
}

void MinimapUi::Sync() {
    for (const FrameLayout& layout : FRAME_LAYOUTS) {
        if (layout.mode != mode) continue;
        targg->SetSize({layout.side, layout.side});
        targg->Object().SetLocalPosition(layout.localPosition);
    }
}

}  // namespace anvil
