#pragma once

#include "engine/scene/component.h"

namespace anvil {

/// The one way in which the rest of the game reads the touch controls. A control that does not exist reads as at rest.
/// It stands on the input canvas; a second one destroys its own object.
class PlayerOperation : public Component {
public:
    static inline Ref<PlayerOperation> ins;

    static bool IsFirePressed();
    static bool IsJumpPressed();
    static void SetIsJumpPressed(bool value);
    static bool IsReloadPressed();
    /// The aim toggle.
    static bool IsFireStarePressed();
    static bool IsRunPressed();
    /// The prone toggle.
    static bool IsCreepPressed();
    /// The crouch toggle.
    static bool IsSquatPressed();
    /// -1, 0 or 1.
    static float StickX();
    static float StickY();

    /// Releases the toggles at the player's death, and shows the ad of that moment.
    static void Die();

    void OnCreate() override;
};

}  // namespace anvil
