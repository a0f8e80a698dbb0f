/*
 * Draws water as one flat sheet that follows the camera; its waves, glints, surf and visible depth
 * are worked out for each pixel in the fragment shader. The constructor builds the sheet and the
 * ripple picture, which serve every water drawn with the pass. A water's first Draw also measures
 * the terrain below it into a depth picture kept in water.cache. As long as that cache stays, a
 * change to the terrain, the water's height or clearDepth does not reach the picture.
 */
#include "engine/render/gl/water_pass.h"

#include "engine/math/random.h"
#include "engine/render/terrain.h"
#include "engine/scene/time.h"

namespace anvil {
namespace {

constexpr int DEPTH_RESOLUTION = 512;
constexpr int RIPPLE_RESOLUTION = 128;
constexpr int SHEET_SQUARES = 8;

// The sheet's corners run from -1 to 1, so sheet.w stretches it to its reach. For a bed with its
// corner at -100 and a size of 200, x = 50 lands at (50 + 100) * 0.005 = 0.75 of the depth
// picture. The ripples are read twice, with different scales, drifts and axis order, so that the
// repeat is hard to notice.
constexpr const char* VERTEX = R"(
uniform vec4 sheet;      // its middle; w: its reach
uniform vec4 bedArea;    // corner in x and z; one over the size
uniform vec4 viewpoint;
out vec3 toEye;
out vec2 onBed;
out vec4 onRipples;
void main() {
    vec3 world = sheet.xyz + position * sheet.w;
    gl_Position = worldToClip * vec4(world, 1.0);
    toEye = viewpoint.xyz - world;
    onBed = (world.xz - bedArea.xy) * bedArea.z;
    onRipples = vec4(world.xz / 23.0 + eye.w * vec2(0.0175, 0.0075), world.zx / 61.0 - eye.w * vec2(0.005, 0.01));
})";

// Two ripple samples centred on 0.5 add up to 1, hence the - 1.0 that makes the slopes signed.
// Surf depends on metres of water: with foam.w at 0 and no ripple, the shore band fades out
// between about 0.12 and 0.17 m, and a fainter line lies round 0.55 m. `clear` stays whole to
// three quarters of the reach and falls to 0 at its end, which hides the sheet's edge in the fog
// colour.
constexpr const char* FRAGMENT = R"(
uniform sampler2D mainTexture;    // the bed's depth
uniform sampler2D secondTexture;  // slope in x and z, height
uniform vec4 shallow;
uniform vec4 deep;
uniform vec4 foam;                // w: how far the surf has run up
uniform vec2 limits;              // one over the distance at which the sea ends; metres of clear depth
in vec3 toEye;
in vec2 onBed;
in vec4 onRipples;
void main() {
    float depth = texture(mainTexture, onBed).r;
    vec3 ripple = texture(secondTexture, onRipples.xy).rgb + texture(secondTexture, onRipples.zw).rgb - 1.0;
    float range = length(toEye);
    vec3 view = toEye / range;
    float rise = abs(view.y) + 0.3 * dot(ripple.xy, view.xz);

    float grazing = 1.0 - clamp(rise, 0.0, 1.0);
    grazing *= grazing;
    grazing *= grazing;
    vec3 body = mix(shallow.rgb, deep.rgb, depth * (2.0 - depth)) * (1.0 + 0.12 * ripple.z);
    vec3 shown = mix(body, SkyGradient(rise + 0.1), 0.06 + 0.6 * grazing * grazing);

    vec3 halfway = view + toSun.xyz;
    vec2 miss = halfway.xz / max(halfway.y, 0.05) - ripple.xy * 0.9;
    float missed = dot(miss, miss);
    shown += sunColor.rgb * (clamp(1.6 - missed * 110.0, 0.0, 0.9) + 0.16 / (1.0 + 9.0 * missed));

    float metres = depth * limits.y + 0.16 * ripple.z;
    float surf = clamp((0.17 + 0.06 * foam.w - metres) * 18.0, 0.0, 0.85) +
                 clamp(0.5 - abs(metres - 0.55 - 0.16 * foam.w) * 8.0, 0.0, 0.3);
    shown = mix(shown, foam.rgb, surf);

    float clear = FogVisibility(range) * clamp(4.0 - 4.0 * range * limits.x, 0.0, 1.0);
    float cover = min(0.42 + 0.9 * depth + 0.4 * grazing + surf, 1.0);
    pixel = vec4(mix(fogColor.rgb, shown, clear), cover);
})";

Mesh MakeSheet() {
    Mesh mesh;
    const TriangleMesh squares =
        HeightGrid({-1, -1}, 2.0f / SHEET_SQUARES, SHEET_SQUARES, [](float, float) { return 0.0f; }).Triangles();
    mesh.vertices = squares.vertices;
    mesh.triangles.assign(squares.indices.begin(), squares.indices.end());
    return mesh;
}

/// Waves with whole numbers of crests across the picture, so that it tiles.
Bitmap MakeRipples() {
    constexpr int WAVES = 22;
    struct Wave {
        Vector2 crests;
        float phase;
    };
    RandomStream chance(3);
    std::vector<Wave> waves;
    for (int wave = 0; wave < WAVES; ++wave) {
        const float angle = chance.Range(0, 2 * PI);
        // The lengths run from 3 to 17.7 crests. Even the shortest cannot round to (0, 0), which
        // the height below would divide by: at 45 degrees it becomes (2, 2).
        const float crests = 3 + 0.7f * static_cast<float>(wave);
        waves.push_back(
            {{std::round(crests * std::cos(angle)), std::round(crests * std::sin(angle))}, chance.Range(0, 2 * PI)});
    }
    Bitmap bitmap(RIPPLE_RESOLUTION, RIPPLE_RESOLUTION);
    for (int y = 0; y < RIPPLE_RESOLUTION; ++y) {
        for (int x = 0; x < RIPPLE_RESOLUTION; ++x) {
            Vector2 slope;
            float height = 0;
            for (const Wave& wave : waves) {
                const float angle = Dot(wave.crests, Vector2(x, y)) * 2 * PI / RIPPLE_RESOLUTION + wave.phase;
                // Dividing the height by the number of crests makes short waves lower but equally
                // steep, so the slope needs only the wave's direction times the cosine.
                slope += wave.crests.Normalized() * std::cos(angle);
                height += std::sin(angle) * 6 / wave.crests.Length();
            }
            bitmap.At(x, y) = Pixel::From({0.5f + slope.x * 0.06f, 0.5f + slope.y * 0.06f, 0.5f + height * 0.06f});
        }
    }
    return bitmap;
}

/// The share of the clear depth in every channel. The rim is deep, and so is all the sea beyond it.
Bitmap MeasureBed(const Water& water, const HeightGrid* bed) {
    // Without a bed the picture is a single white pixel. Both loops are then empty, so `bed` is
    // not touched.
    Bitmap bitmap(bed ? DEPTH_RESOLUTION : 1, bed ? DEPTH_RESOLUTION : 1, Pixel::From(Color::WHITE));
    const float surface = water.Object().Position().y;
    for (int y = 1; y < bitmap.height - 1; ++y) {
        for (int x = 1; x < bitmap.width - 1; ++x) {
            // Samples at pixel centres: on a bed 200 m wide a pixel covers 0.39 m, and x = 1 reads
            // 0.59 m from the corner.
            const Vector2 point = bed->Corner() + Vector2(x + 0.5f, y + 0.5f) * (bed->Size() / DEPTH_RESOLUTION);
            bitmap.At(x, y) =
                Pixel::From(Color::WHITE * ((surface - bed->HeightAt(point.x, point.y)) / water.clearDepth));
        }
    }
    return bitmap;
}

}  // namespace

struct Water::Cache {
    Texture depths;
    Vector3 area;

    Cache(const Water& water, const HeightGrid* bed) : depths(MeasureBed(water, bed)) {
        // With no bed the area does not matter, as a picture of one pixel reads the same
        // everywhere.
        if (bed) area = {bed->Corner().x, bed->Corner().y, 1 / bed->Size()};
    }
};

WaterPass::WaterPass() : program(VERTEX, FRAGMENT), sheet(MakeSheet()), ripples(MakeRipples()) {
    // The shader's coordinates run far past 1, so the picture has to repeat.
    ripples.repeat = true;
    ripples.mipmaps = true;
}

void WaterPass::Draw(Water& water, const View& view, const Lighting& lighting) {
    if (!water.cache) {
        const HeightGrid* bed = nullptr;
        RosterEntry<Terrain>::ForEachShown([&](const Terrain& terrain) {
            // The first shown terrain that has cells wins. The pointer is needed only while the
            // cache is built, which copies what it keeps.
            if (!bed && terrain.grid.Cells() > 0) bed = &terrain.grid;
        });
        water.cache = std::make_shared<Water::Cache>(water, bed);
    }
    BindTexture(&water.cache->depths, 0);
    BindTexture(&ripples, 1);

    // An orthographic view sees every point from the same direction, as an eye very far away would.
    constexpr float FAR_AWAY = 1e5f;
    const float reach = view.orthographic ? view.farPlane + view.halfHeight * Max(view.aspect, 1) : view.farPlane;
    const Color daylight = lighting.Daylight();
    program.Use();
    // Only the sheet moves with the camera. The ripples and the bed are looked up by world
    // position, so they stay in place.
    SetUniform(program.Uniform("sheet"), view.position.WithY(water.Object().Position().y), reach);
    SetUniform(program.Uniform("bedArea"), water.cache->area);
    SetUniform(program.Uniform("viewpoint"), view.position - view.Forward() * (view.orthographic ? FAR_AWAY : 0));
    SetUniform(program.Uniform("shallow"), water.shallowColor * daylight);
    SetUniform(program.Uniform("deep"), water.deepColor * daylight);
    // The sine moves the edge of the shore band between 0.11 and 0.23 m of depth.
    SetUniform(program.Uniform("foam"), daylight.WithAlpha(std::sin(Time::Now() * 1.1f)));
    // Seen from FAR_AWAY, every point would lie beyond the reach and fade out entirely; 0 switches
    // that fade off.
    glUniform2f(program.Uniform("limits"), view.orthographic ? 0 : 1 / reach, water.clearDepth);

    SetBlend(Blend::Alpha);
    glDepthMask(GL_TRUE);
    // The sheet has a single layer, so culling would hide it from one side.
    glDisable(GL_CULL_FACE);
    DrawMesh(sheet);
}

}  // namespace anvil
