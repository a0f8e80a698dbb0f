#pragma once

#include <vector>

#include "weapons/weapon_manager.h"

namespace anvil {

/// Every weapon a soldier can carry, for `WeaponManager::weapons`. The entries are new; their models, pictures and
/// animations are made once and shared.
std::vector<WeaponManager::EntryPtr> MakeWeaponCatalogue();

}  // namespace anvil
