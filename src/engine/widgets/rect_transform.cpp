/*
 * Turns anchors, pivot and size delta into a size and a local position within the nearest
 * rectangle above, or the canvas area if there is none. `LayOut` does so for one object, while
 * `LayOutTree` works from the top down, because children measure themselves against their parent's
 * finished `Area`. `AspectFitter` listens to `resized` and corrects the size to its ratio.
 */
#include "engine/widgets/rect_transform.h"

#include "engine/widgets/canvas.h"
#include "engine/widgets/placement.h"

namespace anvil {

RectTransform& RectTransform::Of(SceneObject& object) {
    if (auto* existing = object.Get<RectTransform>()) return *existing;
    auto& added = object.Add<RectTransform>();
    // The added rectangle now stands between those below and the area they were measured against,
    // so they need a new layout even if its own size did not change.
    LayOutTree(object);
    return added;
}

void RectTransform::LayOutTree(SceneObject& root) {
    if (auto* own = root.Get<RectTransform>()) own->LayOut();
    for (SceneObject* child : root.Children()) LayOutTree(*child);
}

Vector2 RectTransform::AnchoredPosition() const {
    const Vector3 position = Object().LocalPosition();
    return Vector2(position.x, position.y) - anchorPoint;
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    anchorMin = min;
    anchorMax = max;
    if (LayOut()) LayOutTree(Object());
}

void RectTransform::SetPivot(Vector2 value) {
    pivot = value;
    // A pivot moves `Area` without changing the size, so the answer of `LayOut` would not show
    // that the children are affected.
    LayOutTree(Object());
}

void RectTransform::SetSizeDelta(Vector2 value) {
    sizeDelta = value;
    if (LayOut()) LayOutTree(Object());
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    Object().SetLocalPosition({anchorPoint.x + position.x, anchorPoint.y + position.y, 0});
}

Vector2 RectTransform::ScreenPosition() const {
    return Placement::Of(&Object()).origin;
}

void RectTransform::SetScreenPosition(Vector2 pixels) {
    const Placement outer = Placement::Of(Object().Parent());
    if (!outer.IsCollapsed()) SetAnchoredPosition(outer.ToLocal(pixels) - anchorPoint);
}

Rect RectTransform::ScreenArea() const {
    return Placement::Of(&Object()).ToScreen(Area());
}

void RectTransform::MoveUnder(SceneObject& parent) {
    // Read before the move: `OnParentChanged` keeps the local position, and with a new anchor
    // point that changes the anchored one.
    const Vector2 position = AnchoredPosition();
    Object().AttachTo(&parent, {}, Object().LocalRotation());
    SetAnchoredPosition(position);
}

void RectTransform::OnCreate() {
    if (LayOut()) LayOutTree(Object());
}

void RectTransform::OnParentChanged() {
    // Whoever gave it the new parent has also said where it stands.
    const Vector3 position = Object().LocalPosition();
    if (LayOut()) LayOutTree(Object());
    // `LayOut` keeps the anchored position instead, which shifts the object along with its anchor
    // point; this undoes the shift.
    Object().SetLocalPosition(position);
}

bool RectTransform::LayOut() {
    const Vector2 oldSize = size;
    if (Object().Get<Canvas>()) {
        pivot = {0.5f, 0.5f};
        size = Canvas::Area().Size();
    } else {
        const Rect outer = ParentArea();
        // Must be read while `anchorPoint` still holds the old value that it is measured from.
        const Vector2 position = AnchoredPosition();
        const Vector2 span = Scale(anchorMax - anchorMin, outer.Size());
        // In a parent area from (-200, -100), 400 by 200, anchors (0, 0) and (1, 1) with a centred
        // pivot give a span of 400 by 200 and an anchor point of (0, 0). A size delta of (-20,
        // -20) then makes the size 380 by 180.
        anchorPoint = outer.Min() + Scale(anchorMin, outer.Size()) + Scale(pivot, span);
        size = span + sizeDelta;
        SetAnchoredPosition(position);
    }
    if (size == oldSize) return false;
    resized.Raise();
    return true;
}

Rect RectTransform::ParentArea() const {
    for (const SceneObject* outer = Object().Parent(); outer && !outer->Get<Canvas>(); outer = outer->Parent())
        if (const auto* rectangle = outer->Get<RectTransform>()) return rectangle->Area();
    return Canvas::Area();
}

void AspectFitter::OnCreate() {
    RectTransform::Of(Object()).resized.Subscribe(this, [this] { Fit(); });
    Fit();
}

void AspectFitter::Fit() const {
    constexpr float TOLERANCE = 0.01f;
    auto& layout = RectTransform::Of(Object());
    const Vector2 size = layout.Size();
    const Vector2 fitted = mode == Mode::WidthControlsHeight ? Vector2(size.x, size.x / aspectRatio)
                                                             : Vector2(size.y * aspectRatio, size.y);
    // `SetSize` raises `resized` and so calls `Fit` again; the tolerance ends that second round
    // despite rounding errors.
    if (Distance(size, fitted) > TOLERANCE) layout.SetSize(fitted);
}

}  // namespace anvil
