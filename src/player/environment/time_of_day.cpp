/*
 * Keeps one baseline look and the lights' starting intensities, and derives night vision from
 * them. The first frame picks day or night, stores that look and records the lights. Night vision
 * writes changed values into the render settings and the lights without touching the baseline, so
 * a reset only has to write the baseline again. The reflection probes are switched along with it,
 * and their render routine drives the same two calls to capture each lighting.
 */
#include "player/environment/time_of_day.h"

#include "engine/render/render_settings.h"
#include "engine/scene/scenes.h"
#include "ui/game_manager.h"

namespace anvil {

void TimeOfDay::Atmosphere::Show() const {
    RenderSettings& settings = RenderSettings::Current();
    settings.ambientSky = sky;
    settings.ambientEquator = equator;
    settings.ambientGround = ground;
    settings.fogColor = fog;
    settings.fogDensity = fogDensity;
    settings.skybox = skyboxMaterial ? std::make_shared<Material>(*skyboxMaterial) : nullptr;
}

void TimeOfDay::OnFirstFrame() {
    if (GameManager::instance && GameManager::instance->nightMode) {
        ApplyNight();
    } else {
        ApplyDay();
    }
    for (Light* light : Scenes::FindAll<Light>()) {
        lights.emplace_back(light);
        lightIntensity[light->Id()] = light->intensity;
    }
}

void TimeOfDay::ShowGroups(bool night) {
    if (SceneObject* group = Object().FindChild("Day")) group->SetActive(!night);
    if (SceneObject* group = Object().FindChild("Night")) group->SetActive(night);
}

void TimeOfDay::ApplyNight() {
    ShowGroups(true);
    ApplyAtmosphere(nightAtmosphere);
}

void TimeOfDay::ApplyDay() {
    ShowGroups(false);
    // Whatever the settings hold at this moment becomes the baseline, so this must run before
    // night vision tints them.
    const RenderSettings& scene = RenderSettings::Current();
    ApplyAtmosphere(
        {scene.ambientSky, scene.ambientEquator, scene.ambientGround, scene.fogDensity, scene.fogColor, scene.skybox});
}

void TimeOfDay::ApplyAtmosphere(Atmosphere look) {
    atmosphere = std::move(look);
    atmosphere.Show();
}

void TimeOfDay::BlendAtmosphereColor(Color target, float amount, float extraExposure) const {
    RenderSettings& settings = RenderSettings::Current();
    // Starts from the baseline, not the current settings, so repeated calls do not build up. With
    // amount 0.7 and extra exposure 1.1, a channel of 0.2 blended towards 0 gives 0.06, then 0.06
    // * 2.1 = 0.126.
    settings.ambientSky = Lerp(atmosphere.sky, target, amount) * (1 + extraExposure);
    settings.ambientEquator = Lerp(atmosphere.equator, target, amount) * (1 + extraExposure);
    settings.ambientGround = Lerp(atmosphere.ground, target, amount) * (1 + extraExposure);
    settings.fogColor = Lerp(atmosphere.fog, target, amount);
    if (!settings.skybox || !atmosphere.skyboxMaterial) return;
    settings.skybox->skyTint = Lerp(atmosphere.skyboxMaterial->skyTint, target, amount);
    settings.skybox->exposure = atmosphere.skyboxMaterial->exposure + extraExposure;
}

void TimeOfDay::ApplyNightvision() {
    instance->BlendAtmosphereColor(Color::GREEN, NIGHT_VISION_AMOUNT, NIGHT_VISION_EXTRA_EXPOSURE);
    if (ReflectionProber::instance) ReflectionProber::instance->SwitchToNightVision();
    SetLights(NIGHT_VISION_LIGHT_MULTIPLIER, NIGHT_VISION_LIGHT_BASE);
}

void TimeOfDay::ResetAtmosphere() {
    ApplyAtmosphere(atmosphere);
    if (ReflectionProber::instance) ReflectionProber::instance->Reset();
    SetLights(1, 0);
}

void TimeOfDay::SetLights(float multiplier, float base) {
    for (Light* light : lights) {
        // Works from the recorded intensity, so calls do not compound: 1 becomes 1 * 4 + 0.4 = 4.4
        // under night vision, and 1 * 1 + 0 restores it.
        if (light) light->intensity = lightIntensity.at(light->Id()) * multiplier + base;
    }
}

void ReflectionProber::SwitchToNightVision() {
    normalProbe->size = disabledBounds;
    nightVisionProbe->size = enabledBounds;
}

void ReflectionProber::Reset() {
    normalProbe->size = enabledBounds;
    nightVisionProbe->size = disabledBounds;
}

Routine ReflectionProber::RenderProbes() {
    normalProbe->RenderProbe();
    // Lets the frame end in ordinary lighting before night vision changes it.
    co_await WaitEndOfFrame();
    TimeOfDay::instance->ApplyNightvision();
    nightVisionProbe->RenderProbe();
    co_await WaitEndOfFrame();
    TimeOfDay::instance->ResetAtmosphere();
}

}  // namespace anvil
