#pragma once

#include <map>
#include <vector>

#include "engine/math/curve.h"
#include "engine/render/light.h"
#include "engine/render/material.h"

namespace anvil {

/// A battle's lighting: day or night for the whole match, with night vision as a passing overlay.
/// Its object has the children "Day" and "Night", of which it activates one.
class TimeOfDay : public Component {
public:
    static constexpr float NIGHT_VISION_AMOUNT = 0.7f;
    static constexpr float NIGHT_VISION_EXTRA_EXPOSURE = 1.1f;
    static constexpr float NIGHT_VISION_LIGHT_BASE = 0.4f;
    static constexpr float NIGHT_VISION_LIGHT_MULTIPLIER = 4;

    struct Atmosphere {
        /// The three ambient colours.
        Color sky;
        Color equator;
        Color ground;
        float fogDensity = 0;
        Color fog;
        /// The scene shows a copy, so this one never changes.
        MaterialPtr skyboxMaterial;

        /// Writes it into the scene's render settings.
        void Show() const;
    };

    static inline Ref<TimeOfDay> instance;

    Atmosphere nightAtmosphere;
    /// The look in force.
    Atmosphere atmosphere;
    /// The lights at the start, and their intensities then by id. Later lights are left alone.
    std::vector<Ref<Light>> lights;
    std::map<int, float> lightIntensity;

    /// The day's look is whatever the scene's render settings hold.
    void ApplyDay();
    void ApplyNight();
    void ApplyAtmosphere(Atmosphere look);
    void BlendAtmosphereColor(Color target, float amount, float extraExposure) const;

    void ApplyNightvision();
    void ResetAtmosphere();

    void OnCreate() override { instance = this; }
    void OnFirstFrame() override;

private:
    void ShowGroups(bool night);
    void SetLights(float multiplier, float base);
};

/// Switches between a scene's two reflection probes, by making one cover the level and the other nothing.
class ReflectionProber : public Component {
public:
    static inline Ref<ReflectionProber> instance;

    Ref<ReflectionProbe> normalProbe;
    Ref<ReflectionProbe> nightVisionProbe;
    Vector3 enabledBounds{9999999, 9999999, 9999999};
    Vector3 disabledBounds;

    void SwitchToNightVision();
    void Reset();
    /// Renders each probe in its own lighting, over two frames.
    void SetupProbes() { StartRoutine(RenderProbes()); }

    void OnCreate() override { instance = this; }

private:
    Routine RenderProbes();
};

/// Marks a light; it has no behaviour.
class PositionLight : public Component {};

/// Records how a terrain was textured. Nothing reads it in play.
class TerrainTexturer : public Component {
public:
    Curve cliffTextureFalloff;
    bool oceanFloor = false;
    float oceanFloorHeight = 5;
    float oceanFloorSmear = 3;
    bool patchy = false;
    Curve patchiness;
    float patchinessFrequency = 10;
    int detailAmount = 4;
    float rubbleAmount = 0.1f;
    float otherDetailChance = 0.1f;
};

}  // namespace anvil
