/*
 * Works out where particles are and how they look at this moment, and draws them and the debug
 * lines as premultiplied vertices blended over the picture. DrawParticles gathers sprites from the
 * systems in view, sorts them from far to near and expands each into two triangles. Submit then
 * draws the shared vertex list and empties it for the next caller. The texture behind the
 * particles is a row of shapes painted once, when the pass is made.
 */
#include "engine/render/gl/effects_pass.h"

#include <algorithm>

#include "engine/render/debug_lines.h"
#include "engine/scene/time.h"

namespace anvil {
namespace {

// Relies on Ring being the last shape: one added after it would get no cell in the texture.
constexpr int SHAPE_COUNT = static_cast<int>(ParticleShape::Ring) + 1;
constexpr int SHAPE_RESOLUTION = 128;
constexpr Vector3 GRAVITY{0, -9.81f, 0};
/// A particle narrower than this share of its distance covers less than a pixel.
constexpr float LEAST_APPARENT_SIZE = 0.0012f;
/// Smoke fades out between these multiples of its width from the eye, so that it neither blinds the player nor has
/// the whole screen blended over and over.
constexpr float NEAR_FADE_START = 1.3f;
// A particle 2 wide shows in full from a distance of 2.6 and is gone at 1.2.
constexpr float NEAR_FADE_END = 0.6f;

// The tint needs no interpolation, as all the vertices of one sprite or line carry the same
// colour.
constexpr const char* VERTEX = R"(
out vec2 texel;
flat out vec4 tint;
void main() {
    gl_Position = worldToClip * vec4(position, 1.0);
    texel = uv;
    tint = color;
})";

constexpr const char* FRAGMENT = R"(
uniform sampler2D mainTexture;
in vec2 texel;
flat in vec4 tint;
void main() { pixel = tint * texture(mainTexture, texel); })";

/// How far the point is toward the rim of a regular polygon: 1 on it.
float InPolygon(Vector2 point, int sides) {
    // Folds the angle into one wedge and measures it from the wedge's middle, so the cosine gives
    // the distance toward the nearest side. Corners lie at radius 1; the middle of a hexagon's
    // side lies at cos 30° = 0.87.
    const float wedge = 2 * PI / static_cast<float>(sides);
    return point.Length() * std::cos(Repeat(std::atan2(point.y, point.x), wedge) - wedge / 2) / std::cos(wedge / 2);
}

/// A shape's brightness and coverage at a point from -1 to 1.
Vector2 ShapeAt(ParticleShape shape, Vector2 point) {
    const float radius = point.Length();
    // Full up to `rim - softness`, none from `rim` outward: a disc with 0.96 and 0.06 is solid up
    // to 0.90.
    const auto inside = [](float value, float rim, float softness) { return Clamp01((rim - value) / softness); };
    switch (shape) {
        case ParticleShape::Puff: {
            // Two overlapping polygons make the lump; a third, smaller one inside the first is its
            // lit part.
            const float cover = Max(inside(InPolygon(point - Vector2(0.12f, 0.1f), 7), 0.8f, 0.16f),
                                    inside(InPolygon(point + Vector2(0.33f, 0.25f), 6), 0.56f, 0.16f));
            return {Lerp(0.84f, 1, inside(InPolygon(point - Vector2(0.24f, 0.26f), 6), 0.6f, 0.1f)), cover};
        }
        case ParticleShape::Glow:
            return {1, Square(inside(radius, 0.97f, 0.9f))};
        case ParticleShape::Star: {
            // Five periods to a turn: 1 at 0°, 72° and so on, 0 halfway between. Squaring it
            // narrows the points, whose rim runs from 0.34 to 0.97.
            const float spike = std::abs(Repeat(std::atan2(point.y, point.x) * 5 / (2 * PI), 1) - 0.5f) * 2;
            return {1, Max(inside(radius, Lerp(0.34f, 0.97f, Square(spike)), 0.2f),
                           0.6f * Square(inside(radius, 0.9f, 0.9f)))};
        }
        case ParticleShape::Chip:
            return {point.x > point.y * 0.4f ? 1 : 0.78f,
                    inside(InPolygon({point.x, point.y * 1.25f}, 5), 0.95f, 0.04f)};
        case ParticleShape::Disc:
            return {1, inside(radius, 0.96f, 0.06f)};
        case ParticleShape::Ring:
            // The second factor is 0 up to radius 0.57 and full from 0.92, which leaves a band
            // that is soft on the inside and sharp on the outside.
            return {1, inside(radius, 0.96f, 0.05f) * Square(1 - inside(radius, 0.92f, 0.35f))};
    }
    return {};
}

/// The shapes in a row, premultiplied.
Bitmap MakeShapes() {
    Bitmap bitmap(SHAPE_COUNT * SHAPE_RESOLUTION, SHAPE_RESOLUTION);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // Samples pixel centres: a cell's columns run from -0.992 to 0.992. The rims above all
            // stay below 1, so neighbours in the row keep a clear margin.
            const Vector2 point =
                Vector2(x % SHAPE_RESOLUTION + 0.5f, y + 0.5f) * (2.0f / SHAPE_RESOLUTION) - Vector2::ONE;
            const auto [brightness, cover] = ShapeAt(static_cast<ParticleShape>(x / SHAPE_RESOLUTION), point);
            bitmap.At(x, y) = Pixel::From(Color::WHITE.Shaded(brightness) * cover);
        }
    }
    return bitmap;
}

// For an attached emitter this is still relative to its object.
struct Motion {
    Vector3 position;
    Vector3 velocity;
};

// Solves the motion in closed form from the state at birth, so the path does not depend on the
// frame rate.
Motion MotionAt(const ParticleSystem::Particle& particle, const ParticleEmitter& emitter, float age) {
    constexpr float NO_DRAG = 0.01f;
    const Vector3 pull = GRAVITY * emitter.gravity;
    // The formula below divides by the drag, so next to none of it is treated as free fall.
    if (emitter.drag < NO_DRAG) {
        return {particle.origin + particle.velocity * age + pull * (age * age / 2), particle.velocity + pull * age};
    }
    // Drag balances the pull at the terminal velocity, and whatever exceeds that decays. With a
    // drag of 2, after half a second exp(-1) = 37% of the excess is left.
    const Vector3 terminal = pull / emitter.drag;
    const Vector3 excess = particle.velocity - terminal;
    const float left = std::exp(-emitter.drag * age);
    return {particle.origin + terminal * age + excess * ((1 - left) / emitter.drag), terminal + excess * left};
}

}  // namespace

EffectsPass::EffectsPass()
    : program(VERTEX, FRAGMENT),
      shapes(MakeShapes()),
      buffer(sizeof(Vertex), {{POSITION, 3, GL_FLOAT, offsetof(Vertex, position)},
                              {UV, 2, GL_FLOAT, offsetof(Vertex, uv)},
                              {COLOR, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)}}) {}

void EffectsPass::AddSprites(ParticleSystem& system, const View& view, const Lighting& lighting) {
    const Color daylight = lighting.Daylight();
    for (const ParticleSystem::Particle& particle : system.Advance()) {
        const ParticleEmitter& emitter = system.emitters[particle.emitter];
        // A birth ahead of the clock counts as age 0, so that nothing moves backward.
        const float age = Max(Time::Now() - particle.birth, 0);
        const float spent = age / particle.lifetime;
        auto [center, velocity] = MotionAt(particle, emitter, age);
        // Position and velocity turn with the object, and with them the pull of gravity, which
        // here acts along the object's own down.
        if (emitter.attached) {
            center = system.Object().Position() + system.Object().TransformDirection(center);
            velocity = system.Object().TransformDirection(velocity);
        }
        // Grows fast at first, then slower: with a growth of 3, the size at half the lifetime is 1
        // + 2 * 0.75 = 2.5 times the first.
        const float size = particle.size * LerpUnclamped(1, emitter.growth, spent * (2 - spent));
        const Vector3 streak = velocity * emitter.stretch;
        const Bounds bounds = Bounds::Around(center, Vector3::ONE * (size + streak.Length()));
        if (!view.frustum.Touches(bounds) || size < view.ApparentDistance(bounds) * LEAST_APPARENT_SIZE) continue;

        const float distance = Distance(center, view.position);
        const float clear = std::exp(-Square(distance * lighting.FogDensity()));
        Color color = Lerp(emitter.startColor, emitter.endColor, spent);
        // Without alpha the blending only adds. Fog dims such light instead of tinting it, as the
        // fog's own colour is already in the picture behind.
        if (emitter.additive) {
            color = color.Shaded(color.a * clear).WithAlpha(0);
        } else {
            const float alpha = color.a * InverseLerp(NEAR_FADE_END * size, NEAR_FADE_START * size, distance);
            if (alpha <= 0) continue;
            const Color light = emitter.glowing ? Color::WHITE : daylight;
            // The fog is mixed in at full alpha, and the multiplication comes last, so that all
            // four channels are premultiplied alike.
            color = Lerp(lighting.settings.fogColor, color.Shaded(particle.shade) * light, clear).WithAlpha(1) * alpha;
        }

        const float angle = (particle.angle + particle.spin * age) * DEG_TO_RAD;
        // Half the width and half the height of a square that faces along the view, turned by the
        // particle's angle.
        Vector3 across = view.rotation * Vector3(std::cos(angle), std::sin(angle), 0) * (size / 2);
        Vector3 up = Cross(view.Forward(), across);
        // A streak replaces that square by a quad along the motion, turned toward the eye. Seen
        // from the side, size 1 and streak 3 give a quad 1 wide and 4 long. Without a streak, or
        // with one straight along the line of sight, there is no side and the square stays.
        if (const Vector3 side = Cross(streak, center - view.position).Normalized(); side != Vector3::ZERO) {
            across = side * (size / 2);
            up = (streak + Cross(center - view.position, side).Normalized() * size) / 2;
        }
        sprites.push_back({center, across, up, distance, emitter.shape, Pixel::From(color)});
    }
}

void EffectsPass::DrawParticles(const View& view, const Lighting& lighting) {
    sprites.clear();
    RosterEntry<ParticleSystem>::ForEachShown([&](ParticleSystem& system) {
        if (view.Shows(system.Object())) AddSprites(system, view, lighting);
    });
    // Sorted across all systems, as overlapping smoke blends correctly only from back to front.
    std::sort(sprites.begin(), sprites.end(), [](const Sprite& a, const Sprite& b) { return a.distance > b.distance; });
    constexpr Vector2 CORNERS[] = {{0, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 1}, {1, 0}};
    for (const Sprite& sprite : sprites) {
        for (const auto [u, v] : CORNERS) {
            // The corners go from 0..1 to -1..1, since `across` and `up` are half lengths. Shape
            // number 2 takes u from 2 / SHAPE_COUNT to 3 / SHAPE_COUNT.
            vertices.push_back({sprite.center + sprite.across * (2 * u - 1) + sprite.up * (2 * v - 1),
                                {(static_cast<float>(sprite.shape) + u) / SHAPE_COUNT, v},
                                sprite.color});
        }
    }
    Submit(GL_TRIANGLES, &shapes);
}

void EffectsPass::DrawDebugLines() {
    for (const DebugLines::Line& line : DebugLines::Lines()) {
        const Pixel color = Pixel::From(line.color.WithAlpha(1) * line.color.a);
        vertices.insert(vertices.end(), {{line.from, {}, color}, {line.to, {}, color}});
    }
    Submit(GL_LINES, nullptr);
}

// With nothing to draw, this leaves the GL state alone; otherwise blending stays on and depth
// writes and culling stay off for whatever comes next.
void EffectsPass::Submit(GLenum mode, Texture* texture) {
    if (vertices.empty()) return;
    program.Use();
    BindTexture(texture);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Sprites are still tested against the depth of solid things, but must not hide each other.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    buffer.Fill(vertices.data(), vertices.size());
    buffer.Draw(mode, 0, static_cast<int>(vertices.size()));
    vertices.clear();
}

}  // namespace anvil
