#pragma once

#include "engine/math/shapes.h"
#include "engine/scene/scene_object.h"

namespace anvil {

/// A layer of widgets that covers the whole screen, wherever its object stands. Its units are the pixels of the
/// reference screen; a screen of another shape has more of them in one direction. Widgets are drawn in the order of the
/// hierarchy. Disabling a canvas hides its widgets, and the canvases below it, but leaves their hooks running.
class Canvas : public Component {
public:
    static constexpr bool WAKES_FIRST = true;

    explicit Canvas(int sortOrder = 0) : sortOrder(sortOrder) {}

    /// Higher ones lie on top; equal ones in the order of their creation.
    int sortOrder;

    /// Screen pixels for each unit.
    static float ScaleFactor();
    /// The screen in units, round its centre.
    static Rect Area();
    /// The canvases that show now, from the bottom one up, laid out for the current screen size.
    static std::vector<Canvas*> Shown();

    /// Running, like every canvas above it.
    bool IsShown() const;

    void OnCreate() override;
    void OnDestroy() override;

private:
    Rect laidOutFor;
};

}  // namespace anvil
