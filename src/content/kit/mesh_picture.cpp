/*
 * Draws a mesh on the processor into a bitmap. MeshPicture turns the vertices into view space,
 * fits them into the picture and gives each triangle one colour from Shaded. Samples then keeps
 * the nearest colour at a finer grid, Average boils each block of samples down to a pixel, and
 * Outlined may lay a line round the result.
 */
#include "content/kit/mesh_picture.h"

#include <algorithm>

#include "engine/render/material.h"

namespace anvil {
namespace {

/// Samples along each side of a pixel.
constexpr int SAMPLES = 3;

// Twice the signed area of the triangle from, to, (x, y); positive to the right of the edge with y
// up. From (0, 0) to (0, 2), the point (1, 0) gives 2.
float Edge(Vector3 from, Vector3 to, float x, float y) {
    return (to.y - from.y) * (x - from.x) - (to.x - from.x) * (y - from.y);
}

/// A studio light from above and to the left of the viewer, with `normal` in view space.
Color Shaded(const Mesh& mesh, int vertex, Vector3 normal, const PictureOptions& options) {
    if (options.silhouette) return *options.silhouette;
    const VertexTraits traits = mesh.traits.empty() ? VertexTraits() : mesh.traits[vertex];
    const Color base = mesh.colors.empty() ? Color::WHITE : mesh.colors[vertex].ToColor();
    // The viewer looks along +z, so a face with normal -z is seen head on and gets a light of
    // about 1.01; one facing up gets 1.255 and one facing down 0.48, before `brightness`.
    const float key = Max(Dot(normal, Vector3(-0.3f, 0.75f, -0.59f)), 0);
    const float light = (0.62f + 0.14f * normal.y + 0.66f * key) * options.brightness;
    const Color dyed = base * Lerp(Color::WHITE, Dye(options.tint), traits.tint / 255.0f);
    // Full glow replaces the light by 1, so lamps ignore both direction and `brightness`.
    return dyed.Shaded(Lerp(light, 1, traits.glow / 255.0f)).WithAlpha(1);
}

struct Samples {
    Bitmap colors;
    // One depth per sample, row by row; they must be set to INFINITE before the first Fill.
    std::vector<float> depths;

    /// The corners are in samples, with z away from the viewer.
    void Fill(Vector3 a, Vector3 b, Vector3 c, Pixel color) {
        const float area = Edge(a, b, c.x, c.y);
        // Drops triangles that face away, and flat ones, which would divide by zero below.
        if (area <= 0) return;
        const Vector3 low = Min(a, Min(b, c));
        const Vector3 high = Max(a, Max(b, c));
        const int lastX = std::min(FloorToInt(high.x), colors.width - 1);
        const int lastY = std::min(FloorToInt(high.y), colors.height - 1);
        for (int y = std::max(FloorToInt(low.y), 0); y <= lastY; ++y) {
            for (int x = std::max(FloorToInt(low.x), 0); x <= lastX; ++x) {
                // Each weight belongs to the corner opposite its edge, and the three add up to
                // `area`.
                const Vector3 weights(Edge(b, c, x + 0.5f, y + 0.5f), Edge(c, a, x + 0.5f, y + 0.5f),
                                      Edge(a, b, x + 0.5f, y + 0.5f));
                if (weights.x < 0 || weights.y < 0 || weights.z < 0) continue;
                const float depth = Dot(weights, {a.z, b.z, c.z}) / area;
                float& nearest = depths[static_cast<std::size_t>(y) * colors.width + x];
                // At equal depth the first triangle drawn stays.
                if (depth >= nearest) continue;
                nearest = depth;
                colors.At(x, y) = color;
            }
        }
    }

    Pixel Average(int pixelX, int pixelY) const {
        Color sum = Color::CLEAR;
        for (int sample = 0; sample < SAMPLES * SAMPLES; ++sample) {
            const Pixel pixel = colors.At(pixelX * SAMPLES + sample % SAMPLES, pixelY * SAMPLES + sample / SAMPLES);
            // Weighting by alpha keeps empty samples from darkening the rim: 3 opaque samples of 9
            // give their own mean colour at alpha 1/3.
            if (pixel.a > 0) sum = sum + pixel.ToColor().Shaded(pixel.a / 255.0f);
        }
        return sum.a > 0 ? Pixel::From(sum.Shaded(1 / sum.a).WithAlpha(sum.a / (SAMPLES * SAMPLES))) : Pixel();
    }
};

Bitmap Outlined(const Bitmap& picture, float width, Color color) {
    // Reads from `picture` and writes to the copy, so the line does not grow from itself.
    Bitmap outlined = picture;
    const int reach = CeilToInt(width);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.At(x, y).a == 255) continue;
            float cover = 0;
            for (int nearY = std::max(y - reach, 0); nearY <= std::min(y + reach, picture.height - 1); ++nearY) {
                for (int nearX = std::max(x - reach, 0); nearX <= std::min(x + reach, picture.width - 1); ++nearX) {
                    const float alpha = picture.At(nearX, nearY).a / 255.0f;
                    if (alpha > cover) {
                        // For width 2 the cover is full up to distance 2 and fades to 0 at 3.
                        cover = Max(cover, alpha * Clamp01(width + 1 - Vector2(nearX - x, nearY - y).Length()));
                    }
                }
            }
            const Color own = picture.At(x, y).ToColor();
            const float alpha = own.a + cover * color.a * (1 - own.a);
            // The picture lies over the line, weighted by its share of the joint alpha.
            if (alpha > 0) outlined.At(x, y) = Pixel::From(Lerp(color, own, own.a / alpha).WithAlpha(alpha));
        }
    }
    return outlined;
}

}  // namespace

Bitmap MeshPicture(const Mesh& mesh, const PictureOptions& options) {
    Bitmap picture(options.width, options.height);
    const Quaternion toView = Quaternion::Euler(options.viewAngles).Inverse();
    std::vector<Vector3> points;
    Bounds bounds;
    for (const Vector3 vertex : mesh.vertices) bounds.Include(points.emplace_back(toView * vertex));
    if (bounds.IsEmpty()) return picture;

    // The floor keeps a model that is flat in one direction from dividing by zero.
    const Vector3 size = Max(bounds.Size(), Vector3::ONE * VECTOR_EPSILON);
    // The tighter side decides: a model of 4 by 1 in 256 by 128 with margin 4 gets min(62, 120) =
    // 62 pixels a metre. The margins must leave some room.
    const float scale =
        Min((options.width - 2 * options.margin) / size.x, (options.height - 2 * options.margin) / size.y);
    const Vector3 middle(options.width / 2.0f, options.height / 2.0f, 0);
    // z is scaled like x and y, so normals taken from these points stay true.
    for (Vector3& point : points) point = ((point - bounds.Center()) * scale + middle) * SAMPLES;

    Samples samples{Bitmap(options.width * SAMPLES, options.height * SAMPLES), {}};
    samples.depths.assign(samples.colors.pixels.size(), INFINITE);
    for (std::size_t first = 0; first + 2 < mesh.triangles.size(); first += 3) {
        const Vector3 a = points[mesh.triangles[first]];
        const Vector3 b = points[mesh.triangles[first + 1]];
        const Vector3 c = points[mesh.triangles[first + 2]];
        const Color color = Shaded(mesh, mesh.triangles[first], Cross(b - a, c - a).Normalized(), options);
        samples.Fill(a, b, c, Pixel::From(color));
    }
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) picture.At(x, y) = samples.Average(x, y);
    }
    // The outline comes after averaging, so its width counts in picture pixels.
    return options.outline > 0 ? Outlined(picture, options.outline, options.outlineColor) : picture;
}

}  // namespace anvil
