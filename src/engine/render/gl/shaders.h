#pragma once

/// The shading language that more than one program shares. The software rasteriser pays dearly for each instruction
/// of a fragment shader, so whatever can be is worked out per vertex; flat faces lose nothing by that.
namespace anvil::shaders {

inline constexpr const char* ATTRIBUTES = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 traits;  // bone, tint, glow, gloss
layout(location = 4) in vec2 uv;

#ifdef SKINNED
uniform vec4 bones[96];
#else
uniform vec4 bones[3];
#endif

// The three rows of the matrix that takes this vertex to the world.
mat3x4 Placement() {
#ifdef SKINNED
    int row = int(traits.x * 255.0 + 0.5) * 3;
#else
    const int row = 0;
#endif
    return mat3x4(bones[row], bones[row + 1], bones[row + 2]);
}
)";

/// The block is filled from ViewUniforms.
inline constexpr const char* COMMON = R"(
precision highp float;

layout(std140) uniform View {
    mat4 worldToClip;
    mat4 worldToShadow;
    vec4 eye;       // w: time
    vec4 toSun;
    vec4 sunColor;
    vec4 ambientSky;
    vec4 ambientEquator;
    vec4 ambientGround;
    vec4 fogColor;  // w: density
    vec4 zenith;
    vec4 mirrored[6];
};

float FogVisibility(float range) {
    float thickness = range * fogColor.w;
    return exp(-thickness * thickness);
}

vec3 SkyGradient(float height) {
    float low = 1.0 - clamp(height, 0.0, 1.0);
    low *= low;
    return mix(zenith.rgb, fogColor.rgb, low * low);
}
)";

}  // namespace anvil::shaders
