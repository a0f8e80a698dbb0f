/*
 * Collects solids and turns them into a mesh with coarser versions for greater distances. Callers
 * nest closures in the placement and property functions, which change the shared state for the
 * length of the closure. AddSolid sets the brush and the target and runs its shape once per level;
 * Skin and Face write into that target, so they work only inside such a shape. Add copies a ready
 * mesh instead. Build drops small solids from the far levels and links the levels into a chain.
 */
#include "content/kit/mesh_builder.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "engine/math/random.h"

namespace anvil {
namespace {

struct Level {
    /// Metres from which it is drawn.
    float distance;
    /// How far a surface may move unseen, in metres.
    float tolerance;
    /// Smaller solids are left out, unless they make up `keptShare` of the model's size.
    float leastSolid;
    float keptShare;
};

constexpr Level LEVEL_TABLE[] = {
    {0, 0, 0, 0}, {20, 0.05f, 0.09f, 0.07f}, {55, 0.14f, 0.24f, 0.11f}, {160, 0.5f, 0.8f, 0.15f}};
/// A level that does not save at least this much is not worth its memory.
constexpr float MOST_TRIANGLES_KEPT = 0.9f;

std::uint8_t ToByte(float share) {
    return static_cast<std::uint8_t>(std::lround(Clamp01(share) * 255));
}

// The triple product of the axes is negative when an odd number of them is flipped: a scale of -1,
// 1, 1 gives -1.
bool IsMirrored(const Matrix4& matrix) {
    return Dot(Cross(matrix.Column(0), matrix.Column(1)), matrix.Column(2)) < 0;
}

/// Along the normal, twice as long as the area is large.
Vector3 AreaVector(const std::vector<Vector3>& ring) {
    // Triangles fanned out from the first corner are summed with their sign, so the excess cancels
    // where the outline has a dent. A unit square gives length 2; fewer than three corners give
    // zero.
    Vector3 sum;
    for (std::size_t index = 2; index < ring.size(); ++index)
        sum += Cross(ring[index - 1] - ring[0], ring[index] - ring[0]);
    return sum;
}

/// Cuts a flat outline into triangles by clipping ears.
std::vector<int> Triangulate(const std::vector<Vector3>& ring, Vector3 normal) {
    std::vector<int> left(ring.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<int> triangles;
    const auto turn = [&](int a, int b, int c) { return Dot(Cross(ring[b] - ring[a], ring[c] - ring[a]), normal); };
    for (std::size_t at = 1, tried = 0; left.size() >= 3; at %= left.size()) {
        const int a = left[(at + left.size() - 1) % left.size()];
        const int b = left[at];
        const int c = left[(at + 1) % left.size()];
        // An ear turns the way of the normal and has no other remaining corner in it or on its
        // edge. A straight corner has a turn of 0 and waits until its neighbours are cut.
        const bool ear = turn(a, b, c) > 0 && std::none_of(left.begin(), left.end(), [&](int other) {
                             return other != a && other != b && other != c && turn(a, b, other) >= 0 &&
                                    turn(b, c, other) >= 0 && turn(c, a, other) >= 0;
                         });
        // An outline that crosses itself has no ear left at some point; any corner will do then.
        if (ear || ++tried > left.size()) {
            triangles.insert(triangles.end(), {a, b, c});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
            tried = 0;
        } else {
            ++at;
        }
    }
    return triangles;
}

/// The side of a square as large as the box's largest face.
float ApparentSize(const Bounds& box) {
    const Vector3 size = box.Size();
    return std::sqrt(Max(size.x * size.y, Max(size.y * size.z, size.z * size.x)));
}

}  // namespace

Paint TeamPaint(float brightness) {
    return Tinted(Color::WHITE.Shaded(brightness), 1);
}

Paint Tinted(Color base, float amount) {
    Paint paint(base);
    paint.tint = amount;
    return paint;
}

Paint Glowing(Color color, float amount) {
    Paint paint(color);
    paint.glow = amount;
    return paint;
}

Paint Glossy(Color color, float amount) {
    Paint paint(color);
    paint.gloss = amount;
    return paint;
}

void MeshBuilder::With(const State& changed, const Parts& parts) {
    const State outer = std::exchange(state, changed);
    parts();
    state = outer;
}

void MeshBuilder::At(Vector3 position, const Parts& parts) {
    At(position, Vector3::ZERO, parts);
}

void MeshBuilder::At(Vector3 position, Vector3 angles, const Parts& parts) {
    State inner = state;
    // The new transform goes on the right, so it acts within the outer one: a position of 1, 0, 0
    // inside a scale of 2 lands at 2, 0, 0.
    inner.placement = state.placement * Matrix4::Compose(position, Quaternion::Euler(angles));
    With(inner, parts);
}

void MeshBuilder::Scaled(Vector3 scale, const Parts& parts) {
    State inner = state;
    inner.placement = state.placement * Matrix4::Compose({}, {}, scale);
    With(inner, parts);
}

// The closure runs twice, plain and then mirrored, so it adds two sets of solids and any side
// effect in it happens twice.
void MeshBuilder::MirrorX(const Parts& parts) {
    parts();
    Scaled({-1, 1, 1}, parts);
}

void MeshBuilder::OnBone(int bone, const Parts& parts) {
    State inner = state;
    inner.bone = bone;
    With(inner, parts);
}

void MeshBuilder::Essential(const Parts& parts) {
    State inner = state;
    inner.essential = true;
    With(inner, parts);
}

void MeshBuilder::Mottled(float amount, const Parts& parts) {
    State inner = state;
    inner.mottle = amount;
    With(inner, parts);
}

// The shape is called once per level with the deviation allowed there. It must not call AddSolid
// itself, which would replace the brush and leave target null.
void MeshBuilder::AddSolid(Paint paint, const std::function<void(float)>& shape) {
    Solid& solid = solids.emplace_back();
    solid.essential = state.essential;
    brush = paint;
    const Matrix4& placement = state.placement;
    const float scale =
        Max(placement.Column(0).Length(), Max(placement.Column(1).Length(), placement.Column(2).Length()));
    for (int level = 0; level < LEVELS; ++level) {
        target = &solid.levels[level];
        // The tolerance is in metres after placement, so it is divided by the largest stretch:
        // with a scale of 2, level 1 passes 0.05 / 2 = 0.025.
        shape(LEVEL_TABLE[level].tolerance / scale);
    }
    target = nullptr;
}

void MeshBuilder::Face(const Ring& corners) {
    constexpr Vector2 QUAD_UVS[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    Ring ring;
    for (const Vector3 corner : corners) {
        const Vector3 placed = state.placement.TransformPoint(corner);
        // Corners that coincide with their neighbour are merged, so a quad pinched at the tip of a
        // cone becomes a triangle.
        if (ring.empty() || Distance(placed, ring.back()) > VECTOR_EPSILON) ring.push_back(placed);
    }
    if (ring.size() > 1 && Distance(ring.front(), ring.back()) <= VECTOR_EPSILON) ring.pop_back();
    const Vector3 area = AreaVector(ring);
    if (area.LengthSquared() < 1e-18f) return;

    const Vector3 normal = area / area.Length();
    const bool mirrored = IsMirrored(state.placement);
    RandomStream mottling(solids.size() * 7919 + target->corners.size());
    const Pixel color = Pixel::From(brush.color.Shaded(1 + state.mottle * mottling.Range(-1, 1)));
    const VertexTraits traits{static_cast<std::uint8_t>(state.bone), ToByte(brush.tint), ToByte(brush.glow),
                              ToByte(brush.gloss)};
    const int base = static_cast<int>(target->corners.size());
    for (std::size_t index = 0; index < ring.size(); ++index) {
        target->corners.push_back({ring[index], mirrored ? -normal : normal, QUAD_UVS[index % 4], color, traits});
    }
    std::vector<int> triangles = Triangulate(ring, normal);
    // Mirroring turns the outline round, so the normal is negated above and the list reversed
    // here: 0, 1, 2 becomes 2, 1, 0. Triangulate still needs the normal that matches the ring.
    if (mirrored) std::reverse(triangles.begin(), triangles.end());
    for (const int index : triangles) target->triangles.push_back(base + index);
}

// Each ring needs at least as many corners as the one before it, or upper.at throws. Three rings
// of 8 give 16 side faces, and 18 with caps.
void MeshBuilder::Skin(const std::vector<Ring>& rings, bool capped) {
    if (rings.size() < 2) return;
    std::vector<Ring> faces;
    for (std::size_t level = 1; level < rings.size(); ++level) {
        const Ring& lower = rings[level - 1];
        const Ring& upper = rings[level];
        for (std::size_t side = 0; side < lower.size(); ++side) {
            const std::size_t next = (side + 1) % lower.size();
            faces.push_back({lower[side], upper.at(side), upper.at(next), lower[next]});
        }
    }
    if (capped) {
        faces.push_back(rings.front());
        faces.emplace_back(rings.back().rbegin(), rings.back().rend());
    }
    // The sign of the volume tells whether the rings went round the way that makes the faces look outward.
    float volume = 0;
    // Each term is six times the signed volume of a pyramid over the face, with its tip at the
    // first corner; only the sign of the sum is used.
    for (const Ring& face : faces) volume += Dot(face[0] - rings[0][0], AreaVector(face));
    for (Ring& face : faces) {
        if (volume < 0) std::reverse(face.begin(), face.end());
        Face(face);
    }
}

void MeshBuilder::Add(const Mesh& mesh) {
    Solid& solid = solids.emplace_back();
    solid.essential = state.essential;
    const Matrix4 inverse = state.placement.Inverse();
    for (int level = 0; level < LEVELS; ++level) {
        const Mesh& source = mesh.AtDistance(LEVEL_TABLE[level].distance);
        Geometry& geometry = solid.levels[level];
        for (std::size_t index = 0; index < source.vertices.size(); ++index) {
            const Vector3 normal = source.normals.empty() ? Vector3::UP : source.normals[index];
            // Normals go through the transposed inverse, which keeps them perpendicular to the
            // surface under uneven scaling. It also turns them correctly in a mirrored placement,
            // so they are not negated as in Face.
            const Vector3 turned(Dot(inverse.Column(0), normal), Dot(inverse.Column(1), normal),
                                 Dot(inverse.Column(2), normal));
            VertexTraits traits = source.traits.empty() ? VertexTraits() : source.traits[index];
            // Bone 0 counts as no choice, so the mesh then keeps its own bones.
            if (state.bone != 0) traits.bone = static_cast<std::uint8_t>(state.bone);
            geometry.corners.push_back({state.placement.TransformPoint(source.vertices[index]), turned.Normalized(),
                                        source.uvs.empty() ? Vector2() : source.uvs[index],
                                        source.colors.empty() ? Pixel::From(Color::WHITE) : source.colors[index],
                                        traits});
        }
        geometry.triangles = source.triangles;
        if (IsMirrored(state.placement)) std::reverse(geometry.triangles.begin(), geometry.triangles.end());
    }
}

MeshPtr MeshBuilder::Build() const {
    Bounds whole;
    std::vector<float> sizes;
    for (const Solid& solid : solids) {
        Bounds bounds;
        for (const Corner& corner : solid.levels[0].corners) bounds.Include(corner.position);
        whole.Include(bounds);
        sizes.push_back(bounds.IsEmpty() ? 0 : ApparentSize(bounds));
    }

    MeshPtr finest;
    Mesh* previous = nullptr;
    for (int level = 0; level < LEVELS; ++level) {
        const Level& rule = LEVEL_TABLE[level];
        // The smaller bound wins, which keeps small models from vanishing: at level 3 a model of
        // size 2 drops solids under Min(0.8, 0.3) = 0.3, not 0.8.
        const float leastSize = whole.IsEmpty() ? 0 : Min(rule.leastSolid, rule.keptShare * ApparentSize(whole));
        const auto mesh = std::make_shared<Mesh>();
        for (std::size_t index = 0; index < solids.size(); ++index) {
            if (solids[index].essential || sizes[index] >= leastSize) Append(solids[index].levels[level], *mesh);
        }
        mesh->bounds = whole;
        if (!previous) {
            finest = mesh;
        } else if (mesh->triangles.empty() || mesh->TriangleCount() > MOST_TRIANGLES_KEPT * previous->TriangleCount()) {
            // previous stays put, so the next level is compared with, and linked to, the last one
            // kept. After 1000 triangles, a level with 950 is skipped.
            continue;
        } else {
            previous->coarser = mesh;
            // If level 1 was skipped and level 2 kept, the finest mesh lasts until 55 metres.
            previous->coarserBeyond = rule.distance;
        }
        previous = mesh.get();
    }
    return finest;
}

void MeshBuilder::Append(const Geometry& geometry, Mesh& mesh) {
    // Indices count within the solid; after 24 vertices, index 3 becomes 27.
    const int base = static_cast<int>(mesh.vertices.size());
    for (const Corner& corner : geometry.corners) {
        mesh.vertices.push_back(corner.position);
        mesh.normals.push_back(corner.normal);
        mesh.uvs.push_back(corner.uv);
        mesh.colors.push_back(corner.color);
        mesh.traits.push_back(corner.traits);
    }
    for (const int index : geometry.triangles) mesh.triangles.push_back(base + index);
}

}  // namespace anvil
