/*
 * Paints pictures as single quads and plates as meshes built from outlines. A plate's outline is
 * taken at several insets; neighbouring ones are joined point by point into bands, and the inside
 * is filled with triangles. An edge fades because the outermost contour of its band is
 * transparent. All contours of a plate must therefore use the same segment count, or their points
 * would not pair up.
 */
#include "engine/widgets/image.h"

#include "engine/render/painter.h"

namespace anvil {
namespace {

constexpr int MAX_CORNER_SEGMENTS = 24;

using Contour = std::vector<PaintVertex>;

void PaintPicture(Painter& painter, const Placement& placement, const Rect& area, const Sprite& picture, Color color) {
    if (color.a <= 0) return;
    const auto corner = [&](Vector2 share) {
        return PaintVertex{placement.ToScreen(area.Min() + Scale(area.Size(), share)),
                           picture.uv.Min() + Scale(picture.uv.Size(), share), Pixel::From(color)};
    };
    painter.Quad({corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})}, picture.texture);
}

Rect FitInside(const Rect& area, const Sprite& sprite) {
    // The size in pixels of the part that the uv covers. If that is 200 by 100 in an area of 100
    // by 100, the smaller ratio is 0.5, the extents are 50 by 25, and the picture becomes 100 by
    // 50, centred.
    const Vector2 natural = Scale(sprite.uv.Size(), Vector2(sprite.texture->Width(), sprite.texture->Height()));
    const Vector2 extents = natural * (Min(area.width / natural.x, area.height / natural.y) / 2);
    return Rect::Between(area.Center() - extents, area.Center() + extents);
}

/// The points of the plate's outline, moved inwards by `inset`. Every inset gives the same number of them.
std::vector<Vector2> Outline(const Rect& area, const Image::Shape& shape, int segments, float inset) {
    // Moving a 45 degree cut inwards shortens it by less than it would a radius.
    constexpr float BEVEL_SHRINK = 0.586f;
    constexpr Vector2 CORNERS[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    const float halfSide = Min(area.width, area.height) / 2;
    // Opposite edges would pass each other beyond this.
    inset = Min(inset, halfSide);
    const float shrink = shape.bevelled ? BEVEL_SHRINK : 1;
    // A round corner keeps its centre at every inset: radius 10 becomes 8 at inset 2 and 11 at
    // inset -1, and inset plus radius stays 10. Zero segments mean a sharp corner, which must not
    // gain a radius from a negative inset.
    const float radius = segments == 0 ? 0 : Max(0, Min(shape.cornerRadius, halfSide) - inset * shrink);
    const Vector2 reach = area.Size() / 2 - Vector2::ONE * (inset + radius);

    std::vector<Vector2> points;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= segments; ++step) {
            // Each corner sweeps a quarter turn, anticlockwise with y up. One segment leaves just
            // the two ends of it, and the straight line between them is the bevel.
            const float angle = (corner + step / Max(1, segments)) * PI / 2;
            Vector2 point = Scale(reach, CORNERS[corner]) + Vector2(std::cos(angle), std::sin(angle)) * radius;
            // The point is relative to the centre, so a slant of 10 moves the top edge 5 to the
            // right and the bottom edge 5 to the left.
            point.x += shape.slant * point.y / area.height;
            points.push_back(area.Center() + point);
        }
    }
    return points;
}

void PaintBand(Painter& painter, const Contour& outer, const Contour& inner) {
    for (std::size_t index = 0; index < outer.size(); ++index) {
        // Joins the last point to the first, which closes the ring.
        const std::size_t next = (index + 1) % outer.size();
        painter.Quad({outer[index], outer[next], inner[next], inner[index]});
    }
}

void PaintInside(Painter& painter, const Contour& contour) {
    // A fan round the first point, which fills correctly only because the outline is convex. Eight
    // points give six triangles.
    for (std::size_t index = 2; index < contour.size(); ++index) {
        const PaintVertex corners[] = {contour[0], contour[index - 1], contour[index]};
        painter.Triangles(corners);
    }
}

Contour Transparent(Contour contour) {
    for (PaintVertex& vertex : contour) vertex.color.a = 0;
    return contour;
}

}  // namespace

void Image::Paint(Painter& painter, const Placement& placement, Color shade) const {
    const Rect area = Layout().Area();
    // Also keeps the slant and the gradient from dividing by zero.
    if (area.width <= 0 || area.height <= 0) return;
    if (sprite) {
        PaintPicture(painter, placement, preserveAspect ? FitInside(area, sprite) : area, sprite, color * shade);
    } else {
        PaintPlate(painter, placement, shade);
    }
}

void Image::PaintPlate(Painter& painter, const Placement& placement, Color shade) const {
    const Rect area = Layout().Area();
    const float radiusPixels = Min(shape.cornerRadius, Min(area.width, area.height) / 2) * placement.Scale();
    // The count follows the radius on the screen, so corners stay round when scaled up: 16 pixels
    // give 1.5 * 4 = 6 segments, and from 256 pixels on the limit of 24 holds.
    const int roundSegments = std::min(MAX_CORNER_SEGMENTS, CeilToInt(1.5f * std::sqrt(radiusPixels)));
    const int segments = shape.bevelled ? 1 : roundSegments;
    // An edge fades over one pixel, which is all the anti-aliasing that a plate needs.
    const float feather = Max(shape.softness, 1 / placement.Scale()) / 2;

    const auto fillAt = [&](Vector2 point) {
        if (!gradient) return color;
        const Vector2 from = point - area.Min();
        // With y up, the share is subtracted from 1 so that `color` lies at the top.
        return Lerp(color, gradient->to, gradient->horizontal ? from.x / area.width : 1 - from.y / area.height);
    };
    const auto borderAt = [&](Vector2) { return shape.borderColor; };
    const auto contourAt = [&](float inset, const auto& colorAt) {
        Contour contour;
        for (const Vector2 point : Outline(area, shape, segments, inset))
            contour.push_back({placement.ToScreen(point), {}, Pixel::From(colorAt(point) * shade)});
        return contour;
    };

    // A gradient can show even where `color` itself is transparent.
    if (color.a > 0 || gradient) {
        const Contour inside = contourAt(feather, fillAt);
        // The fade straddles the true edge, half outside and half inside, and the fill starts
        // where it ends.
        PaintBand(painter, Transparent(contourAt(-feather, fillAt)), inside);
        PaintInside(painter, inside);
    }
    if (shape.borderWidth > 0) {
        // A thinner border would put the inner contour outside the outer one. With width 4 and
        // feather 0.5 the contours lie at -0.5, 0.5, 3.5 and 4.5: a fade in, the solid part and a
        // fade out.
        const float width = Max(shape.borderWidth, 2 * feather);
        const Contour outer = contourAt(feather, borderAt);
        const Contour inner = contourAt(width - feather, borderAt);
        PaintBand(painter, Transparent(contourAt(-feather, borderAt)), outer);
        PaintBand(painter, outer, inner);
        PaintBand(painter, inner, Transparent(contourAt(width + feather, borderAt)));
    }
}

void RawImage::Paint(Painter& painter, const Placement& placement, Color shade) const {
    PaintPicture(painter, placement, Layout().Area(), {texture, uv}, color * shade);
}

}  // namespace anvil
