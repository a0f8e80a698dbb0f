#pragma once

#include <functional>

#include "engine/widgets/widget.h"

namespace anvil {

/// An active object on a shown canvas, with what its ancestors make of it. Internal to the widgets.
struct ShownObject {
    SceneObject& object;
    Placement placement;
    /// The part of the screen that the masks above it leave.
    Rect clip;
    float alpha = 1;

    /// Whether its rectangle has this screen position inside.
    bool Covers(Vector2 position) const;
};

/// Visits what the canvases show, from the bottom up. `visit` must leave the hierarchy alone.
void WalkWidgets(const std::function<void(const ShownObject&)>& visit);

/// The first running component of the object that is a `T`.
template <class T>
T* RunningOn(const SceneObject& object) {
    for (Component* component : object.Components())
        if (T* match = component->IsRunning() ? dynamic_cast<T*>(component) : nullptr) return match;
    return nullptr;
}

/// The topmost control or blocking graphic at a screen position.
SceneObject* TopmostAt(Vector2 position);
/// The control that a pointer at this screen position reaches: the topmost object there, or its nearest ancestor on the
/// same canvas that is a control.
SceneObject* ControlAt(Vector2 position);

}  // namespace anvil
