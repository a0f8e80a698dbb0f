#pragma once

#include "engine/scene/scene_object.h"

namespace anvil {

/// The developer's cheat panel. It has no lock, so only a development build puts it into a battle; without it every
/// query answers false. It hides its own object when it is created, and its operations stay callable.
class SuperKey : public Component {
public:
    static constexpr float FAST_TIME_SCALE = 5;

    static inline Ref<SuperKey> ins;

    /// On means that the local player takes no damage.
    bool isTakeDamage = false;
    bool isInfiniteAmmo = false;
    bool isFastMovement = false;

    /// The panel's content, and the button that shows and hides it.
    Ref<SceneObject> obj;
    Ref<SceneObject> btn;

    static bool IsTakeDamage() { return ins && ins->isTakeDamage; }
    static bool IsInfiniteAmmo() { return ins && ins->isInfiniteAmmo; }
    static bool IsFastMovement() { return ins && ins->isFastMovement; }

    bool isFastTimeScale() const { return isfasttimes; }
    /// The time scale holds until something else sets it: the pause menu, a scene load.
    void SetFastTimeScale(bool on);

    void OnClickSwitchOpen();
    /// Deletes every stored setting.
    void OnClickDelete();

    void OnCreate() override;

private:
    bool isfasttimes = false;
};

}  // namespace anvil
