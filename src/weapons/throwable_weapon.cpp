#include "weapons/throwable_weapon.h"

#include "engine/scene/time.h"

namespace anvil {

void ThrowableWeapon::Fire(Vector3 direction, bool useMuzzleDirection) {
    if (CanFire()) {
        lastFired = Time::Now();
        if (animator) {
            Animate("throw");
        } else {
            Shoot(direction, useMuzzleDirection);
        }
    }
    holdingFire = true;
}

void ThrowableWeapon::Unholster() {
    Weapon::Unholster();
    if (IsEmpty()) ReloadDone();
}

void ThrowableWeapon::SpawnThrowable() {
    // The animation of a weapon that was dropped in this frame still runs.
    if (!user) return;
    Shoot(Vector3::ZERO, true);
    Reload(false);
}

bool ThrowableWeapon::OnMessage(std::string_view name, const std::string& /*argument*/) {
    if (name != "SpawnThrowable") return false;
    SpawnThrowable();
    return true;
}

}  // namespace anvil
