#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/widgets/sprite.h"

namespace anvil {

class Actor;
class Button;
class RawImage;
class RectTransform;
class SpawnPoint;

enum class MiniMapMode { Small, Big, Loadout };

/// The top-down map, with a button for each spawn point and a blip for each soldier. It hangs on the deploy screen,
/// where the player picks where to respawn, or on the HUD, where a tap changes its size.
/// One lives in each battle; without one the static operations do nothing.
class MinimapUi : public Component {
public:
    static inline Ref<MinimapUi> instance;

    static void AddActorBlip(Actor& actor);
    /// Recolours the buttons by their points' owners.
    static void UpdateSpawnPointButtons();
    /// Where the player wants to respawn: none while the deploy screen is open, a front-line point until one has been
    /// chosen. A chosen point that has been lost is still answered, and opens the deploy screen again.
    static SpawnPoint* SelectedSpawnPoint();
    static void PinToLoadoutScreen();
    static void PinToIngameScreen();

    /// Puts a child of the map picture on the spot that shows `position`. False when the scene has no minimap camera.
    static bool AnchorAt(RectTransform& marker, Vector3 position);

    void SelectSpawnPoint(SpawnPoint& point);
    void SetMapMode(MiniMapMode value);
    /// These two leave a map on the deploy screen alone.
    void ForceMiniMap();
    void OnClickMiniMapUI();
    /// Gives the frame the size and place of the mode.
    void Sync();

    void OnCreate() override;
    void OnFirstFrame() override;

    Ref<SceneObject> loadoutParent;
    Ref<SceneObject> ingameParent;
    Ref<RawImage> minimap;
    Template spawnPointTemplate;
    Template blipTemplate;
    Sprite spawnPointSprite;
    Sprite spawnPointSelectedSprite;
    /// The frame that the mode resizes.
    Ref<RectTransform> targg;

    Ref<SpawnPoint> selectedSpawnPoint;
    MiniMapMode mode = MiniMapMode::Loadout;

private:
    struct SpawnPointButton {
        Ref<SpawnPoint> point;
        Ref<Button> button;
    };

    bool HangsOnDeployScreen() const;
    void AddSpawnPointButton(SpawnPoint& point);

    std::vector<SpawnPointButton> minimapSpawnPointButton;
};

}  // namespace anvil
