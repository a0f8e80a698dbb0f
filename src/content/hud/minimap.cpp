#include "actors/actor_manager.h"
#include "actors/spawn_point.h"
#include "content/hud/screens.h"
#include "content/maps/place_name.h"
#include "content/ui/drawing.h"
#include "engine/core.h"
#include "ui/battle/actor_blip.h"
#include "ui/battle/loadout_ui.h"
#include "ui/battle/minimap_ui.h"

namespace anvil::ui {
namespace {

/// Or the spawn points would hide the soldiers round them.
constexpr float SMALL_MAP_MARKER_SCALE = 0.66f;

/// A disc with a flag, or a tick, cut out of it.
Sprite DrawSpawnPoint(bool chosen) {
    Drawing sheet({24, 24}, 4);
    sheet.Disc({12, 12}, 11.5f).Eraser();
    if (chosen) return sheet.Line({{6.5f, 12}, {10.5f, 8}, {17.5f, 16}}, 3).ToTexture();
    return sheet.Line({{8.5f, 6}, {8.5f, 18}}, 1.8f).Polygon({{8.5f, 18.5f}, {18.5f, 15}, {8.5f, 11.5f}}).ToTexture();
}

TexturePtr DrawSoldierBlip() {
    const Drawing::Points dart = {{8, 13.5f}, {3.5f, 3}, {8, 5}, {12.5f, 3}};
    return Drawing({16, 16}, 4)
        .Ink(Color::BLACK.WithAlpha(0.8f))
        .Polygon(dart, 1.6f)
        .Ink(Color::WHITE)
        .Polygon(dart, 0.5f)
        .ToTexture();
}

/// A quarter circle of light that opens upwards from a ring in the middle of its sheet. The ring shows even while the
/// player stands on a spawn point.
TexturePtr DrawSightCone() {
    const auto opacity = [](Vector2 point) {
        const Vector2 ray = (point - CENTER) * 2;
        return Clamp01((ray.y - std::abs(ray.x)) * 20) * Clamp01(1.5f - 1.5f * ray.Length());
    };
    Drawing sheet({1, 1}, 192);
    sheet.Shade(opacity).Ink(theme::BACKGROUND).Ring(CENTER, 0.115f, 0.045f);
    return sheet.Ink(Color::WHITE).Ring(CENTER, 0.115f, 0.022f).ToTexture();
}

Template SpawnPointTemplate(const MinimapUi& map) {
    return {"Spawn Point", [normal = map.spawnPointSprite, chosen = map.spawnPointSelectedSprite](SceneObject& root) {
                SetPlace(root, At(CENTER, {}, {40, 40}));
                SceneObject& halo = AddDisc(root, "Halo", Fill(3), theme::ACCENT).Object();
                // The team's colour tints the picture alone; this shows as its rim and its emblem.
                AddDisc(root, "Backing", Fill(7.5f), Color::WHITE);
                Image& picture = AddPicture(root, "Picture", Fill(9), normal);
                root.Add<Button>().targetGraphic = picture;
                KeepRefreshed(root, [marker = Ref(&root)] {
                    const bool small = MinimapUi::instance->mode == MiniMapMode::Small;
                    marker->SetLocalScale(Vector3::ONE * (small ? SMALL_MAP_MARKER_SCALE : 1));
                });
                ShowWhile(halo, [picture = Ref(&picture), chosen] { return picture->sprite == chosen; });
            }};
}

/// Hidden until its first refresh has put it in its place.
void BuildMarker(SceneObject& root, float side, const TexturePtr& texture) {
    SetPlace(root, At(CENTER, {}, {side, side}));
    auto& image = root.Add<RawImage>();
    image.texture = texture;
    image.SetEnabled(false);
}

Template BlipTemplate() {
    const Template cone("Sight Cone", [light = DrawSightCone()](SceneObject& root) { BuildMarker(root, 110, light); });
    return {"Blip", [cone, dart = DrawSoldierBlip()](SceneObject& root) {
                BuildMarker(root, 14, dart);
                root.Add<ActorBlip>().sightConeTemplate = cone;
            }};
}

/// Writes each spawn point's name under its button.
class PlaceLabels : public Component {
    void OnFirstFrame() override {
        for (const SpawnPoint* point : ActorManager::instance->spawnPoints) {
            SceneObject& place = AddBox(Object(), "Place", At(CENTER, {}, {}));
            MinimapUi::AnchorAt(RectTransform::Of(place), point->Object().Position());
            SceneObject& tag = AddPlate(place, "Tag", Around(CENTER, {0, -20}, {62, 15}), theme::VEIL, 3).Object();
            AddText(tag, "Name", Fill(2, 0, 2, 0), PlaceName::Of(*point), {.size = 11, .bold = true});
        }
    }
};

}  // namespace

void AddMinimap(SceneObject& root, SceneObject& hudPlace, SceneObject& deployPlace) {
    auto& map = root.AddChild("Minimap Logic").Add<MinimapUi>();
    map.ingameParent = hudPlace;
    map.loadoutParent = deployPlace;
    map.spawnPointSprite = DrawSpawnPoint(false);
    map.spawnPointSelectedSprite = DrawSpawnPoint(true);
    map.spawnPointTemplate = SpawnPointTemplate(map);
    map.blipTemplate = BlipTemplate();

    // The picture is its own frame, which the modes place by its bottom left corner.
    map.minimap = AddRawImage(hudPlace, "Minimap", At(BOTTOM_LEFT, {}, {200, 200}), nullptr);
    SceneObject& picture = map.minimap->Object();
    map.targg = map.minimap->Layout();
    picture.Add<RectMask>();
    SceneObject& labels = AddBox(picture, "Place Names");
    labels.Add<PlaceLabels>();
    ShowWhile(labels, [] { return MinimapUi::instance->mode != MiniMapMode::Small; });

    // On the HUD the whole picture is one button, which stays over the spawn points' own.
    SceneObject& cover = AddBox(picture, "Minimap Button");
    OnClick(cover.Add<Button>(), map, &MinimapUi::OnClickMiniMapUI);
    ShowWhile(cover, [] { return !LoadoutUi::IsOpen(); });
    KeepRefreshed(cover, [cover = Ref(&cover)] {
        cover->SetSiblingIndex(static_cast<int>(cover->Parent()->Children().size()) - 1);
    });

    Image& border = AddPlate(picture, "Border", Fill(), Color::CLEAR);
    border.shape.borderWidth = 2;
    border.shape.borderColor = Color::WHITE.WithAlpha(0.6f);
}

}  // namespace anvil::ui
