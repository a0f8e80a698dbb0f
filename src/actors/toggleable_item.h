#pragma once

#include "weapons/weapon.h"

namespace anvil {

/// Equipment in a weapon slot that is switched on and off instead of being drawn and put away. Its object stays active.
class ToggleableItem : public Weapon {
public:
    void CullFpsObjects() override {}
    void Unholster() override {}
    void Holster() override {}
    bool IsToggleable() const override { return true; }
    virtual void Toggle() {}
};

}  // namespace anvil
