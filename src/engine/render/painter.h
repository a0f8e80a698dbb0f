#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/shapes.h"
#include "engine/render/texture.h"

namespace anvil {

struct PaintVertex {
    Vector2 position;
    Vector2 uv;
    Pixel color;
};

/// Collects flat, alpha-blended shapes to lay over the frame, later ones on top. Positions are screen pixels from the
/// bottom left corner, y up. It only records, so it needs no graphics context. A null texture is plain white.
class Painter {
public:
    /// A run of triangles that is drawn with one call.
    struct Batch {
        TexturePtr texture;
        std::optional<Rect> clip;
        int firstVertex = 0;
        int vertexCount = 0;
    };

    void Fill(const Rect& area, Color color, const TexturePtr& texture = {}, const Rect& uv = {0, 0, 1, 1});
    /// The corners go round the quad, in either direction.
    void Quad(const PaintVertex (&corners)[4], const TexturePtr& texture = {});
    /// Three vertices a triangle.
    void Triangles(std::span<const PaintVertex> corners, const TexturePtr& texture = {});

    /// Until the matching PopClip, only what lies inside `area` and inside every enclosing clip shows.
    void PushClip(const Rect& area);
    void PopClip();

    /// Adds everything that `other` has recorded.
    void Append(const Painter& other);
    void Clear();

    const std::vector<PaintVertex>& Vertices() const { return vertices; }
    const std::vector<Batch>& Batches() const { return batches; }

private:
    std::vector<PaintVertex> vertices;
    std::vector<Batch> batches;
    std::vector<Rect> clips;
};

}  // namespace anvil
