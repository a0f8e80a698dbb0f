/*
 * Searches the catalogue from front to back. The static lookups go through `instance`, so a
 * manager must exist before they are called; `ShowAllWeapons` changes the shared entries
 * themselves.
 */
#include "weapons/weapon_manager.h"

namespace anvil {

std::vector<WeaponManager::EntryPtr> WeaponManager::GetWeaponEntriesOfSlot(WeaponSlot slot) {
    std::vector<EntryPtr> entries;
    for (const EntryPtr& entry : instance->weapons)
        if (entry->slot == slot) entries.push_back(entry);
    return entries;
}

WeaponManager::EntryPtr WeaponManager::EntryNamed(std::string_view name) {
    for (const EntryPtr& entry : instance->weapons)
        if (entry->name == name) return entry;
    return nullptr;
}

void WeaponManager::ShowAllWeapons() {
    for (const EntryPtr& entry : weapons) entry->hidden = false;
}

}  // namespace anvil
