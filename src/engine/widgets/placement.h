#pragma once

#include "engine/math/shapes.h"

namespace anvil {

class SceneObject;

/// Maps a widget's own units to screen pixels.
struct Placement {
    Vector2 origin;
    Vector2 xAxis = Vector2::RIGHT;
    Vector2 yAxis = Vector2::UP;

    /// Of an object under a canvas; only the local poses below the canvas count. None stands for a canvas.
    static Placement Of(const SceneObject* object);
    /// Of a child of the object that this one places.
    Placement OfChild(const SceneObject& child) const;

    Vector2 ToScreen(Vector2 local) const { return origin + xAxis * local.x + yAxis * local.y; }
    /// The upright screen rectangle round a local one.
    Rect ToScreen(const Rect& local) const;
    /// Not for a collapsed placement.
    Vector2 ToLocal(Vector2 screen) const;

    /// Pixels for each unit.
    float Scale() const { return xAxis.Length(); }
    /// Scaled down to nothing: neither seen nor touched.
    bool IsCollapsed() const { return std::abs(Determinant()) < VECTOR_EPSILON; }

private:
    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
};

}  // namespace anvil
