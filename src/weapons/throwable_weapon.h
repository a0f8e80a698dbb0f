#pragma once

#include "weapons/weapon.h"

namespace anvil {

/// Throws grenades and bags: the player at the animation's point of release, a bot at once.
class ThrowableWeapon : public Weapon {
public:
    void Fire(Vector3 direction, bool useMuzzleDirection) override;
    void Unholster() override;
    bool CanBeAimed() const override { return Weapon::CanBeAimed() && HasLoadedAmmo(); }

    /// The animation event of the same name.
    void SpawnThrowable();
    bool OnMessage(std::string_view name, const std::string& argument) override;
};

}  // namespace anvil
