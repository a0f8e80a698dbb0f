#pragma once

#include "engine/math/shapes.h"
#include "engine/scene/event.h"
#include "engine/scene/scene_object.h"

namespace anvil {

/// A widget's rectangle, hung on anchors in its parent's. Anchors and pivot are shares of a rectangle, (0, 0) its
/// bottom left corner. The size is the distance between the anchors plus `SizeDelta`.
///
/// The object's local position is where the pivot stands, measured from the parent's pivot, and may be set directly, as
/// may its local rotation and scale. Its world position means nothing: use `ScreenPosition`. Layout happens when
/// something changes, and costs nothing otherwise.
class RectTransform : public Component {
public:
    static constexpr bool WAKES_FIRST = true;

    /// The object's own, added if it has none.
    static RectTransform& Of(SceneObject& object);
    /// Fits the tree to a change of the area that it hangs in.
    static void LayOutTree(SceneObject& root);

    Vector2 AnchorMin() const { return anchorMin; }
    Vector2 AnchorMax() const { return anchorMax; }
    Vector2 Pivot() const { return pivot; }
    Vector2 SizeDelta() const { return sizeDelta; }
    /// From the anchors to the pivot.
    Vector2 AnchoredPosition() const;
    Vector2 Size() const { return size; }
    /// In the object's own units, round its pivot.
    Rect Area() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }

    /// These keep the anchored position.
    void SetAnchors(Vector2 min, Vector2 max);
    void SetAnchors(Vector2 both) { SetAnchors(both, both); }
    void SetAnchorMin(Vector2 min) { SetAnchors(min, anchorMax); }
    void SetAnchorMax(Vector2 max) { SetAnchors(anchorMin, max); }
    void SetPivot(Vector2 value);
    void SetSizeDelta(Vector2 value);
    /// Whatever the anchors are.
    void SetSize(Vector2 value) { SetSizeDelta(sizeDelta + value - size); }
    void SetAnchoredPosition(Vector2 position);

    /// The pivot, in pixels from the screen's bottom left corner.
    Vector2 ScreenPosition() const;
    void SetScreenPosition(Vector2 pixels);
    Rect ScreenArea() const;

    /// Hangs it under another parent with the same anchors, anchored position and size delta.
    void MoveUnder(SceneObject& parent);

    Event<> resized;

    void OnCreate() override;
    void OnParentChanged() override;

private:
    /// Answers whether the size changed.
    bool LayOut();
    Rect ParentArea() const;

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};
    Vector2 size{100, 100};
    /// Where an anchored position of zero lies, in the parent's units.
    Vector2 anchorPoint;
};

/// Keeps its rectangle at a ratio of width to height.
class AspectFitter : public Component {
public:
    enum class Mode { WidthControlsHeight, HeightControlsWidth };

    explicit AspectFitter(float aspectRatio = 1, Mode mode = Mode::WidthControlsHeight)
        : aspectRatio(aspectRatio), mode(mode) {}

    const float aspectRatio;
    const Mode mode;

    void OnCreate() override;

private:
    void Fit() const;
};

}  // namespace anvil
