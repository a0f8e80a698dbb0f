#pragma once

#include "engine/render/texture.h"
#include "weapons/weapon.h"

namespace anvil {

/// While the player aims, the weapon gives way to its scope's view, behind a short blackout.
class ScopedWeapon : public Weapon {
public:
    Ref<SceneObject> scope;
    Action blackoutAction{0.3f};
    TexturePtr blackoutTexture;
    bool showingScope = false;

    void OnCreate() override;
    void OnFrame() override;
    void OnGui() override;
    void FindRenderers(bool thirdperson) override;
    void SetAiming(bool value) override;
    void Unholster() override;
};

}  // namespace anvil
