#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/shapes.h"

namespace anvil {

class Texture;

/// A transparent sheet on which code draws anti-aliased shapes, each over the last, to make a texture or a `Sprite`.
/// Coordinates are the sheet's own units from its bottom left corner, y up; angles count anticlockwise from the right.
///
///     Drawing({48, 48}, 2).Disc({24, 24}, 20).Eraser().Line({{12, 24}, {36, 24}}, 6).ToTexture()
class Drawing {
public:
    using Points = std::vector<Vector2>;

    Drawing(Vector2 size, float pixelsPerUnit);

    /// The colour of the shapes that follow; white at first.
    Drawing& Ink(Color color);
    /// The shapes that follow cut holes, up to the next `Ink`.
    Drawing& Eraser();

    /// Filled, and of any outline. `rounding` grows it by that much, with round corners.
    Drawing& Polygon(const Points& corners, float rounding = 0);
    /// Through all the points, with round ends and joints.
    Drawing& Line(const Points& points, float width);
    Drawing& Box(const Rect& area, float cornerRadius = 0);
    Drawing& Disc(Vector2 centre, float radius);
    Drawing& Ring(Vector2 centre, float radius, float width);
    Drawing& Arc(Vector2 centre, float radius, float width, float fromAngle, float toAngle);
    /// Lays the ink over the whole sheet with the opacity, 0 to 1, that `opacityAt` answers: for glows and vignettes.
    Drawing& Shade(const std::function<float(Vector2)>& opacityAt);

    /// With mipmaps, so that it stays smooth when it is shown small.
    std::shared_ptr<Texture> ToTexture() const;

    static Vector2 Polar(Vector2 centre, float radius, float angle);

private:
    /// `distanceTo` is negative inside the shape, which lies within `margin` of the points.
    template <class Distance>
    Drawing& Cover(const Points& points, float margin, Distance distanceTo);
    void Blend(Color& pixel, float coverage) const;

    float pixelsPerUnit;
    int width;
    int height;
    /// Premultiplied.
    std::vector<Color> pixels;
    Color ink = Color::WHITE;
    bool erasing = false;
};

}  // namespace anvil
