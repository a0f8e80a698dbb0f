#pragma once

#include "weapons/weapon.h"

namespace anvil {

/// Reloads one shell at a time, paced by its animation; a bot takes as long, and then gets them all at once.
class ShellLoadedWeapon : public Weapon {
public:
    float aiReloadTimePerShell = 0.4f;

    void OnEnable() override;
    void Reload(bool overrideHolstered) override;

    /// The animation event of the same name.
    void NewShell();
    bool OnMessage(std::string_view name, const std::string& argument) override;
};

}  // namespace anvil
