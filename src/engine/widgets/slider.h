#pragma once

#include "engine/widgets/button.h"

namespace anvil {

/// A value that a finger drags from left to right.
class Slider : public Selectable {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    /// Stretched, and moved, along their parents by their anchors. The handle's parent is the way that a finger
    /// travels.
    Ref<RectTransform> fill;
    Ref<RectTransform> handle;
    /// After every change, whoever made it.
    Event<float> changed;

    float Value() const { return value; }
    /// Held to the range.
    void SetValue(float wanted);

    void OnCreate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool YieldsToScrolling() const override { return false; }

private:
    void ShowValue() const;

    float value = 0;
};

}  // namespace anvil
