/*
 * Takes a snapshot of the light for one view and packs it for the shaders. Gather picks a sun,
 * keeps the point lights that matter to the view, and lets Adapt tone everything down if it is too
 * bright. The reflections come last, because their fallback is made of the ambient colours that
 * Adapt may have changed. ViewUniforms then copies the result into the layout of the shared
 * uniform block.
 */
#include "engine/render/gl/lighting.h"

#include <algorithm>

#include "engine/scene/time.h"

namespace anvil {
namespace {

/// A point light fades out between these multiples of its range from the camera, where it lights only a few pixels.
constexpr float LIGHT_FADE_START = 10;
constexpr float LIGHT_FADE_END = 14;
/// Shaders get the time wrapped, since they lose precision on large numbers.
constexpr double SHADER_TIME_PERIOD = 3600;

float Strongest(Color color) {
    return Max(color.r, Max(color.g, color.b));
}

// The first probe around the position that has a capture wins. Otherwise flat ambient colours
// stand in, in the order of a cube map's faces, with up third and down fourth.
ReflectionProbe::Faces Surroundings(const Lighting& lighting, Vector3 position) {
    const ReflectionProbe::Faces* captured = nullptr;
    RosterEntry<ReflectionProbe>::ForEachShown([&](const ReflectionProbe& probe) {
        const bool holds =
            probe.size != Vector3::ZERO && Bounds::Around(probe.Object().Position(), probe.size).Contains(position);
        if (holds && !captured) captured = probe.Captured();
    });
    if (captured) return *captured;
    const Color side = lighting.settings.ambientEquator;
    return {side, side, lighting.settings.ambientSky, lighting.settings.ambientGround, side, side};
}

/// Stops down in light far brighter than day, as an eye or an image intensifier does, instead of burning out. The
/// lamps then take on the ambient light's hue.
void Adapt(Lighting& lighting) {
    constexpr float DAYLIGHT_PEAK = 1.15f;
    RenderSettings& settings = lighting.settings;
    const float peak = Strongest(settings.ambientSky + lighting.sunColor * 0.6f);
    if (peak <= DAYLIGHT_PEAK) return;
    // A peak of 2.3, twice the limit, gives 0.5 ^ 1.1 = 0.47.
    const float exposure = std::pow(DAYLIGHT_PEAK / peak, 1.1f);
    // Scaled so that its strongest channel is 1; the floor of 0.01 prevents a division by zero
    // under a black sky.
    const Color hue = settings.ambientSky.Shaded(1 / Max(Strongest(settings.ambientSky), 0.01f));
    const Color filter = Lerp(hue, Color::WHITE, exposure).Shaded(exposure);
    for (Color* color : {&settings.ambientSky, &settings.ambientEquator, &settings.ambientGround, &settings.fogColor}) {
        *color = color->Shaded(exposure);
    }
    lighting.sky.exposure *= Square(exposure);
    lighting.sunColor = lighting.sunColor * filter;
    // The filter already holds the exposure once, so lamps dim by its square, as the sky does, but
    // the sun only once.
    for (Lighting::PointLight& light : lighting.pointLights) light.color = (light.color * filter).Shaded(exposure);
}

}  // namespace

Lighting Lighting::Gather(const View& view) {
    Lighting lighting;
    lighting.settings = RenderSettings::Current();
    // A copy, so that Adapt can change its exposure without touching the skybox itself.
    if (lighting.settings.skybox) lighting.sky = *lighting.settings.skybox;

    float sunIntensity = 0;
    RosterEntry<Light>::ForEachShown([&](const Light& light) {
        if (light.type == LightType::Directional) {
            // The strongest directional light is the sun, the first one on a tie. One without
            // intensity never counts.
            if (light.intensity <= sunIntensity) return;
            sunIntensity = light.intensity;
            lighting.toSun = -light.Object().Forward();
            lighting.sunColor = light.color.Shaded(light.intensity);
            lighting.sunCastsShadows = light.shadows;
            return;
        }
        const Vector3 position = light.Object().Position();
        const Bounds reach = Bounds::Around(position, Vector3::ONE * (2 * light.range));
        // With a range of 5, a light is at full strength up to an apparent distance of 50, at half
        // at 60, and dropped at 70.
        const float strength =
            light.intensity *
            InverseLerp(LIGHT_FADE_END * light.range, LIGHT_FADE_START * light.range, view.ApparentDistance(reach));
        if (strength > 0 && view.frustum.Touches(reach)) {
            lighting.pointLights.push_back({position, light.range, light.color.Shaded(strength)});
        }
    });
    std::stable_sort(lighting.pointLights.begin(), lighting.pointLights.end(), [&](const auto& a, const auto& b) {
        return Distance(a.position, view.position) < Distance(b.position, view.position);
    });
    Adapt(lighting);
    lighting.mirrored = Surroundings(lighting, view.position);
    return lighting;
}

Color Lighting::Daylight() const {
    const Color light = settings.ambientSky + sunColor * 0.75f;
    return {Min(light.r, 1), Min(light.g, 1), Min(light.b, 1)};
}

// The members must keep the order of the std140 block in shaders.h, where each vector takes 16
// bytes. Spare fourth components carry the time and the fog density. The time is wrapped while
// still a double, before the cast could lose its fraction.
ViewUniforms::ViewUniforms(const View& view, const Lighting& lighting, const Matrix4& worldToShadow)
    : worldToClip(view.worldToClip),
      worldToShadow(worldToShadow),
      eye{view.position, static_cast<float>(std::fmod(Time::Precise(), SHADER_TIME_PERIOD))},
      toSun{lighting.toSun},
      sunColor(lighting.sunColor),
      ambientSky(lighting.settings.ambientSky),
      ambientEquator(lighting.settings.ambientEquator),
      ambientGround(lighting.settings.ambientGround),
      fogColor(lighting.settings.fogColor.WithAlpha(lighting.FogDensity())),
      zenith(lighting.Zenith()),
      mirrored(lighting.mirrored) {}

}  // namespace anvil
