/*
 * Rasterises shapes onto a sheet of premultiplied colours. A shape hands Cover a signed distance
 * function and the points that bound it; Cover visits the pixels around them and Blend inks or
 * erases each by its coverage. Arc goes through Line, while Shade needs no distances and blends
 * the whole sheet. Ink and Eraser set state that later shapes read, so the order of the calls
 * matters.
 */
#include "content/ui/drawing.h"

#include <algorithm>

#include "engine/render/texture.h"

namespace anvil {
namespace {

constexpr float DEGREES_PER_ARC_STEP = 8;

float SquaredDistanceToSegment(Vector2 point, Vector2 from, Vector2 to) {
    const Vector2 along = to - from;
    // A segment of no length has no direction to project on and would divide by zero, so it counts
    // as a point. Squares spare the callers a root per segment.
    const float share = along == Vector2::ZERO ? 0 : Dot(point - from, along) / along.LengthSquared();
    return (point - Lerp(from, to, share)).LengthSquared();
}

}  // namespace

// Members are initialised in the order the class declares them, so width and height have to stay
// ahead of pixels there.
Drawing::Drawing(Vector2 size, float pixelsPerUnit)
    : pixelsPerUnit(pixelsPerUnit),
      width(RoundToInt(size.x * pixelsPerUnit)),
      height(RoundToInt(size.y * pixelsPerUnit)),
      pixels(static_cast<std::size_t>(width) * height, Color::CLEAR) {}

Drawing& Drawing::Ink(Color color) {
    ink = color;
    erasing = false;
    return *this;
}

Drawing& Drawing::Eraser() {
    erasing = true;
    return *this;
}

template <class Distance>
Drawing& Drawing::Cover(const Points& points, float margin, Distance distanceTo) {
    Bounds bounds;
    for (const Vector2 point : points) bounds.Include(Vector3(point.x, point.y, 0) * pixelsPerUnit);
    bounds = bounds.Grown(margin * pixelsPerUnit + 1);
    const int endX = std::min(width, CeilToInt(bounds.max.x));
    const int endY = std::min(height, CeilToInt(bounds.max.y));
    for (int y = std::max(0, FloorToInt(bounds.min.y)); y < endY; ++y) {
        for (int x = std::max(0, FloorToInt(bounds.min.x)); x < endX; ++x) {
            const float distance = distanceTo(Vector2(x + 0.5f, y + 0.5f) / pixelsPerUnit) * pixelsPerUnit;
            // Coverage falls from 1 to 0 across one pixel centred on the outline: a pixel centre
            // on it gets 0.5, one 0.2 pixels outside gets 0.3. That is why the bounds above grow
            // by an extra pixel.
            if (distance < 0.5f) Blend(pixels[y * width + x], Min(1, 0.5f - distance));
        }
    }
    return *this;
}

void Drawing::Blend(Color& pixel, float coverage) const {
    const float opacity = erasing ? coverage : coverage * ink.a;
    // Erasing adds no colour and only scales down what is there, whatever the ink's alpha.
    pixel = pixel * (1 - opacity) + (erasing ? Color::CLEAR : ink.WithAlpha(1) * opacity);
}

Drawing& Drawing::Polygon(const Points& corners, float rounding) {
    return Cover(corners, rounding, [&](Vector2 point) {
        float nearest = INFINITE;
        bool inside = false;
        Vector2 from = corners.back();
        for (const Vector2 to : corners) {
            nearest = Min(nearest, SquaredDistanceToSegment(point, from, to));
            // An end level with the point counts as not above it, so a corner on the row is not
            // counted twice, and a level edge never gets to InverseLerp.
            const bool spansRow = (from.y > point.y) != (to.y > point.y);
            if (spansRow && point.x < Lerp(from.x, to.x, InverseLerp(from.y, to.y, point.y))) inside = !inside;
            from = to;
        }
        return std::sqrt(nearest) * (inside ? -1 : 1) - rounding;
    });
}

Drawing& Drawing::Line(const Points& points, float lineWidth) {
    return Cover(points, lineWidth / 2, [&](Vector2 point) {
        float nearest = INFINITE;
        // Taking the nearest segment first means a joint is blended once, so translucent ink does
        // not double there. A single point has no segment and draws nothing.
        for (std::size_t index = 1; index < points.size(); ++index)
            nearest = Min(nearest, SquaredDistanceToSegment(point, points[index - 1], points[index]));
        return std::sqrt(nearest) - lineWidth / 2;
    });
}

Drawing& Drawing::Box(const Rect& area, float cornerRadius) {
    return Cover({area.Min(), area.Max()}, 0, [&](Vector2 point) {
        const Vector2 offset = point - area.Center();
        const float beyondX = std::abs(offset.x) - area.width / 2 + cornerRadius;
        const float beyondY = std::abs(offset.y) - area.height / 2 + cornerRadius;
        // The first term measures outward, the second inward. With a half-width of 10 and
        // cornerRadius 2, a point 10 to the right of the centre gives 2 + 0 - 2 = 0, on the edge.
        return Vector2(Max(beyondX, 0), Max(beyondY, 0)).Length() + Min(Max(beyondX, beyondY), 0) - cornerRadius;
    });
}

Drawing& Drawing::Disc(Vector2 centre, float radius) {
    return Cover({centre}, radius, [&](Vector2 point) { return Distance(point, centre) - radius; });
}

Drawing& Drawing::Ring(Vector2 centre, float radius, float lineWidth) {
    return Cover({centre}, radius + lineWidth / 2,
                 [&](Vector2 point) { return std::abs(Distance(point, centre) - radius) - lineWidth / 2; });
}

Drawing& Drawing::Arc(Vector2 centre, float radius, float lineWidth, float fromAngle, float toAngle) {
    // Half a circle takes 23 steps. An 8 degree chord strays from the circle by about 0.24% of the
    // radius.
    const int steps = std::max(1, CeilToInt(std::abs(toAngle - fromAngle) / DEGREES_PER_ARC_STEP));
    Points points;
    for (int step = 0; step <= steps; ++step)
        points.push_back(Polar(centre, radius, Lerp(fromAngle, toAngle, static_cast<float>(step) / steps)));
    return Line(points, lineWidth);
}

Drawing& Drawing::Shade(const std::function<float(Vector2)>& opacityAt) {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            Blend(pixels[y * width + x], Clamp01(opacityAt(Vector2(x + 0.5f, y + 0.5f) / pixelsPerUnit)));
    return *this;
}

TexturePtr Drawing::ToTexture() const {
    // Filtering mixes transparent pixels into the edges: with the picture's mean colour they leave no fringe.
    Color sum = Color::CLEAR;
    for (const Color& pixel : pixels) sum = sum + pixel;
    // A premultiplied sum weights pixels by their opacity, so dividing by its alpha gives the mean
    // colour. An empty sheet has alpha 0 and stays clear.
    const auto straight = [](Color color) { return color.a > 0 ? color.Shaded(1 / color.a) : Color::CLEAR; };

    Bitmap bitmap(width, height, Pixel::From(straight(sum).WithAlpha(0)));
    for (std::size_t index = 0; index < pixels.size(); ++index)
        if (pixels[index].a > 0) bitmap.pixels[index] = Pixel::From(straight(pixels[index]));
    TexturePtr texture = MakeTexture(std::move(bitmap));
    texture->mipmaps = true;
    return texture;
}

Vector2 Drawing::Polar(Vector2 centre, float radius, float angle) {
    return centre + Vector2(std::cos(angle * DEG_TO_RAD), std::sin(angle * DEG_TO_RAD)) * radius;
}

}  // namespace anvil
