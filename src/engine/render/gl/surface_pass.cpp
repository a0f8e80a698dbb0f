/*
 * Draws items in the order given, with a shader program that fits the material and the lights that
 * reach it. For an item, Draw gathers the feature bits, Use fetches or builds the program for
 * them, and the uniforms and raster state are set before the mesh is drawn. Sunlight, ambient
 * light, reflections and fog are worked out per vertex; shadows, point lights and textures per
 * pixel. `inUse` spares a switch when neighbouring items share a program.
 */
#include "engine/render/gl/surface_pass.h"

#include <iterator>
#include <utility>

#include "engine/render/renderer.h"

namespace anvil {
namespace {

// A feature's bit must match its place in FEATURE_NAMES, since Defines finds the name by the bit's
// number: 12 has bits 2 and 3 set, which are LIT and SHADOWED.
enum Feature : unsigned { SKINNED = 1, TEXTURED = 2, LIT = 4, SHADOWED = 8, POINT_LIGHTS = 16 };
constexpr const char* FEATURE_NAMES[] = {"SKINNED", "TEXTURED", "LIT", "SHADOWED", "POINT_LIGHTS"};

// The fragment shader writes this size out as 4 in its two arrays, so the numbers must change
// together.
constexpr int MAX_POINT_LIGHTS = 4;
/// The front of the depth range, which the world reaches only within a hair of the near plane.
constexpr float VIEW_MODEL_DEPTH = 0.05f;

constexpr const char* VERTEX = R"(
uniform vec4 wholeColor;
uniform vec4 dye;
uniform vec4 textureMapping;
uniform vec2 fogUse;  // whether fog hides the surface; whether it adds its own colour

out vec4 base;
#ifdef TEXTURED
out vec2 texel;
out vec3 haze;
#endif
#ifdef SHADOWED
out vec3 sunlit;
out vec3 inShadowMap;
#endif
#ifdef POINT_LIGHTS
out vec3 place;
flat out vec3 facing;
out vec3 reflectance;
#endif

void main() {
    mat3x4 placement = Placement();
    vec3 world = vec4(position, 1.0) * placement;
    gl_Position = worldToClip * vec4(world, 1.0);
    vec3 sight = world - eye.xyz;
    float range = length(sight);
    float clear = FogVisibility(range * fogUse.x);
    vec3 albedo = color.rgb * wholeColor.rgb * mix(vec3(1.0), dye.rgb, traits.y);
    vec3 shown = albedo;

#ifdef LIT
    vec3 n = normalize(vec4(normal, 0.0) * placement);
    float sunward = dot(n, toSun.xyz);
    vec3 ambient = mix(ambientEquator.rgb, n.y > 0.0 ? ambientSky.rgb : ambientGround.rgb, abs(n.y));
    // Without this, every side in the shade would have the same brightness and the shape would be lost.
    ambient *= 1.0 + 0.09 * (n.x * toSun.z - n.z * toSun.x) + 0.07 * sunward;
    // The light rises quickly past the edge of the shade, which keeps ground under a low sun bright.
    float direct = max(sunward, 0.0);
    vec3 sun = albedo * sunColor.rgb * direct * (1.45 - 0.45 * direct);
    shown = albedo * ambient;

    vec3 bounce = reflect(sight / range, n);
    vec3 weights = bounce * bounce;
    vec3 surroundings = (bounce.x > 0.0 ? mirrored[0] : mirrored[1]).rgb * weights.x +
                        (bounce.y > 0.0 ? mirrored[2] : mirrored[3]).rgb * weights.y +
                        (bounce.z > 0.0 ? mirrored[4] : mirrored[5]).rgb * weights.z;
    float glint = max(dot(bounce, toSun.xyz), 0.0);
    glint *= glint;
    glint *= glint;
    shown = mix(shown, surroundings, 0.4 * traits.w);
    sun += sunColor.rgb * (glint * glint * traits.w);

    // Bright paint in full sun nears white without reaching it, and so keeps its hue and its facets.
    vec3 full = shown + sun;
    float peak = max(max(full.r, full.g), max(full.b, 0.82));
    sun = full * ((1.02 - 0.2 * exp((0.82 - peak) * 5.0)) / peak) - shown;

    shown = mix(shown, albedo, traits.z);
    sun *= 1.0 - traits.z;
    // A lamp shows through more fog than the wall round it.
    clear = mix(clear, sqrt(clear), traits.z);
#ifdef SHADOWED
    sunlit = sun * clear;
    // Lifted off the surface, so that a thin sheet does not shadow itself; the ground least, where feet meet shadows.
    float lift = (0.06 + 0.004 * min(range, 100.0)) * (1.0 - 0.7 * n.y * n.y);
    inShadowMap = (worldToShadow * vec4(world + n * lift, 1.0)).xyz;
#else
    shown += sun;
#endif
#ifdef POINT_LIGHTS
    place = world;
    facing = n;
    reflectance = albedo * clear * (1.0 - traits.z);
#endif
#endif

    vec3 fogged = fogColor.rgb * (1.0 - clear) * fogUse.y;
    base = vec4(shown * clear, color.a * wholeColor.a);
#ifdef TEXTURED
    texel = uv * textureMapping.xy + textureMapping.zw;
    haze = fogged;
#else
    base.rgb += fogged;
#endif
})";

// Past 0.995 of the near square the far one takes over, with x held at farStart so that the
// look-up does not stray into the near one. A point light fades by the square of one minus squared
// distance over squared range: about 0.56 is left at half the range, and nothing at its end. The
// 0.8 and 0.2 let it reach faces turned slightly away.
constexpr const char* FRAGMENT = R"(
in vec4 base;
#ifdef TEXTURED
uniform sampler2D mainTexture;
in vec2 texel;
in vec3 haze;
#endif
#ifdef SHADOWED
uniform highp sampler2DShadow secondTexture;
uniform vec4 nearSquare;
uniform vec4 farSquare;
uniform float farStart;
in vec3 sunlit;
in vec3 inShadowMap;
#endif
#ifdef POINT_LIGHTS
uniform int lightCount;
uniform vec4 lightPlaces[4];  // w: one over the range squared
uniform vec4 lightColors[4];
in vec3 place;
flat in vec3 facing;
in vec3 reflectance;
#endif

void main() {
    pixel = base;
#ifdef SHADOWED
    vec2 far = inShadowMap.xy * farSquare.xy + farSquare.zw;
    far.x = max(far.x, farStart);
    bool isNear = max(abs(inShadowMap.x), abs(inShadowMap.y)) < 0.995;
    vec2 spot = isNear ? inShadowMap.xy * nearSquare.xy + nearSquare.zw : far;
    pixel.rgb += sunlit * texture(secondTexture, vec3(spot, inShadowMap.z));
#endif
#ifdef POINT_LIGHTS
    for (int index = 0; index < lightCount; ++index) {
        vec3 toLight = lightPlaces[index].xyz - place;
        float squared = dot(toLight, toLight) + 0.01;
        float fade = max(1.0 - squared * lightPlaces[index].w, 0.0);
        float wrapped = max(dot(facing, toLight) * inversesqrt(squared) * 0.8 + 0.2, 0.0);
        pixel.rgb += reflectance * lightColors[index].rgb * (fade * fade * wrapped);
    }
#endif
#ifdef TEXTURED
    pixel *= texture(mainTexture, texel);
    pixel.rgb += haze;
#endif
})";

std::string Defines(unsigned features) {
    std::string defines;
    for (std::size_t bit = 0; bit < std::size(FEATURE_NAMES); ++bit) {
        if (features >> bit & 1) defines += std::string("#define ") + FEATURE_NAMES[bit] + "\n";
    }
    return defines;
}

/// The point lights that fall on one item.
struct LightSet {
    ViewUniforms::Vector4 places[MAX_POINT_LIGHTS];
    Color colors[MAX_POINT_LIGHTS];
    int count = 0;

    LightSet(const DrawItem& item, const Lighting& lighting) {
        // An unlit material gets a limit of 0, so the loop ends at once and Draw leaves
        // POINT_LIGHTS off.
        const int most = item.material->lit ? std::min(QualitySettings::Preset().pointLights, MAX_POINT_LIGHTS) : 0;
        for (const Lighting::PointLight& light : lighting.pointLights) {
            // Lights are taken in the order of the list, not by nearness; those after the limit
            // are left out.
            if (count == most) break;
            // Measured from the nearest point of the bounds, so a large item is lit even if its
            // middle is out of range. A range of 0 is skipped here too, which keeps the division
            // below from a zero.
            if (Distance(light.position, item.bounds.ClosestPoint(light.position)) >= light.range) continue;
            places[count] = {light.position, 1 / Square(light.range)};
            colors[count++] = light.color;
        }
    }
};

// Sets the whole of this state for each item, so that nothing carries over from the one before.
void SetRasterState(const DrawItem& item) {
    const Material& material = *item.material;
    SetBlend(material.blend);
    // A see-through surface that wrote depth would hide things behind it that are drawn later.
    glDepthMask(material.blend == Blend::Opaque);
    (material.depthTest ? glEnable : glDisable)(GL_DEPTH_TEST);
    (material.doubleSided ? glDisable : glEnable)(GL_CULL_FACE);
    glDepthRangef(0, item.renderer && item.renderer->viewModel ? VIEW_MODEL_DEPTH : 1);
}

}  // namespace

// `program` is declared before the locations in the class, so it exists by the time they are
// looked up in it.
SurfacePass::Variant::Variant(unsigned features)
    : program(VERTEX, FRAGMENT, Defines(features)),
      bones(program.Uniform("bones")),
      wholeColor(program.Uniform("wholeColor")),
      dye(program.Uniform("dye")),
      textureMapping(program.Uniform("textureMapping")),
      fogUse(program.Uniform("fogUse")),
      lightCount(program.Uniform("lightCount")),
      lightPlaces(program.Uniform("lightPlaces")),
      lightColors(program.Uniform("lightColors")) {}

SurfacePass::Variant& SurfacePass::Use(unsigned features, const ShadowMap* shadows) {
    // The first `features` is the key, the second the constructor's argument; a program is built
    // when the key is new. A std::map does not move its elements, so `inUse` and the returned
    // reference stay valid as others are added.
    Variant& variant = variants.try_emplace(features, features).first->second;
    // Returning early also skips the shadow squares below. They need sending once per program,
    // because they hold for a whole Draw.
    if (std::exchange(inUse, &variant) == &variant) return variant;
    variant.program.Use();
    // `shadows` may be null without this bit; Draw sets it just when there is a shadow map.
    if (features & SHADOWED) {
        glUniform4fv(variant.program.Uniform("nearSquare"), 1, shadows->Current().near);
        glUniform4fv(variant.program.Uniform("farSquare"), 1, shadows->Current().far);
        glUniform1f(variant.program.Uniform("farStart"), shadows->Current().farStart);
    }
    return variant;
}

void SurfacePass::Draw(std::span<const DrawItem> items, const Lighting& lighting, const ShadowMap* shadows) {
    // Another pass may have bound its own program since the last call, and the shadow map may have
    // moved, so the first item has to switch anew.
    inUse = nullptr;
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadows ? shadows->DepthTexture() : 0);
    for (const DrawItem& item : items) {
        if (item.mesh->triangles.empty()) continue;
        const Material& material = *item.material;
        const LightSet lights(item, lighting);
        unsigned features = 0;
        if (IsSkinned(item)) features |= SKINNED;
        if (material.mainTexture) features |= TEXTURED;
        if (material.lit) features |= shadows ? LIT | SHADOWED : LIT;
        if (lights.count > 0) features |= POINT_LIGHTS;
        const Variant& variant = Use(features, shadows);

        SetPlacement(item, variant.bones);
        // A mesh with tintable parts takes the material's colour through `dye`, weighed by
        // traits.y, and here keeps just its alpha. Other meshes are tinted as a whole.
        const bool dyed = Uploaded(item.renderer ? *item.renderer->mesh : *item.mesh).hasTintableParts;
        SetUniform(variant.wholeColor,
                   material.tintColor * (dyed ? Color::WHITE.WithAlpha(material.color.a) : material.color));
        SetUniform(variant.dye, Dye(material.color));
        // An additive surface is laid over a picture that already has its fog. Adding the fog's
        // colour again would brighten it, so the surface just fades out with distance.
        glUniform2f(variant.fogUse, material.fog ? 1 : 0, material.blend == Blend::Additive ? 0 : 1);
        if (material.mainTexture) {
            BindTexture(material.mainTexture.get());
            glUniform4f(variant.textureMapping, material.mainTextureScale.x, material.mainTextureScale.y,
                        material.mainTextureOffset.x, material.mainTextureOffset.y);
        }
        if (lights.count > 0) {
            glUniform1i(variant.lightCount, lights.count);
            // Both arrays are sent as plain floats, so their elements must be four packed floats.
            glUniform4fv(variant.lightPlaces, lights.count, &lights.places[0].xyz.x);
            glUniform4fv(variant.lightColors, lights.count, &lights.colors[0].r);
        }
        SetRasterState(item);
        DrawMesh(*item.mesh);
    }
    // The last item may have narrowed the depth range or turned the depth test off, so both are
    // put back. Blending, depth writes and culling stay as that item left them.
    glDepthRangef(0, 1);
    glEnable(GL_DEPTH_TEST);
}

}  // namespace anvil
