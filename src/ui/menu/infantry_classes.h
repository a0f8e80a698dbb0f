#pragma once

#include <string>
#include <vector>

#include "weapons/weapon_manager.h"

namespace anvil {

/// The eight classes of online battles, armed from the current catalogue. The client configuration says which are
/// locked, where it has a well-formed entry; those that the player has unlocked today are open.
std::vector<WeaponManager::InfantryEntry> MakeInfantryClasses();

/// Stores that the class is open for the rest of the local day.
void StoreUnlockForToday(int classId);

/// The pool of the lobby's random-name button.
class RandomNames {
public:
    /// Read from the game's assets on first use.
    static const std::vector<std::string>& RandomNameArray();
};

}  // namespace anvil
