#pragma once

#include "engine/widgets/button.h"

namespace anvil {

/// Names a set of toggles below its object, of which one at most is on. A tap cannot switch that one off.
class ToggleGroup : public Component {};

/// A control that a tap switches on and off.
class Toggle : public Selectable {
public:
    /// Shown while the toggle is on, and while it is off. Either may be none.
    Ref<SceneObject> onMark;
    Ref<SceneObject> offMark;
    Ref<ToggleGroup> group;
    /// After every change, whoever made it. In a group, the toggle that goes off is heard first.
    Event<bool> changed;

    bool IsOn() const { return on; }
    void SetOn(bool value);

    void OnCreate() override;
    void OnClick(const PointerEvent& event) override;

private:
    void ShowMarks() const;

    bool on = false;
};

}  // namespace anvil
