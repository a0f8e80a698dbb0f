#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/matrix.h"
#include "engine/render/mesh.h"

namespace anvil {

/// A colour and how the surface takes light. A plain Color converts to one.
struct Paint {
    Color color;
    float tint = 0;
    float glow = 0;
    float gloss = 0;

    Paint(Color color) : color(color) {}
};

/// Takes the material's (the team's) colour, at that brightness.
Paint TeamPaint(float brightness = 0.85f);
/// `base` leaning toward the team's colour by `amount`, 0 to 1: a uniform that is not all blue.
Paint Tinted(Color base, float amount);
/// Shines by itself: lamps, lit windows, sights.
Paint Glowing(Color color, float amount = 1);
/// Mirrors the sky and the sun: glass, polished metal.
Paint Glossy(Color color, float amount = 0.6f);

/// Builds a flat-shaded mesh out of coloured solids, in metres:
///
///     MeshBuilder model;
///     model.BevelBox({0, 1, 0}, {2, 1, 4}, 0.1f, palette::OLIVE);
///     model.MirrorX([&] { model.Cylinder({0.9f, 0.4f, 1}, {1.1f, 0.4f, 1}, 0.4f, palette::RUBBER); });
///     model.At({0, 1.5f, 1}, {-20, 0, 0}, [&] { model.Box({}, {1.8f, 0.6f, 0.05f}, Glossy(palette::GLASS)); });
///     AddMesh(object, model.Build());
///
/// The mesh comes with coarser ones for the distance, without bevels and small parts and with fewer sides. Build a
/// mesh once and share it. Outlines may be concave and go either way round.
class MeshBuilder {
public:
    using Parts = std::function<void()>;
    using Outline = std::vector<Vector2>;

    void Box(Vector3 center, Vector3 size, Paint paint);
    /// A box with every edge cut back by `bevel`.
    void BevelBox(Vector3 center, Vector3 size, float bevel, Paint paint);
    /// A box that stands on `base`, whose x-by-z footprint changes from `bottom` to `top`; the top is moved by `lean`.
    void TaperedBox(Vector3 base, Vector2 bottom, Vector2 top, float height, Paint paint, Vector2 lean = {0, 0});
    /// A bar between two points, with a cross-section (width, height) that may change along it. Its height points as
    /// nearly up as it can; an upright bar's points along z.
    void Beam(Vector3 from, Vector3 to, Vector2 section, Paint paint);
    void Beam(Vector3 from, Vector3 to, Vector2 fromSection, Vector2 toSection, Paint paint);

    /// A side view of (z, y) points, filled from x0 to x1: gun bodies, hulls. `bevel` softens the two faces' edges.
    void PrismX(const Outline& outline, float x0, float x1, Paint paint, float bevel = 0);
    /// A plan of (x, z) points, filled from y0 to y1.
    void PrismY(const Outline& outline, float y0, float y1, Paint paint, float bevel = 0);
    /// A front view of (x, y) points, filled from z0 to z1: gables, roofs.
    void PrismZ(const Outline& outline, float z0, float z1, Paint paint, float bevel = 0);
    /// A closed skin over rings of equally many points: fuselages, boats, torsos.
    void Loft(const std::vector<std::vector<Vector3>>& rings, Paint paint);

    void Cylinder(Vector3 from, Vector3 to, float radius, Paint paint, int sides = 8);
    void Cone(Vector3 from, Vector3 to, float fromRadius, float toRadius, Paint paint, int sides = 8);
    /// Turns a profile of (radius, distance along the axis) points about the axis through `origin`, and closes its
    /// ends. A profile that returns to its first point gives a ring or a tube.
    void Lathe(Vector3 origin, Vector3 axis, const Outline& profile, Paint paint, int sides = 8);
    void Sphere(Vector3 center, float radius, Paint paint, int sides = 8);
    void Ellipsoid(Vector3 center, Vector3 radii, Paint paint, int sides = 8);
    /// An uneven ball, another for each seed: rocks, bushes, crowns of trees. 20 triangles, or 80 when `fine`.
    void Lump(Vector3 center, Vector3 radii, Paint paint, unsigned seed, float roughness = 0.2f, bool fine = false);

    /// Seen from the side on which the corners go clockwise. A quad's texture runs from (0, 0) at `a` over (0, 1) at
    /// `b` to (1, 1) at `c`.
    void Triangle(Vector3 a, Vector3 b, Vector3 c, Paint paint);
    void Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Paint paint);
    /// A flat convex shape seen from both sides: leaves, cloth.
    void Sheet(const std::vector<Vector3>& corners, Paint paint);
    /// Another mesh, with its own colours and coarser meshes.
    void Add(const Mesh& mesh);

    // What `parts` adds is moved, turned (Euler angles), scaled or bound. These nest.
    void At(Vector3 position, const Parts& parts);
    void At(Vector3 position, Vector3 angles, const Parts& parts);
    void Scaled(Vector3 scale, const Parts& parts);
    /// Adds the parts as given and once more mirrored in x.
    void MirrorX(const Parts& parts);
    void OnBone(int bone, const Parts& parts);
    /// Keeps the parts at every distance, however small: a lamp, a team's mark.
    void Essential(const Parts& parts);
    /// Varies the brightness of each face by up to that share: stone, foliage.
    void Mottled(float amount, const Parts& parts);

    MeshPtr Build() const;

private:
    static constexpr int LEVELS = 4;

    struct Corner {
        Vector3 position;
        Vector3 normal;
        Vector2 uv;
        Pixel color;
        VertexTraits traits;
    };
    struct Geometry {
        std::vector<Corner> corners;
        std::vector<int> triangles;
    };
    /// One solid, at each level of detail.
    struct Solid {
        std::array<Geometry, LEVELS> levels;
        bool essential = false;
    };
    struct State {
        Matrix4 placement;
        int bone = 0;
        bool essential = false;
        float mottle = 0;
    };
    using Ring = std::vector<Vector3>;

    static void Append(const Geometry& geometry, Mesh& mesh);
    void With(const State& changed, const Parts& parts);
    /// Calls `shape` for each level, with the error in metres that goes unseen there.
    void AddSolid(Paint paint, const std::function<void(float tolerance)>& shape);
    /// One flat face of the solid under way, of any outline.
    void Face(const Ring& corners);
    void Skin(const std::vector<Ring>& rings, bool capped);
    void Prism(const Outline& outline, float from, float to, float bevel, Paint paint,
               Vector3 (*place)(Vector2, float));

    std::vector<Solid> solids;
    State state;
    Geometry* target = nullptr;
    Paint brush{Color{1, 1, 1, 1}};
};

}  // namespace anvil
