/*
 * Turns shape calls into faces for the builder, once for each level of detail. Plain boxes and
 * beams end in Loft, cylinders, cones and spheres in Lathe, and the three prisms in Prism. These
 * hand AddSolid a callback, which gets the unseen error of a level and draws that level through
 * Skin or Face. Prisms, lathed shapes, bevelled boxes and lumps spend that error on dropping
 * bevels, points, sides or triangles; lofts and single faces are the same at every level. The
 * callbacks hold references to locals, so they must run before AddSolid returns.
 */
#include <algorithm>

#include "content/kit/mesh_builder.h"
#include "engine/math/random.h"

namespace anvil {
namespace {

using Points = std::vector<Vector3>;
using Corners = std::array<Vector3, 3>;

/// The fewest sides that keep a circle within the tolerance.
int SidesFor(float radius, int sides, float tolerance) {
    // The middle of a side lies radius * (1 - cos(PI / n)) inside the circle, and may miss it by
    // half the tolerance. At radius 0.4 and tolerance 0.12 the limit is 0.06: 4 sides miss by
    // 0.117, 5 by 0.076 and 6 by 0.054, so 6 will do. `sides` caps the search: tolerance 0 gives
    // all of them for a real radius, and a request for 3 stays 3.
    int needed = std::min(sides, 4);
    while (needed < sides && radius * (1 - std::cos(PI / static_cast<float>(needed))) > tolerance / 2) ++needed;
    return needed;
}

// `across` and `up` are half extents. The corners start at the low end of both and go round in a
// fixed order, so two rectangles with the same axes match corner for corner when a skin joins
// them.
Points Rectangle(Vector3 center, Vector3 across, Vector3 up) {
    return {center - across - up, center - across + up, center + across + up, center + across - up};
}

/// Moves every edge inward by `distance`.
MeshBuilder::Outline Inset(const MeshBuilder::Outline& outline, float distance) {
    const std::size_t count = outline.size();
    // Twice the signed area: positive when the outline goes counterclockwise with x to the right
    // and y up. Only its sign is used.
    float area = 0;
    for (std::size_t index = 0; index < count; ++index) {
        const Vector2 next = outline[(index + 1) % count];
        area += outline[index].x * next.y - next.x * outline[index].y;
    }
    // The normal to the left of an edge points inward on a counterclockwise outline; the sign of
    // the area turns it round for a clockwise one.
    const auto inward = [&](std::size_t edge) {
        const Vector2 along = (outline[(edge + 1) % count] - outline[edge]).Normalized();
        return Vector2(-along.y, along.x) * Sign(area);
    };
    constexpr float SHARPEST_MITRE = 0.4f;
    MeshBuilder::Outline inset;
    for (std::size_t index = 0; index < count; ++index) {
        // Adding count first keeps the unsigned index from wrapping below zero at the first point.
        const Vector2 before = inward((index + count - 1) % count);
        const Vector2 after = inward(index);
        // Dividing by 1 + dot moves both edges by the full distance: at a right angle the dot is 0
        // and the corner of a square goes 0.1 along each axis for a distance of 0.1. At a spike
        // the dot nears -1, and the floor on the divisor keeps the corner from shooting off, so
        // the edges there move by less.
        inset.push_back(outline[index] + (before + after) * (distance / Max(1 + Dot(before, after), SHARPEST_MITRE)));
    }
    return inset;
}

/// Leaves out points that lie within the tolerance of the line between their neighbours. The least telling goes first,
/// so that a curve thins out evenly.
MeshBuilder::Outline Simplified(MeshBuilder::Outline points, float tolerance) {
    constexpr std::size_t LEAST_POINTS = 4;
    while (tolerance > 0 && points.size() > LEAST_POINTS) {
        auto weakest = points.end();
        float leastArea = INFINITE;
        // The first and last points are never candidates, so a profile that returns to its start
        // stays closed.
        for (auto point = points.begin() + 1; point + 1 != points.end(); ++point) {
            const Vector2 chord = point[1] - point[-1];
            const Vector2 offset = point[0] - point[-1];
            const float area = std::abs(chord.x * offset.y - chord.y * offset.x);
            // The area is the chord's length times the point's distance from it, so this allows a
            // distance of half the tolerance, or a sixth of the chord if that is less. The second
            // limit keeps marked corners of small shapes at any tolerance. Neighbours that
            // coincide give a limit of 0, and the point stays.
            if (area < leastArea && area < Min(tolerance / 2, chord.Length() / 6) * chord.Length()) {
                leastArea = area;
                weakest = point;
            }
        }
        if (weakest == points.end()) break;
        // Each removal changes the chords of both neighbours and invalidates the iterators, so the
        // search starts over.
        points.erase(weakest);
    }
    return points;
}

/// Every triple of points at the least distance from each other, turned to face away from the origin.
std::vector<Corners> RegularSolid(const Points& points) {
    // Points 0 and 2 must be neighbours, since their distance sets the edge length; the extra 1%
    // absorbs rounding. In the list of six, points 0 and 1 are opposite ends of an axis and would
    // not serve.
    const float edge = Distance(points[0], points[2]) * 1.01f;
    std::vector<Corners> faces;
    for (std::size_t a = 0; a < points.size(); ++a) {
        for (std::size_t b = a + 1; b < points.size(); ++b) {
            for (std::size_t c = b + 1; c < points.size(); ++c) {
                Corners face{points[a], points[b], points[c]};
                if (Max(Distance(face[0], face[1]), Max(Distance(face[1], face[2]), Distance(face[2], face[0]))) >
                    edge) {
                    continue;
                }
                // The normal must point the same way as the corner itself, which holds as long as
                // the solid surrounds the origin.
                if (Dot(Cross(face[1] - face[0], face[2] - face[0]), face[0]) < 0) std::swap(face[1], face[2]);
                faces.push_back(face);
            }
        }
    }
    return faces;
}

std::vector<Corners> Subdivided(const std::vector<Corners>& faces) {
    std::vector<Corners> finer;
    for (const auto& [a, b, c] : faces) {
        // Normalising puts the middle of the edge back on the unit ball, so the sum needs no
        // halving. The corners passed in must have length 1 too. All four new faces keep the
        // turning direction of the old one.
        const Vector3 ab = (a + b).Normalized();
        const Vector3 bc = (b + c).Normalized();
        const Vector3 ca = (c + a).Normalized();
        finer.insert(finer.end(), {{a, ab, ca}, {b, bc, ab}, {c, ca, bc}, {ab, bc, ca}});
    }
    return finer;
}

/// Unit balls of 8, 20 and 80 triangles.
const std::vector<Corners>& Ball(int fineness) {
    // Built on the first call and shared from then on. The index picks the fineness: 0, 1 or 2.
    static const std::array<std::vector<Corners>, 3> balls = [] {
        constexpr float S = 0.525731f;
        constexpr float L = 0.850651f;
        // Larger than the others, so that it covers as much of the picture.
        constexpr float R = 1.15f;
        const std::vector<Corners> twenty = RegularSolid({{S, L, 0},
                                                          {-S, -L, 0},
                                                          {-S, L, 0},
                                                          {S, -L, 0},
                                                          {0, S, L},
                                                          {0, -S, L},
                                                          {0, S, -L},
                                                          {0, -S, -L},
                                                          {L, 0, S},
                                                          {L, 0, -S},
                                                          {-L, 0, S},
                                                          {-L, 0, -S}});
        return std::array{RegularSolid({{R, 0, 0}, {-R, 0, 0}, {0, R, 0}, {0, -R, 0}, {0, 0, R}, {0, 0, -R}}), twenty,
                          Subdivided(twenty)};
    }();
    return balls[fineness];
}

}  // namespace

void MeshBuilder::Box(Vector3 center, Vector3 size, Paint paint) {
    TaperedBox(center - Vector3::UP * (size.y / 2), {size.x, size.z}, {size.x, size.z}, size.y, paint);
}

void MeshBuilder::BevelBox(Vector3 center, Vector3 size, float bevel, Paint paint) {
    const Vector3 half = Abs(size) / 2;
    // Limiting the cut to the smallest half extent keeps the inner faces from turning inside out.
    const float cut = Min(bevel, Min(half.x, Min(half.y, half.z)));
    AddSolid(paint, [&](float tolerance) {
        // A bevel too small to see leaves a plain box of two rings; so does a bevel of 0, even at
        // tolerance 0.
        if (cut <= tolerance) {
            const auto end = [&](float y) {
                return Rectangle(center + Vector3(0, y, 0), {half.x, 0, 0}, {0, 0, half.z});
            };
            Skin({end(-half.y), end(half.y)}, true);
            return;
        }
        // With a reach of 0 the eight points fall together in pairs and form the smaller end
        // rectangle, so all four rings have the same number of points. For size {2, 1, 4} and
        // bevel 0.1, the ends at y -0.5 and 0.5 span 0.9 by 1.9 from the centre, and the rings at
        // -0.4 and 0.4 reach 1 in x and 2 in z.
        const auto ring = [&](float y, float reach) {
            const float x = half.x - cut;
            const float z = half.z - cut;
            Ring points{{x + reach, y, z},   {x, y, z + reach},   {-x, y, z + reach}, {-x - reach, y, z},
                        {-x - reach, y, -z}, {-x, y, -z - reach}, {x, y, -z - reach}, {x + reach, y, -z}};
            for (Vector3& point : points) point += center;
            return points;
        };
        Skin({ring(-half.y, 0), ring(cut - half.y, cut), ring(half.y - cut, cut), ring(half.y, 0)}, true);
    });
}

void MeshBuilder::TaperedBox(Vector3 base, Vector2 bottom, Vector2 top, float height, Paint paint, Vector2 lean) {
    Loft({Rectangle(base, {bottom.x / 2, 0, 0}, {0, 0, bottom.y / 2}),
          Rectangle(base + Vector3(lean.x, height, lean.y), {top.x / 2, 0, 0}, {0, 0, top.y / 2})},
         paint);
}

void MeshBuilder::Beam(Vector3 from, Vector3 to, Vector2 section, Paint paint) {
    Beam(from, to, section, section, paint);
}

void MeshBuilder::Beam(Vector3 from, Vector3 to, Vector2 fromSection, Vector2 toSection, Paint paint) {
    const Vector3 along = (to - from).Normalized();
    // Close to upright, UP and the bar are nearly parallel and their cross product nearly
    // vanishes, so FORWARD takes its place. Lathe picks its axes in the same way.
    const Vector3 across = Cross(std::abs(along.y) > 0.999f ? Vector3::FORWARD : Vector3::UP, along).Normalized();
    const Vector3 up = Cross(along, across);
    Loft({Rectangle(from, across * (fromSection.x / 2), up * (fromSection.y / 2)),
          Rectangle(to, across * (toSection.x / 2), up * (toSection.y / 2))},
         paint);
}

void MeshBuilder::Prism(const Outline& outline, float from, float to, float bevel, Paint paint,
                        Vector3 (*place)(Vector2, float)) {
    // The rings below count inward from both ends, which needs from <= to; half the depth is the
    // most each end can give up.
    if (from > to) std::swap(from, to);
    const float cut = Min(bevel, (to - from) / 2);
    const auto ring = [&](const Outline& points, float depth) {
        Ring placed;
        for (const Vector2 point : points) placed.push_back(place(point, depth));
        return placed;
    };
    AddSolid(paint, [&](float tolerance) {
        const Outline shown = Simplified(outline, tolerance);
        if (cut <= tolerance) {
            Skin({ring(shown, from), ring(shown, to)}, true);
        } else {
            // The inset is taken from the simplified outline, not the full one, so that both kinds
            // of ring have equally many points.
            const Outline inset = Inset(shown, cut);
            Skin({ring(inset, from), ring(shown, from + cut), ring(shown, to - cut), ring(inset, to)}, true);
        }
    });
}

void MeshBuilder::PrismX(const Outline& outline, float x0, float x1, Paint paint, float bevel) {
    Prism(outline, x0, x1, bevel, paint, [](Vector2 point, float x) { return Vector3(x, point.y, point.x); });
}

void MeshBuilder::PrismY(const Outline& outline, float y0, float y1, Paint paint, float bevel) {
    Prism(outline, y0, y1, bevel, paint, [](Vector2 point, float y) { return Vector3(point.x, y, point.y); });
}

void MeshBuilder::PrismZ(const Outline& outline, float z0, float z1, Paint paint, float bevel) {
    Prism(outline, z0, z1, bevel, paint, [](Vector2 point, float z) { return Vector3(point.x, point.y, z); });
}

void MeshBuilder::Loft(const std::vector<Ring>& rings, Paint paint) {
    AddSolid(paint, [&](float) { Skin(rings, true); });
}

void MeshBuilder::Cylinder(Vector3 from, Vector3 to, float radius, Paint paint, int sides) {
    Cone(from, to, radius, radius, paint, sides);
}

void MeshBuilder::Cone(Vector3 from, Vector3 to, float fromRadius, float toRadius, Paint paint, int sides) {
    Lathe(from, to - from, {{fromRadius, 0}, {toRadius, Distance(from, to)}}, paint, sides);
}

void MeshBuilder::Lathe(Vector3 origin, Vector3 axis, const Outline& profile, Paint paint, int sides) {
    if (profile.size() < 2) return;
    const Vector3 along = axis.Normalized();
    const Vector3 across = Cross(std::abs(along.y) > 0.999f ? Vector3::FORWARD : Vector3::UP, along).Normalized();
    const Vector3 up = Cross(along, across);
    // Decided on the full profile by exact equality; a closed one has no ends to cap.
    const bool closed = profile.front() == profile.back();
    float widest = 0;
    for (const Vector2 point : profile) widest = Max(widest, point.x);

    AddSolid(paint, [&](float tolerance) {
        // The widest point sets one count for all rings, because a skin needs rings of equal size.
        const int count = SidesFor(widest, sides, tolerance);
        // Fewer sides would look thinner at the same radius.
        const float swell = std::sqrt(std::cos(PI / sides) / std::cos(PI / count));
        std::vector<Ring> rings;
        for (const Vector2 point : Simplified(profile, tolerance)) {
            Ring& ring = rings.emplace_back();
            for (int side = 0; side < count; ++side) {
                // The half step centres a flat side, not a corner, on the downward direction, so a
                // lying cylinder rests on a face at any count.
                const float angle = (static_cast<float>(side) + 0.5f) * 2 * PI / count;
                const Vector3 outward = across * std::sin(angle) - up * std::cos(angle);
                ring.push_back(origin + along * point.y + outward * (point.x * swell));
            }
        }
        Skin(rings, !closed);
    });
}

void MeshBuilder::Sphere(Vector3 center, float radius, Paint paint, int sides) {
    const int bands = std::max(sides * 2 / 3, 2);
    Outline profile;
    for (int band = 0; band <= bands; ++band) {
        const float angle = PI * static_cast<float>(band) / bands;
        // The poles are set to exactly 0, since the sine of a rounded PI is not. With 8 sides
        // there are 5 bands of 36 degrees, from the bottom pole to the top.
        profile.emplace_back(band % bands == 0 ? 0 : radius * std::sin(angle), -radius * std::cos(angle));
    }
    Lathe(center, Vector3::UP, profile, paint, sides);
}

void MeshBuilder::Ellipsoid(Vector3 center, Vector3 radii, Paint paint, int sides) {
    // The unit ball is scaled inside the move, so the radii do not stretch the centre's position.
    At(center, [&] { Scaled(radii, [&] { Sphere({}, 1, paint, sides); }); });
}

void MeshBuilder::Lump(Vector3 center, Vector3 radii, Paint paint, unsigned seed, float roughness, bool fine) {
    RandomStream chance(seed);
    // The turn is drawn before the phases; another order or an extra draw would reshape the lump
    // of every seed.
    const Quaternion turn = chance.Rotation();
    const Vector3 phase(chance.Range(0, 9), chance.Range(0, 9), chance.Range(0, 9));
    // A function of the direction alone, so that faces which share a corner move it alike.
    const auto place = [&](Vector3 direction) {
        const float bump = std::sin(direction.x * 4.1f + phase.x) + std::sin(direction.y * 5.3f + phase.y) +
                           std::sin(direction.z * 4.7f + phase.z);
        // The bump lies between -3 and 3, so roughness 0.2 keeps the length between 0.7 and 1.3
        // times the ball's. The radii come after the turn and so stay along the axes.
        return center + Scale(turn * direction * (1 + roughness * bump / 2), radii);
    };
    const float radius = Max(radii.x, Max(radii.y, radii.z));
    AddSolid(paint, [&](float tolerance) {
        // For a largest radius of 2, a tolerance above 0.3 gives 8 triangles, one below 0.08 gives
        // 80 if `fine`, and the rest give 20.
        const int fineness = tolerance > radius * 0.15f ? 0 : fine && tolerance < radius * 0.04f ? 2 : 1;
        for (const auto& [a, b, c] : Ball(fineness)) Face({place(a), place(b), place(c)});
    });
}

void MeshBuilder::Triangle(Vector3 a, Vector3 b, Vector3 c, Paint paint) {
    AddSolid(paint, [&](float) { Face({a, b, c}); });
}

void MeshBuilder::Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Paint paint) {
    AddSolid(paint, [&](float) { Face({a, b, c, d}); });
}

void MeshBuilder::Sheet(const std::vector<Vector3>& corners, Paint paint) {
    AddSolid(paint, [&](float) {
        Face(corners);
        // The same corners in reverse make the back, since a face shows from one side.
        Face({corners.rbegin(), corners.rend()});
    });
}

}  // namespace anvil
