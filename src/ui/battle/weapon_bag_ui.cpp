/*
 * Drives the row of weapon icons shown in battle. The bag collects its items once, SpawmWeapon
 * binds a weapon's entry and slot number to a fitting item, and SetWeapon highlights the item of
 * the weapon in hand. A click leaves the item's slot number in InputSlot. Bound items ignore
 * further binding, so Unbind has to come before a new set of weapons.
 */
#include "ui/battle/weapon_bag_ui.h"

#include "engine/core.h"
#include "engine/widgets/image.h"
#include "weapons/weapon.h"

namespace anvil {
namespace {

// These are indices in the order in which OnCreate finds the items, so the children's order in the
// scene matters. Everything from FIRST_GEAR_ITEM on is small gear.
constexpr size_t PRIMARY_ITEM = 0;
constexpr size_t LARGE_GEAR_ITEM = 1;
constexpr size_t SECONDARY_ITEM = 2;
constexpr size_t FIRST_GEAR_ITEM = 3;

void ShowIcon(const SceneObject& icon, const Weapon& weapon) {
    Image& image = icon.Require<Image>();
    image.sprite = weapon.uiSprite;
    image.color = Color::WHITE;
}

}  // namespace

void InGameWeaponUIItem::OnClickThis() const {
    if (InGameWeaponBagUI::ins && HasInit()) InGameWeaponBagUI::ins->InputSlot = slotNumer;
}

void InGameWeaponUIItem::InitWeaponData(const WeaponManager::EntryPtr& entry, int slot, const Weapon* weapon) {
    if (HasInit()) return;
    if (!entry) {
        Log::Error("error if initWeaponData");
        return;
    }
    // A valid entry must come with a weapon, which is dereferenced here.
    ShowIcon(*icon, *weapon);
    init_weapon = entry;
    slotNumer = slot;
}

void InGameWeaponUIItem::Unbind() {
    init_weapon = nullptr;
    slotNumer = InGameWeaponBagUI::NO_SLOT;
    SetActive(false);
}

void InGameWeaponUIItem::ActiveWeapon(const Weapon* weapon) const {
    if (!weapon || !init_weapon || !init_weapon->template_) return;
    ShowIcon(*icon, *weapon);
    SetActive(true);
}

void InGameWeaponUIItem::SetActive(bool value) const {
    if (!selected) return;
    selected->SetActive(value);
    if (value) icon->Require<Image>().color = Color::WHITE;
}

void InGameWeaponBagUI::OnCreate() {
    ins = this;
    // Inactive items must be found too, or the fixed indices would shift.
    for (auto* item : Object().GetAllInChildren<InGameWeaponUIItem>(SceneObject::Search::IncludeInactive)) {
        items.emplace_back(item);
    }
    Unbind();
}

void InGameWeaponBagUI::Unbind() {
    for (const Ref<InGameWeaponUIItem>& item : items) {
        item->Unbind();
        item->Object().SetActive(false);
    }
}

InGameWeaponUIItem* InGameWeaponBagUI::ItemFor(WeaponManager::WeaponSlot kind, int gearSlot) const {
    using enum WeaponManager::WeaponSlot;
    if (kind == Primary) return items.at(PRIMARY_ITEM);
    if (kind == LargeGear) return items.at(LARGE_GEAR_ITEM);
    if (kind == Secondary) return items.at(SECONDARY_ITEM);
    // A search for NO_SLOT finds the first unbound gear item. Two gear pieces with slots 2 and 3
    // thus take items 3 and 4, and a later search for slot 3 finds item 4. Null means that no item
    // matches, as when the gear items are all taken.
    for (size_t index = FIRST_GEAR_ITEM; index < items.size(); ++index) {
        if (items[index]->slotNumer == gearSlot) return items[index];
    }
    return nullptr;
}

void InGameWeaponBagUI::SpawmWeapon(const WeaponManager::EntryPtr& entry, int slot, const Weapon* weapon) {
    if (InGameWeaponUIItem* item = ItemFor(entry->slot, NO_SLOT)) {
        item->InitWeaponData(entry, slot, weapon);
        item->Object().SetActive(true);
    }
}

void InGameWeaponBagUI::SetWeapon(const Weapon* weapon) {
    // Clearing all highlights first means that an unmatched weapon leaves none lit.
    for (const Ref<InGameWeaponUIItem>& item : items) item->SetActive(false);
    // A vehicle's gun comes from no catalogue entry.
    if (!weapon || !weapon->entry) return;
    if (const InGameWeaponUIItem* item = ItemFor(weapon->entry->slot, weapon->slot)) item->ActiveWeapon(weapon);
}

void InGameWeaponBagUI::TrySetWeapon(const Weapon* weapon) {
    if (ins) ins->SetWeapon(weapon);
}

}  // namespace anvil
