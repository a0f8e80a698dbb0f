#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace anvil {

class Text;

/// The badge on a weapon button that counts the rewarded views the weapon has had and needs. The button's object
/// bears the weapon's name.
class WeaponSelectedAD : public Component {
public:
    Ref<Text> adtxt;
    /// What the badge is made of.
    std::vector<Ref<SceneObject>> _objs;
    /// The deploy screen has named the button.
    bool IsInit = false;

    void OnInit() { Sync(); }
    void Sync();
    void SetVisible(bool visible);
    bool GetVisible() const;

    void OnCreate() override { SetVisible(false); }
    void OnFrame() override;
};

}  // namespace anvil
