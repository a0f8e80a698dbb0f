/*
 * Builds the evening scene behind the menu: sky, sea, land, cast and a drifting camera. Height
 * shapes the ground from mounds and swells, and AddLand samples it into the terrain grid on which
 * the props are set. The camera and the cast use fixed heights instead, so they rely on the ground
 * of the camp staying level at 0.
 */
#include "content/environment/environment.h"
#include "content/kit/palette.h"
#include "content/maps/landscape.h"
#include "content/menu/screens.h"
#include "content/props/props.h"
#include "engine/audio/audio_listener.h"
#include "engine/core.h"
#include "engine/render/camera.h"

namespace anvil {
namespace {

/// The camp stands at height 0, on a bluff over a bay.
constexpr float SEA_HEIGHT = -9;
// The bare sea bed lies at -14. Roughness adds up to about 3.3, so a depth much smaller than this
// would let the bed break the surface.
constexpr float SEA_DEPTH = 5;
constexpr float SUN_YAW = 300;
constexpr Vector2 HEADLAND{12, 190};

constexpr Vector3 EYE{0, 1.4f, -6};
constexpr Vector3 EYE_TARGET{0, 1.9f, 6};

float Height(float x, float z) {
    const Vector2 at(x, z);
    // Lifts the bed by 14, from -14 to exactly 0, within 28 m of the bluff's centre.
    const float bluff = (SEA_DEPTH - SEA_HEIGHT) * Mound(at, {-6, -12}, 28, 46);
    const float hills = 32 * Mound(at, {-115, 110}, 10, 130) + 19 * Mound(at, HEADLAND, 10, 44) +
                        16 * Mound(at, {-45, 190}, 20, 70) + 46 * Mound(at, {190, 350}, 0, 90);
    // Fades out within 16 m of the camp, so that the ground there stays flat under the figures.
    const float roughness = (1 - Mound(at, {0, 4}, 16, 40)) * (1.3f * Swell(at, 17) + 2 * Swell(at, 47));
    return SEA_HEIGHT - SEA_DEPTH + bluff + hills + roughness;
}

Color GroundColor(Vector3 point, Vector3 normal) {
    const Vector2 at(point.x, point.z);
    // Tested before the slope, so a steep bank near the water is still sand.
    if (point.y < SEA_HEIGHT + 1.2f) return palette::SAND;
    if (normal.y < 0.85f) return palette::ROCK;
    const Color grass = Lerp(palette::GRASS_DARK, palette::GRASS_DRY, 0.4f + 0.5f * Swell(at, 9));
    return grass.Shaded(1 + 0.06f * Swell(at, 1.3f));
}

void AddLand() {
    auto& terrain = SceneObject::Create("Terrain").Add<Terrain>();
    // 128 cells of 4 m make 512 m a side, reaching from just behind the camera to beyond the far
    // hills.
    terrain.grid = HeightGrid({-220, -30}, 4, 128, Height);
    terrain.paint = GroundColor;
    terrain.detailDistance = 36;
    terrain.details = {{props::GrassTuft(), [](Vector3, Vector3) { return 3.0f; }, true},
                       {props::Pebble(palette::ROCK), [](Vector3, Vector3) { return 0.08f; }}};

    auto& scenery = SceneObject::Create("Scenery").Add<Scenery>();
    const auto place = [&](const Prop& prop, Vector2 at, float yaw, float scale = 1) {
        // Takes the height from the grid and not from Height, so that props stand on the surface
        // as drawn between its points.
        scenery.Add(prop.mesh, {at.x, terrain.grid.HeightAt(at.x, at.y), at.y}, yaw, scale);
    };
    place(props::Lighthouse(), HEADLAND, 180);
    place(props::House({9, 6}, 1, palette::PLASTER, palette::ROOF_TILE), HEADLAND + Vector2(-12, 0), 200);
    place(props::WatchTower(), {-13, 18}, 160);
    place(props::Tent(palette::OLIVE), {-7, 10}, 130);
    place(props::Sandbags(), {-2, 4.6f}, 170);
    place(props::Crates(), {-4.5f, 8}, 20);
    place(props::Barrels(palette::RUST), {7.4f, 2.6f}, 70);
    place(props::TankTrap(), {-5, 3}, 30);

    constexpr int TREE_TRIES = 420;
    const Prop pines[] = {props::Pine(1), props::Pine(2), props::Pine(3)};
    // A fixed seed grows the same wood each time. Position and scale are drawn before the height
    // test, so a rejected try does not shift the later ones.
    RandomStream random(1);
    for (int tree = 0; tree < TREE_TRIES; ++tree) {
        const Vector2 at{random.Range(-170, -16), random.Range(18, 200)};
        const float scale = random.Range(0.8f, 1.3f);
        if (Height(at.x, at.y) > SEA_HEIGHT + 3) place(pines[tree % std::size(pines)], at, tree * 40.0f, scale);
    }
}

void AddCamera() {
    const Ref<SceneObject> eye = SceneObject::Create("Menu Camera", EYE);
    eye->tag = Camera::MAIN_TAG;
    eye->Add<Camera>().fieldOfView = 42;
    eye->Add<AudioListener>();
    // A slow drift, which shows the depth of the scene.
    eye->Add<Binding>([eye] {
        const float time = Time::SinceSceneLoad();
        // The offset is 0 at time 0, so the drift starts from EYE without a jump. Turning comes
        // after moving, because the direction to the target depends on the new position.
        eye->SetPosition(EYE + Vector3(0.35f * std::sin(time * 0.21f), 0.08f * std::sin(time * 0.33f), 0));
        eye->LookAt(EYE_TARGET);
    });
}

}  // namespace

void AddMenuBackdrop() {
    AddDaylight(Climate::Evening, SUN_YAW);
    AddSea(Climate::Evening, SEA_HEIGHT);
    AddWind();
    AddLand();
    AddBackdropCast();
    AddCamera();
}

}  // namespace anvil
