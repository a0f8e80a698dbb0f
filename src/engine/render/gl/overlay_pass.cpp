/*
 * Draws flat things with no depth test: the painter's batches, film grain, a tint, or a copy of a
 * picture. Each method sets up its program and blending through BeginFlat and draws to whichever
 * surface is bound, so none relies on another having run. The depth test and culling stay off
 * afterwards.
 */
#include "engine/render/gl/overlay_pass.h"

#include "engine/scene/time.h"

namespace anvil {
namespace {

// Takes pixels counted from the bottom left: on a surface 800 wide, x = 200 lands at -0.5.
constexpr const char* PAINT_VERTEX = R"(
uniform vec2 surfaceSize;
out vec2 texel;
out vec4 tint;
void main() {
    gl_Position = vec4(position.xy / surfaceSize * 2.0 - 1.0, 0.0, 1.0);
    texel = uv;
    tint = color;
})";

constexpr const char* PAINT_FRAGMENT = R"(
uniform sampler2D mainTexture;
in vec2 texel;
in vec4 tint;
void main() { pixel = tint * texture(mainTexture, texel); })";

constexpr const char* SCREEN_VERTEX = "void main() { gl_Position = vec4(position, 1.0); }";

// Blended so that mid-grey leaves the picture as it is.
constexpr const char* GRAIN_FRAGMENT = R"(
uniform vec2 grain;  // intensity, seed
void main() {
    vec3 cell = fract(vec3(floor(gl_FragCoord.xy / 1.5), grain.y) * vec3(0.1271, 0.3117, 0.0747));
    cell += dot(cell, cell.yzx + 27.3);
    pixel = vec4(vec3(0.5 + (fract((cell.x + cell.y) * cell.z) - 0.5) * grain.x), 0.5);
})";

constexpr const char* TINT_FRAGMENT = R"(
uniform vec4 tint;
void main() { pixel = tint; })";

constexpr const char* COPY_FRAGMENT = R"(
uniform sampler2D mainTexture;
void main() { pixel = texelFetch(mainTexture, ivec2(gl_FragCoord.xy), 0); })";

// The program has to be in use before the callers set uniforms, which go to the current program.
void BeginFlat(const Program& program, Blend blend) {
    program.Use();
    SetBlend(blend);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
}

}  // namespace

OverlayPass::OverlayPass()
    : paint(PAINT_VERTEX, PAINT_FRAGMENT),
      grain(SCREEN_VERTEX, GRAIN_FRAGMENT),
      tint(SCREEN_VERTEX, TINT_FRAGMENT),
      copy(SCREEN_VERTEX, COPY_FRAGMENT),
      buffer(sizeof(PaintVertex), {{POSITION, 2, GL_FLOAT, offsetof(PaintVertex, position)},
                                   {UV, 2, GL_FLOAT, offsetof(PaintVertex, uv)},
                                   {COLOR, 4, GL_UNSIGNED_BYTE, offsetof(PaintVertex, color)}}) {}

void OverlayPass::Draw(const Painter& painter, const Surface& surface) {
    BeginFlat(paint, Blend::Alpha);
    glUniform2f(paint.Uniform("surfaceSize"), static_cast<float>(surface.width), static_cast<float>(surface.height));
    // All batches share one upload and draw their own range of it, in order, so later ones cover
    // earlier ones.
    buffer.Fill(painter.Vertices().data(), painter.Vertices().size());
    for (const Painter::Batch& batch : painter.Batches()) {
        BindTexture(batch.texture.get());
        if (batch.clip) {
            // Rounds the edges and not the size, so that adjoining clips meet without a gap. From
            // 10.4 to 15.7 becomes 10 to 16, 6 pixels wide.
            const int left = RoundToInt(batch.clip->x);
            const int bottom = RoundToInt(batch.clip->y);
            glEnable(GL_SCISSOR_TEST);
            glScissor(left, bottom, RoundToInt(batch.clip->Max().x) - left, RoundToInt(batch.clip->Max().y) - bottom);
        }
        buffer.Draw(GL_TRIANGLES, batch.firstVertex, batch.vertexCount);
        // Otherwise the clip would also cut the next batch, and later clears.
        glDisable(GL_SCISSOR_TEST);
    }
}

void OverlayPass::DrawGrain(float intensity) {
    constexpr int PATTERNS = 61;
    BeginFlat(grain, Blend::Alpha);
    // Replaces the blending set by BeginFlat, so it must follow it. The result is twice source
    // times destination: an intensity of 0.2 gives sources from 0.4 to 0.6, which scale the
    // picture by 0.8 to 1.2.
    glBlendFunc(GL_DST_COLOR, GL_SRC_COLOR);
    glUniform2f(grain.Uniform("grain"), intensity, static_cast<float>(Time::FrameCount() % PATTERNS));
    DrawMesh(ScreenTriangle());
}

void OverlayPass::DrawTint(Color color) {
    BeginFlat(tint, Blend::Alpha);
    SetUniform(tint.Uniform("tint"), color);
    DrawMesh(ScreenTriangle());
}

void OverlayPass::Copy(Texture& picture) {
    BeginFlat(copy, Blend::Opaque);
    BindTexture(&picture);
    DrawMesh(ScreenTriangle());
}

}  // namespace anvil
