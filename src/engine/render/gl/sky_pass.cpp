/*
 * Draws the sky in layers that cover one another: a full-screen gradient, additive stars and
 * opaque faceted clouds. The star and cloud meshes are built once from fixed seeds, as directions
 * from the eye, so moving the camera does not shift them. Nothing here writes depth: the stars and
 * clouds lie just before the far plane, and the clouds rely on the order of their triangles. The
 * vertex shaders decide through uniforms how bright the stars are and which clouds appear, so the
 * meshes stay as they are while the sky changes.
 */
#include "engine/render/gl/sky_pass.h"

#include <algorithm>

#include "engine/math/random.h"
#include "engine/scene/time.h"

namespace anvil {
namespace {

constexpr int STAR_COUNT = 900;
constexpr int CLOUD_COUNT = 26;
constexpr float CLOUD_DEGREES_PER_SECOND = 0.12f;

// The place on the screen weighs the first two axes, and the third points ahead. The sum is linear
// across the screen, so it can be interpolated as it stands; the fragment shader normalises it.
constexpr const char* GRADIENT_VERTEX = R"(
uniform vec4 axes[3];
out vec3 sight;
void main() {
    gl_Position = vec4(position.xy, 1.0, 1.0);
    sight = axes[0].xyz * position.x + axes[1].xyz * position.y + axes[2].xyz;
})";

constexpr const char* GRADIENT_FRAGMENT = R"(
uniform vec4 disc;  // w: strength of the halo
in vec3 sight;
void main() {
    vec3 direction = normalize(sight);
    float away = 1.0 - dot(direction, toSun.xyz);
    float halo = 0.4 / (1.0 + 14.0 * away) + 0.6 / (1.0 + 420.0 * away);
    // At the horizon only the fog's colour is left, so that far land melts into it.
    vec3 sky = mix(SkyGradient(direction.y), disc.rgb, halo * disc.w * clamp(direction.y * 8.0, 0.0, 1.0));
    pixel = vec4(mix(sky, disc.rgb * 1.15, clamp((0.00062 - away) * 14000.0, 0.0, 1.0) * step(0.001, disc.w)), 1.0);
})";

// A w of 0 leaves the camera's position out. uv.x holds the star's number, which shifts the phase
// of a flicker between 0.7 and 1; the three corners share it, so a star changes as a whole. Stars
// are gone within about 3.6 degrees of `toSun` and back at full strength from 14.
constexpr const char* STAR_VERTEX = R"(
uniform float share;
out vec4 shown;
void main() {
    gl_Position = (worldToClip * vec4(position, 0.0)).xyww;
    gl_Position.z *= 0.999999;
    float twinkle = 0.85 + 0.15 * sin(eye.w * 3.0 + uv.x);
    float besideTheMoon = smoothstep(0.002, 0.03, 1.0 - dot(position, toSun.xyz));
    shown = vec4(color.rgb, color.a * share * twinkle * besideTheMoon * smoothstep(0.03, 0.3, position.y));
})";

// A corner whose rank in uv.x is above `share` goes to a point outside the clip volume. The
// corners of a cloud have one rank, so it vanishes whole and leaves no stretched triangles. Near
// the horizon a cloud keeps 25 percent of its own colour and higher up 95, which fades it without
// blending.
constexpr const char* CLOUD_VERTEX = R"(
uniform float share;
uniform vec4 daylight;
out vec4 shown;
void main() {
    vec3 direction = normalize(vec4(position, 0.0) * Placement());
    vec3 n = vec4(normal, 0.0) * Placement();
    gl_Position = (worldToClip * vec4(direction, 0.0)).xyww;
    gl_Position.z *= 0.999999;
    if (uv.x > share) gl_Position = vec4(2.0, 2.0, 2.0, 1.0);
    vec3 sky = SkyGradient(direction.y);
    vec3 shade = mix(sky, daylight.rgb * vec3(0.84, 0.86, 0.93), 0.72);
    float light = clamp(0.55 + 0.3 * dot(n, toSun.xyz) + 0.35 * n.y + 0.2 * dot(direction, toSun.xyz), 0.0, 1.0);
    shown = vec4(mix(sky, mix(shade, daylight.rgb, light), 0.25 + 0.7 * smoothstep(0.02, 0.25, direction.y)), 1.0);
})";

constexpr const char* PLAIN_FRAGMENT = "in vec4 shown; void main() { pixel = shown; }";

// The index is taken before the vertex is added, so it is the new vertex's own. Triangles share no
// corners, which lets a face have one flat normal.
void AddCorner(Mesh& mesh, Vector3 position, Vector3 normal, Color color, float rank) {
    mesh.triangles.push_back(static_cast<int>(mesh.vertices.size()));
    mesh.vertices.push_back(position);
    mesh.normals.push_back(normal);
    mesh.colors.push_back(Pixel::From(color));
    mesh.uvs.emplace_back(rank, 0);
}

Mesh MakeStars() {
    Mesh mesh;
    // A fixed seed repeats the same stars; adding or reordering the draws below changes the whole
    // sky.
    RandomStream chance(11);
    for (int star = 0; star < STAR_COUNT; ++star) {
        Vector3 direction = chance.OnUnitSphere();
        // Stars below the horizon are mirrored above it, so none of the count is lost.
        direction.y = std::abs(direction.y);
        // The cube makes bright stars rare: a draw of 0.5 gives 0.125, hence a size of about
        // 0.0021 and an alpha of 0.39.
        const float brightness = std::pow(chance.Value(), 3.0f);
        const Color color = Lerp(Color(0.75f, 0.85f, 1), Color(1, 0.93f, 0.8f), chance.Value());
        const Quaternion facing = Quaternion::Look(direction);
        for (const Vector3 corner : {Vector3(0, 1, 0), Vector3(0.87f, -0.5f, 0), Vector3(-0.87f, -0.5f, 0)}) {
            AddCorner(mesh, direction + facing * corner * Lerp(0.0019f, 0.0032f, brightness), {},
                      color.WithAlpha(Lerp(0.3f, 1, brightness)), static_cast<float>(star));
        }
    }
    return mesh;
}

struct CloudFace {
    Vector3 corners[3];
    float rank;
};

/// A faceted dome on a flat base.
void AddBillow(std::vector<CloudFace>& faces, Vector3 base, Vector3 radii, float rank, RandomStream& chance) {
    constexpr int SIDES = 7;
    constexpr Vector2 PROFILE[] = {{0.72f, 0}, {1, 0.3f}, {0.68f, 0.8f}};
    Vector3 rings[3][SIDES];
    const float turn = chance.Range(0, 2 * PI);
    for (int ring = 0; ring < 3; ++ring) {
        for (int side = 0; side < SIDES; ++side) {
            // A ring is turned half a side further than the one below it, so the triangles between
            // them are staggered.
            const float angle = turn + (side + 0.5f * ring) * 2 * PI / SIDES;
            const float swell = chance.Range(0.88f, 1.12f);
            // The lowest ring has height 0, which the swell cannot change, so the base stays flat.
            const Vector3 point(std::sin(angle) * PROFILE[ring].x, PROFILE[ring].y, std::cos(angle) * PROFILE[ring].x);
            rings[ring][side] = base + Scale(point * swell, radii);
        }
    }
    for (int side = 0; side < SIDES; ++side) {
        const int next = (side + 1) % SIDES;
        // The corners run so that the cross product of the edges points out of the dome.
        // MakeClouds finds the hidden faces by it.
        faces.push_back({{base, rings[0][next], rings[0][side]}, rank});
        for (int ring = 0; ring < 2; ++ring) {
            faces.push_back({{rings[ring][side], rings[ring][next], rings[ring + 1][side]}, rank});
            faces.push_back({{rings[ring][next], rings[ring + 1][next], rings[ring + 1][side]}, rank});
        }
        faces.push_back({{rings[2][side], rings[2][next], base + Vector3::UP * (radii.y * 1.05f)}, rank});
    }
}

/// Clouds are always seen from the same point, so their hidden sides are dropped and the rest sorted once.
Mesh MakeClouds() {
    RandomStream chance(5);
    std::vector<CloudFace> faces;
    for (int cloud = 0; cloud < CLOUD_COUNT; ++cloud) {
        constexpr float GOLDEN_ANGLE = 137.5f;
        const float rank = chance.Range(0.01f, 1);
        const Quaternion bearing = Quaternion::Euler(0, cloud * GOLDEN_ANGLE + chance.Range(-12, 12), 0);
        // The height stays 1 while the range grows from 1.3 to about 9.6, so the clouds stand from
        // some 38 degrees above the horizon down to 6.
        const float range = 1.3f * std::pow(8.0f, static_cast<float>(cloud) / CLOUD_COUNT);
        const float size = chance.Range(0.1f, 0.17f) * std::pow(range, 0.65f);
        const int billows = chance.RangeInt(3, 6);
        for (int billow = 0; billow < billows; ++billow) {
            // Three billows give -1, 0 and 1; the outer radii are divided by 1.3, so a cloud is
            // thickest in the middle.
            const float along = billow - (billows - 1) / 2.0f;
            const float radius = size * chance.Range(0.8f, 1.15f) / (1 + 0.3f * along * along);
            const Vector3 base(along * size * 0.85f, 1, range + size * chance.Range(-0.4f, 0.4f));
            AddBillow(faces, bearing * base, Vector3(1.15f, 0.95f, 1.15f) * radius, rank, chance);
        }
    }
    const auto middle = [](const CloudFace& face) { return face.corners[0] + face.corners[1] + face.corners[2]; };
    // Farthest first, since later triangles simply cover earlier ones. The drift turns the clouds
    // about the vertical axis through the eye, which keeps their distances and so this order.
    std::sort(faces.begin(), faces.end(), [&](const CloudFace& a, const CloudFace& b) {
        return middle(a).LengthSquared() > middle(b).LengthSquared();
    });
    Mesh mesh;
    for (const CloudFace& face : faces) {
        const Vector3 normal = Cross(face.corners[1] - face.corners[0], face.corners[2] - face.corners[0]).Normalized();
        // The eye is at the origin, so a product of 0 or more means the face is turned away from
        // it.
        if (Dot(normal, face.corners[0]) >= 0) continue;
        for (const Vector3 corner : face.corners) AddCorner(mesh, corner, normal, Color::WHITE, face.rank);
    }
    return mesh;
}

}  // namespace

SkyPass::SkyPass()
    : gradient(GRADIENT_VERTEX, GRADIENT_FRAGMENT),
      starlight(STAR_VERTEX, PLAIN_FRAGMENT),
      cloudlight(CLOUD_VERTEX, PLAIN_FRAGMENT),
      stars(MakeStars()),
      clouds(MakeClouds()) {}

// Returns with depth writes and face culling still off.
void SkyPass::Draw(const View& view, const Lighting& lighting) {
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    SetBlend(Blend::Opaque);

    gradient.Use();
    // Without perspective the lines of sight are parallel: a spread of 0 gives the whole picture
    // the forward direction, and so one colour.
    const float spread = view.orthographic ? 0 : view.halfHeight;
    const ViewUniforms::Vector4 axes[] = {{view.rotation * Vector3::RIGHT * (spread * view.aspect)},
                                          {view.rotation * Vector3::UP * spread},
                                          {view.Forward()}};
    glUniform4fv(gradient.Uniform("axes"), 3, &axes[0].xyz.x);
    const Color sun = lighting.sunColor;
    const float strength = Max(sun.r, Max(sun.g, sun.b));
    // The test avoids a division by zero when the sun is black. The strength sent in disc.w is
    // then 0, and the shader shows neither disc nor halo.
    const Color disc = strength > 0 ? Lerp(sun.Shaded(1 / strength), Color::WHITE, 0.45f) : Color::BLACK;
    SetUniform(gradient.Uniform("disc"), disc.WithAlpha(Min(strength * 1.4f, 1) * (1 - 0.5f * lighting.sky.stars)));
    DrawMesh(ScreenTriangle());
    if (view.orthographic) return;

    if (lighting.sky.stars > 0) {
        starlight.Use();
        glUniform1f(starlight.Uniform("share"), lighting.sky.stars);
        SetBlend(Blend::Additive);
        DrawMesh(stars);
        SetBlend(Blend::Opaque);
    }
    cloudlight.Use();
    const float drift = Time::Now() * CLOUD_DEGREES_PER_SECOND * DEG_TO_RAD;
    // Three rows of four: a rotation about the vertical axis with no offset. At 0.12 degrees per
    // second a full turn takes 3000 seconds.
    const float turn[] = {std::cos(drift), 0, std::sin(drift), 0, 0, 1, 0, 0, -std::sin(drift), 0, std::cos(drift), 0};
    glUniform4fv(cloudlight.Uniform("bones"), 3, turn);
    glUniform1f(cloudlight.Uniform("share"), lighting.sky.clouds);
    SetUniform(cloudlight.Uniform("daylight"),
               Lerp(lighting.Daylight(), lighting.settings.fogColor, 0.7f * lighting.sky.stars));
    DrawMesh(clouds);
}

}  // namespace anvil
