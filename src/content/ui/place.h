#pragma once

#include "engine/math/vector.h"

namespace anvil::ui {

/// Points of a parent's rectangle.
inline constexpr Vector2 TOP_LEFT{0, 1}, TOP{0.5f, 1}, TOP_RIGHT{1, 1};
inline constexpr Vector2 LEFT{0, 0.5f}, CENTER{0.5f, 0.5f}, RIGHT{1, 0.5f};
inline constexpr Vector2 BOTTOM_LEFT{0, 0}, BOTTOM{0.5f, 0}, BOTTOM_RIGHT{1, 0};

/// Where a widget stands in its parent: the values of its `RectTransform`. x runs right and y up, everywhere.
struct Place {
    Vector2 anchorMin;
    Vector2 anchorMax;
    Vector2 pivot;
    Vector2 position;
    Vector2 sizeDelta;
};

/// With its own like point at `offset` from the parent's: `At(TOP_RIGHT, {-20, -20}, size)` stands inside that corner.
constexpr Place At(Vector2 anchor, Vector2 offset, Vector2 size) {
    return {anchor, anchor, anchor, offset, size};
}

/// With its centre at `offset` from the parent's point.
constexpr Place Around(Vector2 anchor, Vector2 offset, Vector2 size) {
    return {anchor, anchor, CENTER, offset, size};
}

/// The parent's rectangle less these margins.
constexpr Place Fill(float left, float top, float right, float bottom) {
    return {BOTTOM_LEFT, TOP_RIGHT, CENTER, Vector2(left - right, bottom - top) / 2, {-left - right, -top - bottom}};
}
constexpr Place Fill(float margin = 0) {
    return Fill(margin, margin, margin, margin);
}

/// Across the parent, `down` from its top edge or `up` from its bottom edge.
constexpr Place TopRow(float down, float height, float margin = 0) {
    return {TOP_LEFT, TOP_RIGHT, TOP, {0, -down}, {-2 * margin, height}};
}
constexpr Place BottomRow(float up, float height, float margin = 0) {
    return {BOTTOM_LEFT, BOTTOM_RIGHT, BOTTOM, {0, up}, {-2 * margin, height}};
}

/// Down the parent, `inset` from its left or right edge.
constexpr Place LeftColumn(float inset, float width, float margin = 0) {
    return {BOTTOM_LEFT, TOP_LEFT, LEFT, {inset, 0}, {width, -2 * margin}};
}
constexpr Place RightColumn(float inset, float width, float margin = 0) {
    return {BOTTOM_RIGHT, TOP_RIGHT, RIGHT, {-inset, 0}, {width, -2 * margin}};
}

/// One of `count` equal cells that stand side by side in the parent, `gap` apart.
constexpr Place Cell(int index, int count, float gap) {
    const float share = 1.0f / count;
    return {{index * share, 0}, {(index + 1) * share, 1}, LEFT, {gap * index * share, 0}, {gap * (share - 1), 0}};
}

}  // namespace anvil::ui
