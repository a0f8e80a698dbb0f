#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/matrix.h"

namespace anvil {

struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::FORWARD;  ///< Of length 1, or zero.

    Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(direction.Normalized()) {}

    Vector3 PointAt(float distance) const { return origin + direction * distance; }
};

/// A box along the axes. Empty by default, so that it can be grown round points.
struct Bounds {
    Vector3 min{INFINITE, INFINITE, INFINITE};
    Vector3 max{-INFINITE, -INFINITE, -INFINITE};

    static Bounds Around(Vector3 center, Vector3 size) { return {center - size / 2, center + size / 2}; }

    bool IsEmpty() const { return min.x > max.x; }
    Vector3 Center() const { return (min + max) / 2; }
    Vector3 Size() const { return max - min; }
    Vector3 Extents() const { return Size() / 2; }
    Vector3 ClosestPoint(Vector3 point) const { return Max(min, Min(max, point)); }
    bool Contains(Vector3 point) const { return Intersects({point, point}); }
    bool Intersects(const Bounds& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y &&
               min.z <= other.max.z && max.z >= other.min.z;
    }

    void Include(Vector3 point) { Include(Bounds{point, point}); }
    void Include(const Bounds& other) { *this = {Min(min, other.min), Max(max, other.max)}; }
    Bounds Grown(float margin) const { return {min - Vector3::ONE * margin, max + Vector3::ONE * margin}; }
    /// The box that holds this one after the transformation.
    Bounds Transformed(const Matrix4& matrix) const {
        if (IsEmpty()) return {};
        const Vector3 size = Size();
        return Around(matrix.TransformPoint(Center()),
                      Abs(matrix.Column(0)) * size.x + Abs(matrix.Column(1)) * size.y + Abs(matrix.Column(2)) * size.z);
    }
};

/// A rectangle from its corner with the least x and y.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect Between(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return Min() + Size() / 2; }
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool Overlaps(const Rect& other) const {
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

/// Bare triangles, as colliders and navigation read them. The triangle a, b, c faces along `Cross(b - a, c - a)`.
struct TriangleMesh {
    std::vector<Vector3> vertices;
    std::vector<std::uint32_t> indices;  ///< Three for each triangle.
};

}  // namespace anvil
