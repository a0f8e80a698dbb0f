/*
 * Builds the sky, sun, fog, sea, wind and effects that surround a level. Constant tables hold a
 * look for each climate and one for night; AtmosphereOf turns a look into sky and fog settings,
 * and MakeSun turns it into a directional light. AddEnvironment assembles a battle scene from
 * these helpers, putting the day in force at once and handing the night to TimeOfDay. AddDaylight,
 * AddWind and AddSea also work alone for simpler scenes.
 */
#include "content/environment/environment.h"

#include "actors/body_effects.h"
#include "content/kit/mesh_builder.h"
#include "content/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/terrain.h"
#include "player/environment/camera_utilities.h"
#include "player/environment/decal_manager.h"
#include "player/environment/scenery_camera.h"
#include "player/environment/time_of_day.h"
#include "vehicles/water_level.h"

namespace anvil {
namespace {

struct Weather {
    /// The sun's height in degrees, and its light.
    float elevation;
    Color sunlight;
    float intensity;
    Color ambientSky, ambientEquator, ambientGround;
    /// It also limits how far bots see.
    float fogDensity;
    Color fog, zenith;
    float clouds, stars;
};

struct Sea {
    Color shallow, deep;
};

constexpr Color Hex(unsigned rgb) {
    return Color::Hex(rgb);
}

// By climate.
constexpr Weather DAYS[] = {
    {40, Hex(0xffe0a6), 0.56f, Hex(0x9aa8ce), Hex(0xa0a5bc), Hex(0x8c887e), 0.0017f, Hex(0xc4dcec), Hex(0x3f86dc), 1,
     0},
    {30, Hex(0xffd494), 0.62f, Hex(0x9c9fca), Hex(0xa8a0b4), Hex(0x988878), 0.002f, Hex(0xe6dcc8), Hex(0x5590cc), 0.5f,
     0},
    {13, Hex(0xffb061), 0.95f, Hex(0x8c8cb4), Hex(0x948ca2), Hex(0x7c6e6c), 0.0019f, Hex(0xf4c9a0), Hex(0x4670b4), 0.8f,
     0},
};
// Indexed by Climate, like DAYS, so both tables must keep their rows in the enum's order: Coastal,
// Arid, Evening. A new climate needs a row in both.
constexpr Sea SEAS[] = {{Hex(0x40c8c0), Hex(0x14608f)}, {Hex(0x62bca4), Hex(0x1f6478)}, {Hex(0x48b0b0), Hex(0x1a527f)}};

// Bright enough to fight in without goggles.
constexpr Weather NIGHT = {
    33, Hex(0xb0c8ff), 0.33f, Hex(0x445282), Hex(0x465174), Hex(0x343a54), 0.0032f, Hex(0x1f2c4c), Hex(0x070c20), 0.45f,
    1};

/// Over the player's own cameras, until the controller switches it off.
constexpr float OVERVIEW_DEPTH = 10;

// Each call makes its own sky material, so the day's and the night's skies can differ without
// touching each other.
TimeOfDay::Atmosphere AtmosphereOf(const Weather& weather) {
    const auto sky = std::make_shared<Material>();
    sky->skyTint = weather.zenith;
    sky->clouds = weather.clouds;
    sky->stars = weather.stars;
    // Filled by position: the fog's density comes before its colour.
    return {weather.ambientSky, weather.ambientEquator, weather.ambientGround, weather.fogDensity, weather.fog, sky};
}

// Serves the sun and the moon alike. The elevation becomes the pitch, so a low value such as the
// evening's 13 gives long, slanting light.
void MakeSun(SceneObject& object, const Weather& weather, float yaw) {
    object.SetEulerAngles({weather.elevation, yaw, 0});
    auto& light = object.Add<Light>();
    light.type = LightType::Directional;
    light.color = weather.sunlight;
    light.intensity = weather.intensity;
}

void BuildBloodDrop(SceneObject& drop) {
    // Built once, on the first call, and reused for later drops.
    static const MeshPtr mesh = [] {
        MeshBuilder model;
        model.Lump({}, Vector3::ONE * 0.035f, Tinted(Color::WHITE, 1), 1);
        return model.Build();
    }();
    AddMesh(drop, mesh).shadowCasting = ShadowCasting::Off;
    drop.Add<BloodParticle>();
}

/// Has the probes rendered once the scene's look is in force, behind the black that a battle opens on.
class ProbeSetup : public Component {
public:
    // Require looks on the component's own object, so this must sit beside a ReflectionProber, as
    // AddProbes arranges.
    void OnFirstFrame() override { Object().Require<ReflectionProber>().SetupProbes(); }
};

void AddProbes(Vector3 position) {
    SceneObject& object = SceneObject::Create("Reflection Probes", position);
    auto& prober = object.Add<ReflectionProber>();
    prober.normalProbe = object.AddChild("Normal").Add<ReflectionProbe>();
    prober.nightVisionProbe = object.AddChild("Night Vision").Add<ReflectionProbe>();
    prober.Reset();
    object.Add<ProbeSetup>();
}

void AddOverview(const EnvironmentPlan& plan) {
    SceneObject& object = SceneObject::Create("Scenery Camera", plan.overviewPosition);
    object.LookAt(plan.overviewTarget);
    auto& camera = object.Add<Camera>();
    camera.depth = OVERVIEW_DEPTH;
    camera.nearClipPlane = 1;
    object.Add<SceneryCamera>();
    object.Add<CameraSway>();
}

}  // namespace

// Takes effect immediately: the atmosphere is shown and fog switched on before the sun exists. The
// climate indexes the table unchecked, so it must be one of the enum's values.
SceneObject& AddDaylight(Climate climate, float sunYaw) {
    const Weather& weather = DAYS[static_cast<int>(climate)];
    AtmosphereOf(weather).Show();
    RenderSettings::Current().fog = true;
    SceneObject& sun = SceneObject::Create("Sun");
    MakeSun(sun, weather, sunYaw);
    return sun;
}

void AddWind() {
    auto& wind = SceneObject::Create("Wind").Add<AudioSource>();
    wind.clip = SoundClip(Sound::Wind);
    wind.volume = 0.12f;
    // Zero blend makes the sound ignore distance and direction.
    wind.spatialBlend = 0;
    wind.loop = wind.playOnAwake = true;
}

SceneObject& AddSea(Climate climate, float height) {
    SceneObject& object = SceneObject::Create("Water", {0, height, 0});
    auto& water = object.Add<Water>();
    water.shallowColor = SEAS[static_cast<int>(climate)].shallow;
    water.deepColor = SEAS[static_cast<int>(climate)].deep;
    return object;
}

EnvironmentGroups AddEnvironment(const EnvironmentPlan& plan) {
    SceneObject& mood = SceneObject::Create("Time Of Day");
    SceneObject& day = mood.AddChild("Day");
    SceneObject& night = mood.AddChild("Night");
    night.SetActive(false);
    // AddDaylight creates the sun at the scene's root, so it has to be moved under the day group
    // to be switched along with it.
    AddDaylight(plan.climate, plan.sunYaw).SetParent(&day);
    // With the default sun yaw of 60 the moon shines along 210. It is 150 degrees round and not
    // 180, so the two are not exactly opposite.
    MakeSun(night.AddChild("Moon"), NIGHT, plan.sunYaw + 150);
    mood.Add<TimeOfDay>().nightAtmosphere = AtmosphereOf(NIGHT);

    // This tests whether a height was given, not its value: the default of 0 still makes a sea at
    // y = 0, and an empty optional makes none.
    if (plan.waterHeight) AddSea(plan.climate, *plan.waterHeight).Add<WaterLevel>();
    AddProbes(plan.overviewPosition);
    AddOverview(plan);
    AddWind();

    SceneObject& decals = SceneObject::Create("Decal Manager");
    decals.Add<ParticleSystem>();
    decals.Add<DecalManager>().bloodDropTemplate = Template("Blood Drop", BuildBloodDrop);
    return {day, night};
}

}  // namespace anvil
