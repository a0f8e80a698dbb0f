#pragma once

#include "engine/render/material.h"

namespace anvil {

/// The light and air of the whole scene. Every scene starts with these defaults.
struct RenderSettings {
    /// The scene's settings, to read and to change.
    static RenderSettings& Current();

    /// Light that falls on surfaces facing up, sideways and down.
    Color ambientSky{0.52f, 0.57f, 0.68f, 1};
    Color ambientEquator{0.5f, 0.51f, 0.56f, 1};
    Color ambientGround{0.38f, 0.36f, 0.33f, 1};

    /// Of a thing at distance d, the share exp(-(d * fogDensity)^2) shows through the fog.
    bool fog = false;
    float fogDensity = 0.002f;
    /// Also the colour of the sky at the horizon.
    Color fogColor{0.74f, 0.84f, 0.92f, 1};

    MaterialPtr skybox = std::make_shared<Material>();
};

/// What one entry of the quality list costs and shows.
struct QualityPreset {
    /// Texels across the shadow map that follows the camera; 0 switches all shadows off.
    int shadowResolution;
    /// How far from the camera moving things cast shadows, in metres.
    float shadowDistance;
    /// Above 1 keeps finer meshes for longer.
    float detailBias;
    /// Point lights that may fall on one thing.
    int pointLights;
    /// Share of an effect's particles that are emitted.
    float particleShare;
    bool antialiasing;
};

/// The engine's quality list, from index 0 (fastest) to 4.
class QualitySettings {
public:
    /// The level until something sets another.
    static constexpr int DEFAULT_LEVEL = 1;

    static int Level();
    /// Clamped to the list.
    static void SetLevel(int index);
    static void ResetStatics() { SetLevel(DEFAULT_LEVEL); }
    static const QualityPreset& Preset();
};

}  // namespace anvil
