#pragma once

#include "engine/math/color.h"
#include "engine/widgets/placement.h"
#include "engine/widgets/rect_transform.h"

namespace anvil {

class Painter;

/// A component that fills its object's rectangle on a canvas. Disabling it hides it.
class Widget : public Component {
public:
    static constexpr bool WAKES_FIRST = true;

    RectTransform& Layout() const;

private:
    mutable Ref<RectTransform> layout;
};

/// A widget that is seen: an image or a text.
class Graphic : public Widget {
public:
    Color color = Color::WHITE;
    /// Multiplies `color`. It belongs to the control that shows its state on this graphic.
    Color tint = Color::WHITE;
    /// Keeps pointers from what lies beneath. Controls need no such graphic: their own rectangle takes pointers.
    bool blocksPointers = false;

    /// `shade` multiplies all of the graphic's colours.
    virtual void Paint(Painter& painter, const Placement& placement, Color shade) const = 0;
};

/// Cuts off, for the eye and for pointers, whatever its children have outside its rectangle.
class RectMask : public Widget {};

/// Fades its object's graphics and those below it together.
class WidgetGroup : public Widget {
public:
    float alpha = 1;
};

}  // namespace anvil
