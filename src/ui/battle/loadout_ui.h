#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/widgets/sprite.h"
#include "weapons/weapon_manager.h"

namespace anvil {

class Canvas;
class Image;
class RectTransform;
class Text;
enum class EADSDKType;

/// The deploy screen, on which the player puts together five weapons, picks a spawn point and deploys. It shows either
/// the overview, or one slot's weapon list with the inspector. In a network battle it never stays open.
/// One lives in each battle; without one it counts as closed.
///
/// loadout_ui.cpp holds the screen, loadout_ui_arsenal.cpp the choosing of weapons.
class LoadoutUi : public Component {
public:
    using EntryPtr = WeaponManager::EntryPtr;

    static constexpr float LOADOUT_ITEM_PADDING = 10;

    static inline Ref<LoadoutUi> instance;

    static void Show();
    /// Commits a pending choice.
    static void Hide();
    static bool IsOpen();
    /// In this battle.
    static bool HasBeenOpen() { return instance && instance->hasBeenOpen; }
    /// A large piece of gear takes the places of gear2 and gear3 together.
    static bool IsLargeEntry(const EntryPtr& entry);

    // What the screen's widgets call.
    /// `key` is "primary", "secondary", "gear1", "gear2" or "gear3".
    void OpenArsenal(const std::string& key);
    /// Inspects the entry. With the `button` that the player tapped, a locked weapon asks for a rewarded ad instead.
    void SelectWeaponEntry(const EntryPtr& entry, SceneObject* button);
    void SelectWeaponEntryNothing() { SelectWeaponEntry(nullptr, nullptr); }
    void FinalizeSelection();
    /// Back to the overview, forgetting the entry in the inspector.
    void BackSelection();
    void OnDeployClick();
    void OnScrolled(Vector2 position) const;

    void OnAdComplete(EADSDKType type, const std::string& message);
    void ShowNetError();
    /// Acts, a moment later, as if a rewarded ad had been watched.
    Routine Runs();

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    Ref<SceneObject> minimapContainer;
    Ref<SceneObject> loadoutContainer;
    /// The weapon lists, which take turns as the content of one scroll view.
    Ref<RectTransform> primaryContainer;
    Ref<RectTransform> secondaryContainer;
    Ref<RectTransform> gearContainer;
    Ref<SceneObject> inspectorContainer;
    Ref<Image> inspectorImage;
    /// List buttons and loadout buttons carry a text and a child "Image"; list buttons also a `WeaponSelectedAD`.
    Template smallButtonTemplate;
    Template largeButtonTemplate;
    Ref<SceneObject> primaryButton;
    Ref<SceneObject> secondaryButton;
    Ref<SceneObject> gear1Button;
    Ref<SceneObject> gear2Button;
    Ref<SceneObject> gear3Button;
    Ref<SceneObject> largeGear2Button;
    Ref<RectTransform> scrollIndicator;
    Sprite nothingSprite;
    Ref<SceneObject> neterror;
    /// Optional; shows the remote configuration's message for this screen.
    Ref<Text> txt_in;

    /// What the player will spawn with.
    WeaponManager::LoadoutSet loadout;
    /// The entry in the inspector.
    EntryPtr selectedWeaponEntry;
    /// The key whose list is open, whose choice closing the screen commits; empty for none.
    std::string targetSlot;

private:
    void ShowCanvas();
    void HideCanvas();
    void ShowOverview(bool shown) const;
    void ReturnToBattle() const;
    Routine HideNetErrorLater();

    void SetupGameUi();
    void SetupLoadout();
    void FillList(RectTransform& list, std::initializer_list<WeaponManager::WeaponSlot> slots, float rowStep);
    void AddArsenalButton(const EntryPtr& entry, float offset, RectTransform& list);
    void LoadDefaultLoadout();
    static EntryPtr DefaultSlotEntry(const std::string& key);
    void UpdateLoadout() const;
    void UpdateLoadoutButton(const SceneObject& button, const EntryPtr& entry) const;
    void ActivateContainer(RectTransform& list) const;
    /// Answers whether the weapon may be chosen; if not, it has asked for the next rewarded ad.
    bool PassAdGate(const std::string& weaponName, SceneObject& button);
    /// Answers the key of the place that the entry went to.
    std::string PutIntoLoadout(const EntryPtr& entry);
    static void SaveDefaultSlotEntry(const std::string& key, const EntryPtr& entry);

    Ref<Canvas> uiCanvas;
    bool hasBeenOpen = false;
    /// The list button whose weapon waits for a rewarded ad to end.
    Ref<SceneObject> last_ad_ui_object;
    bool deployedOnline = false;
};

}  // namespace anvil
