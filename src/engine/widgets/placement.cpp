/*
 * Finds where a widget lies on the screen by walking up to the canvas, then applying each local
 * pose on the way back down. The canvas itself has its origin mid-screen and axes as long as the
 * scale factor.
 */
#include "engine/widgets/placement.h"

#include "engine/platform/screen.h"
#include "engine/widgets/canvas.h"

namespace anvil {

Placement Placement::Of(const SceneObject* object) {
    if (object && !object->Get<Canvas>()) return Of(object->Parent()).OfChild(*object);
    const float scale = Canvas::ScaleFactor();
    return {Vector2(Screen::Width(), Screen::Height()) / 2, Vector2::RIGHT * scale, Vector2::UP * scale};
}

Placement Placement::OfChild(const SceneObject& child) const {
    const Vector3 position = child.LocalPosition();
    const Vector3 right = child.LocalRotation() * Vector3::RIGHT * child.LocalScale().x;
    const Vector3 up = child.LocalRotation() * Vector3::UP * child.LocalScale().y;
    return {ToScreen(Vector2(position.x, position.y)), xAxis * right.x + yAxis * right.y, xAxis * up.x + yAxis * up.y};
}

Rect Placement::ToScreen(const Rect& local) const {
    // Absolute axis parts add up to half the box round the turned rectangle: at scale 1, 100 by 20
    // turned by 90 degrees gives extents of 10 and 50.
    const Vector2 extents = Vector2(std::abs(xAxis.x) * local.width + std::abs(yAxis.x) * local.height,
                                    std::abs(xAxis.y) * local.width + std::abs(yAxis.y) * local.height) /
                            2;
    const Vector2 centre = ToScreen(local.Center());
    return Rect::Between(centre - extents, centre + extents);
}

// Solves the two axis equations by their determinant, which must not be zero; `SetScreenPosition`
// asks `IsCollapsed` first.
Vector2 Placement::ToLocal(Vector2 screen) const {
    const Vector2 offset = screen - origin;
    return Vector2(offset.x * yAxis.y - offset.y * yAxis.x, offset.y * xAxis.x - offset.x * xAxis.y) / Determinant();
}

}  // namespace anvil
