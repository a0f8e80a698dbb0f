#include "weapons/shell_loaded_weapon.h"

#include "engine/animation/animator.h"

namespace anvil {

void ShellLoadedWeapon::OnEnable() {
    Weapon::OnEnable();
    // Only the animation ends a reload, so one that a fall has cut short is taken up again.
    if (reloading && !IsCallPending("ReloadDone")) Animate("reload");
}

void ShellLoadedWeapon::Reload(bool overrideHolstered) {
    if ((!unholstered && !overrideHolstered) || reloading) return;
    if (animator) {
        animator->ResetTrigger("reloadDone");
        Weapon::Reload(false);
        CancelCall("ReloadDone");
    } else {
        configuration.reloadTime = aiReloadTimePerShell * static_cast<float>(configuration.ammo - ammo);
        Weapon::Reload(false);
    }
}

void ShellLoadedWeapon::NewShell() {
    // The animation may run on for a moment after the last shell.
    if (!reloading || IsCallPending("ReloadDone")) return;
    if (!AmmoFull() && HasSpareAmmo()) {
        // In this order, since taking the spare shell is what refreshes the player's display.
        ++ammo;
        RemoveSpareAmmo(1);
    }
    if (!AmmoFull() && HasSpareAmmo()) return;
    Animate("reloadDone");
    CallLater("ReloadDone", configuration.reloadTime, [this] { ReloadDone(); });
}

bool ShellLoadedWeapon::OnMessage(std::string_view name, const std::string& /*argument*/) {
    if (name != "NewShell") return false;
    NewShell();
    return true;
}

}  // namespace anvil
