#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "weapons/weapon_manager.h"

namespace anvil {

class Weapon;

/// One button of the weapon bag.
class InGameWeaponUIItem : public Component {
public:
    void OnClickThis() const;
    /// Binds the button, unless it is bound already.
    void InitWeaponData(const WeaponManager::EntryPtr& entry, int slot, const Weapon* weapon);
    void Unbind();
    /// Shows the weapon as the one in hand.
    void ActiveWeapon(const Weapon* weapon) const;
    /// Shows or hides the selection mark.
    void SetActive(bool value) const;
    bool IsThisWeapon(int slot) const { return HasInit() && slotNumer == slot; }
    bool HasInit() const { return init_weapon != nullptr; }

    void OnCreate() override { SetActive(false); }

    WeaponManager::WeaponEntry::GameUIType type{};
    Ref<SceneObject> bg;
    /// Carries an image.
    Ref<SceneObject> icon;
    Ref<SceneObject> selected;

    WeaponManager::EntryPtr init_weapon;
    /// The soldier's slot of the bound weapon.
    int slotNumer = -1;
};

/// The HUD's row of buttons that shows what the player carries, and switches weapons on a tap.
class InGameWeaponBagUI : public Component {
public:
    static constexpr int NO_SLOT = -1;
    /// The value of `InputFixedSlot` that asks for the large weapon.
    static constexpr int FIXED_SLOT_LARGE = 3;

    static inline Ref<InGameWeaponBagUI> ins;

    /// Empties the bag. Every spawn begins with this, so that the bag shows what the soldier carries now.
    void Unbind();
    /// Binds a new weapon of the local player to the button of its kind.
    void SpawmWeapon(const WeaponManager::EntryPtr& entry, int slot, const Weapon* weapon);
    /// Marks the button of the weapon in hand, which may be none.
    void SetWeapon(const Weapon* weapon);
    static void TrySetWeapon(const Weapon* weapon);
    void OnChange(int slot) { InputSlot = slot; }
    void OnChangeFixed(int /*slot*/) {}

    void OnCreate() override;

    /// In the order of the hierarchy: primary, large gear, secondary, then the gear. Unbound ones are hidden.
    std::vector<Ref<InGameWeaponUIItem>> items;
    /// Requests that wait for the player's controller, which sets them back.
    int InputSlot = NO_SLOT;
    int InputFixedSlot = NO_SLOT;

private:
    /// For gear, the first button that is bound to the soldier's `gearSlot`, or with `NO_SLOT` the first free one.
    InGameWeaponUIItem* ItemFor(WeaponManager::WeaponSlot kind, int gearSlot) const;
};

}  // namespace anvil
