/*
 * Keeps depth as seen from the sun in an atlas of two squares: on the left a detailed one around
 * the view, on the right a coarse one of the whole level. Scenery is redrawn only when the sun,
 * the scenery, the resolution or the near area changes. On each Update the stored near scenery is
 * copied into the atlas and the moving casters are drawn over it. Both squares share the rotation
 * and depth range that DrawLevel sets, so it must have run before WorldToClip is used.
 */
#include "engine/render/gl/shadow_map.h"

#include <utility>

#include "engine/render/render_settings.h"

namespace anvil {
namespace {

// Also the height of the atlas, so the near square must not be larger.
constexpr int FAR_RESOLUTION = 2048;
/// Metres of depth beyond the scenery, for aircraft and for levels without any.
constexpr float DEPTH_MARGIN = 200;
/// The near square moves in steps of this share of its side, a whole number of texels.
constexpr float NEAR_STEP = 1.0f / 8;
/// The distances whose detail the scenery is drawn with.
constexpr float NEAR_DETAIL = 25;
constexpr float FAR_DETAIL = 110;

// Casters closer to the sun than the depth range are flattened onto its near end instead of being
// clipped, and so still cast a shadow.
constexpr const char* VERTEX = R"(
uniform mat4 worldToSun;
void main() {
    gl_Position = worldToSun * vec4(vec4(position, 1.0) * Placement(), 1.0);
    gl_Position.z = max(gl_Position.z, -0.9999);
})";
constexpr const char* FRAGMENT = "void main() {}";

// With comparison on, linear filtering blends the results of neighbouring depth tests, which
// softens the shadow's edge in one read.
GpuTexture MakeDepthTarget(int width, int height) {
    GpuTexture target{GlName(GlName::Kind::Texture), GlName(GlName::Kind::Framebuffer)};
    glBindTexture(GL_TEXTURE_2D, target.texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, width, height);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, target.texture, 0);
    return target;
}

}  // namespace

ShadowMap::ShadowMap() : rigid(VERTEX, FRAGMENT), skinned(VERTEX, FRAGMENT, "#define SKINNED\n") {}

void ShadowMap::Update(const View& view, Vector3 toSun) {
    const QualityPreset& quality = QualitySettings::Preset();
    const StaticCasters scenery = StaticCasters::Survey();
    const bool resized = std::exchange(nearResolution, quality.shadowResolution) != quality.shadowResolution;
    if (resized) {
        atlas = MakeDepthTarget(nearResolution + FAR_RESOLUTION, FAR_RESOLUTION);
        nearScenery = MakeDepthTarget(nearResolution, nearResolution);
    }
    // Only the sides that face away from the sun are drawn, so a lit side can never shadow itself.
    glCullFace(GL_FRONT);
    // The near area is reset as well, so that the comparison further down finds a change and
    // redraws the near scenery.
    if (resized || toSun != sunDirection || scenery.version != sceneryVersion) {
        sunDirection = toSun;
        sceneryVersion = scenery.version;
        DrawLevel(scenery.bounds);
        nearArea = {};
    }

    // With a shadow distance of 100, the square reaches 70 to each side of a point 40 ahead and
    // moves in steps of 17.5. Whole steps keep the texels fixed on the ground, so edges do not
    // crawl, and the stored scenery serves until the next step.
    Area wanted{{}, quality.shadowDistance * 0.7f};
    const float step = 2 * wanted.halfSize * NEAR_STEP;
    const Vector3 ahead = worldToSun.TransformPoint(view.position + view.Forward() * (quality.shadowDistance * 0.4f));
    wanted.center = Vector2(std::round(ahead.x / step), std::round(ahead.y / step)) * step;
    const Frustum volume(WorldToClip(wanted));
    if (std::exchange(nearArea, wanted) != wanted) {
        Surface{nearScenery.framebuffer, nearResolution, nearResolution}.Bind();
        glClear(GL_DEPTH_BUFFER_BIT);
        Draw(CollectStaticCasters(volume, NEAR_DETAIL, toSun), nearArea);
    }
    // The copy overwrites the whole near square, and with it the moving casters of the last
    // update, so no clear is needed.
    Surface{atlas.framebuffer, nearResolution, nearResolution}.Bind();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, nearScenery.framebuffer);
    glBlitFramebuffer(0, 0, nearResolution, nearResolution, 0, 0, nearResolution, nearResolution, GL_DEPTH_BUFFER_BIT,
                      GL_NEAREST);
    Draw(CollectMovingCasters(volume, view, toSun), nearArea);
    glCullFace(GL_BACK);

    // With a near resolution of 1024, the near square takes 1024 / 3072 = 1/3 of the atlas's width
    // and half its height.
    const float nearShare = static_cast<float>(nearResolution) / (nearResolution + FAR_RESOLUTION);
    const float nearHeight = static_cast<float>(nearResolution) / FAR_RESOLUTION;
    // Takes near clip coordinates to the far square. Half sizes of 70 and 700 give 0.05, so with a
    // common centre -1..1 becomes 0.45..0.55 of that square.
    const float zoom = nearArea.halfSize / farArea.halfSize / 2;
    const Vector2 shift = (nearArea.center - farArea.center) / (2 * farArea.halfSize) + Vector2(0.5f, 0.5f);
    lookup = {Matrix4::Compose({0, 0, 0.5f}, {}, {1, 1, 0.5f}) * WorldToClip(nearArea),
              {nearShare / 2, nearHeight / 2, nearShare / 2, nearHeight / 2},
              {zoom * (1 - nearShare), zoom, nearShare + shift.x * (1 - nearShare), shift.y}};
    lookup.farStart = nearShare + 1.0f / FAR_RESOLUTION;
}

void ShadowMap::DrawLevel(const Bounds& bounds) {
    worldToSun = Matrix4::Compose({}, Quaternion::Look(-sunDirection).Inverse());
    // Without scenery this is a point at the origin, which leaves a depth range of 200 either way
    // and a far square of half size 1.
    const Bounds level = (bounds.IsEmpty() ? Bounds::Around({}, {}) : bounds).Transformed(worldToSun);
    nearestDepth = level.min.z - DEPTH_MARGIN;
    farthestDepth = level.max.z + DEPTH_MARGIN;
    // An empty rim, so that whatever lies outside is lit.
    farArea = {{level.Center().x, level.Center().y}, Max(level.Extents().x, level.Extents().y) * 1.01f + 1};

    glBindFramebuffer(GL_FRAMEBUFFER, atlas.framebuffer);
    // A clear ignores the viewport, so the near square is wiped too; Update fills it again
    // afterwards.
    glClear(GL_DEPTH_BUFFER_BIT);
    glViewport(nearResolution, 0, FAR_RESOLUTION, FAR_RESOLUTION);
    Draw(CollectStaticCasters(Frustum(WorldToClip(farArea)), FAR_DETAIL, sunDirection), farArea);
}

// Applied from right to left: turn toward the sun, move the area's centre to the origin, then
// scale to clip space.
Matrix4 ShadowMap::WorldToClip(const Area& area) const {
    return Matrix4::Orthographic(area.halfSize, area.halfSize, nearestDepth, farthestDepth) *
           Matrix4::Compose({-area.center.x, -area.center.y, 0}, {}) * worldToSun;
}

// Draws into whatever framebuffer and viewport are bound. Going through the list once for each
// program avoids switching between items.
void ShadowMap::Draw(const DrawList& casters, const Area& area) {
    for (const Program* program : {&rigid, &skinned}) {
        program->Use();
        glUniformMatrix4fv(program->Uniform("worldToSun"), 1, GL_FALSE, WorldToClip(area).m);
        const GLint bones = program->Uniform("bones");
        for (const DrawItem& item : casters) {
            if (IsSkinned(item) != (program == &skinned)) continue;
            SetPlacement(item, bones);
            (item.material->doubleSided ? glDisable : glEnable)(GL_CULL_FACE);
            DrawMesh(*item.mesh);
        }
    }
}

}  // namespace anvil
