/*
 * Records shapes as one list of vertices, cut into batches that share a texture and a clip. Fill
 * passes through Quad, and Quad through Triangles, which alone adds vertices and decides where a
 * batch ends.
 */
#include "engine/render/painter.h"

namespace anvil {

void Painter::Fill(const Rect& area, Color color, const TexturePtr& texture, const Rect& uv) {
    const Pixel pixel = Pixel::From(color);
    Quad({{area.Min(), uv.Min(), pixel},
          {{area.x, area.Max().y}, {uv.x, uv.Max().y}, pixel},
          {area.Max(), uv.Max(), pixel},
          {{area.Max().x, area.y}, {uv.Max().x, uv.y}, pixel}},
         texture);
}

void Painter::Quad(const PaintVertex (&corners)[4], const TexturePtr& texture) {
    const PaintVertex halves[] = {corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]};
    Triangles(halves, texture);
}

void Painter::Triangles(std::span<const PaintVertex> corners, const TexturePtr& texture) {
    if (corners.empty()) return;
    const std::optional<Rect> clip = clips.empty() ? std::nullopt : std::optional(clips.back());
    // Only the last batch may grow, because joining an earlier one would change what lies on top:
    // textures A, B, A make three batches.
    if (batches.empty() || batches.back().texture != texture || batches.back().clip != clip) {
        batches.push_back({texture, clip, static_cast<int>(vertices.size()), 0});
    }
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    batches.back().vertexCount += static_cast<int>(corners.size());
}

void Painter::PushClip(const Rect& area) {
    const Rect outer = clips.empty() ? area : clips.back();
    const Vector2 min(Max(area.x, outer.x), Max(area.y, outer.y));
    const Vector2 max(Min(area.Max().x, outer.Max().x), Min(area.Max().y, outer.Max().y));
    // Clips that do not meet give a size of 0, not a negative one. An outer 0 to 100 and an area
    // 80 to 150 leave 80 to 100.
    clips.push_back({min.x, min.y, Max(max.x - min.x, 0), Max(max.y - min.y, 0)});
}

void Painter::PopClip() {
    if (!clips.empty()) clips.pop_back();
}

void Painter::Append(const Painter& other) {
    for (const Batch& batch : other.batches) {
        // Pushing the clip again also narrows it to this painter's own. `other` must be a
        // different painter, as its lists are read while these grow.
        if (batch.clip) PushClip(*batch.clip);
        Triangles(std::span(other.vertices).subspan(batch.firstVertex, batch.vertexCount), batch.texture);
        if (batch.clip) PopClip();
    }
}

void Painter::Clear() {
    vertices.clear();
    batches.clear();
    clips.clear();
}

}  // namespace anvil
