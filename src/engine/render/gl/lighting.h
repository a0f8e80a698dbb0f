#pragma once

#include <vector>

#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "engine/render/view.h"

namespace anvil {

/// The light that a view is drawn in, as it was at one moment.
struct Lighting {
    struct PointLight {
        Vector3 position;
        float range;
        Color color;
    };

    RenderSettings settings;
    Material sky;
    Vector3 toSun = Vector3::UP;
    Color sunColor = Color::BLACK;
    bool sunCastsShadows = false;
    /// Those in view, the nearest first.
    std::vector<PointLight> pointLights;
    ReflectionProbe::Faces mirrored;

    static Lighting Gather(const View& view);

    Color Zenith() const { return sky.skyTint.Shaded(sky.exposure); }
    float FogDensity() const { return settings.fog ? settings.fogDensity : 0; }
    /// How bright something white and shapeless shows: smoke, foam.
    Color Daylight() const;
};

/// The uniform block that every shader sees.
struct ViewUniforms {
    struct Vector4 {
        Vector3 xyz;
        float w = 0;
    };

    Matrix4 worldToClip;
    Matrix4 worldToShadow;
    Vector4 eye;
    Vector4 toSun;
    Color sunColor;
    Color ambientSky;
    Color ambientEquator;
    Color ambientGround;
    Color fogColor;
    Color zenith;
    ReflectionProbe::Faces mirrored;

    ViewUniforms(const View& view, const Lighting& lighting, const Matrix4& worldToShadow);
};

}  // namespace anvil
