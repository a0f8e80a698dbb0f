/*
 * Checks the scenery, cameras, lighting, instruments and effects around the player. Most tests
 * build a small scene, run some frames and then compare component state or captured pixels. Render
 * settings, quality level and screen size are global, so tests set what they need before
 * measuring.
 */
#include "content/environment/environment.h"

#include "content/kit/mesh_builder.h"
#include "engine/core.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/screen.h"
#include "engine/render/graphics.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "player/environment/camera_utilities.h"
#include "player/environment/decal_manager.h"
#include "player/environment/instrument_guides.h"
#include "player/environment/minimap_camera.h"
#include "player/environment/rendering_utilities.h"
#include "player/environment/scenery_camera.h"
#include "player/environment/sound_bank.h"
#include "player/environment/time_of_day.h"
#include "support/engine/engine_test.h"
#include "support/engine/screenshot.h"
#include "ui/game_manager.h"

namespace anvil {
namespace {

class Environment : public EngineTest {
protected:
    // Registers a scene that builds the environment, loads it and runs two frames, after which the
    // level's `instance` pointers can be used.
    void LoadLevel() {
        Scenes::Register("Level", -1, [] { AddEnvironment({}); });
        Scenes::Load("Level");
        RunFrames(2);
    }

    static MeshRenderer& AddBlock(const MaterialPtr& material) {
        // Built once and shared by all blocks, so a component that wrote into it would show up on
        // the others. The red of 0.2 is what a later test expects to find as alpha.
        static const MeshPtr mesh = [] {
            MeshBuilder model;
            model.Box({}, Vector3::ONE, Color(0.2f, 1, 1));
            return model.Build();
        }();
        return AddMesh(SceneObject::Create("Block"), mesh, material);
    }
};

TEST_F(Environment, ALevelOpensOnBlackAndItsProbesAreRenderedBehindThat) {
    LoadLevel();
    const Camera& camera = *SceneryCamera::instance->camera;
    // An empty mask draws no layer at all, so the screen stays black until the mask is opened.
    EXPECT_EQ(camera.cullingMask, 0);
    EXPECT_EQ(Graphics::Capture().At(500, 500), Pixel::From(Color::BLACK));
    RunSeconds(0.6f);
    EXPECT_EQ(camera.cullingMask, ALL_LAYERS);
    EXPECT_GT(Graphics::Capture().At(500, 500).b, 100);

    const ReflectionProber& prober = *ReflectionProber::instance;
    // Both captures must exist before they are dereferenced below.
    ASSERT_TRUE(prober.normalProbe->Captured() && prober.nightVisionProbe->Captured());
    // Compares green with blue in one captured face: the plain sky leans towards blue, the night
    // vision picture towards green.
    const auto greenness = [](const ReflectionProbe& probe) {
        return (*probe.Captured())[2].g - (*probe.Captured())[2].b;
    };
    EXPECT_LT(greenness(*prober.normalProbe), 0);
    EXPECT_GT(greenness(*prober.nightVisionProbe), 0);
    EXPECT_EQ(prober.normalProbe->size, prober.enabledBounds);
}

TEST_F(Environment, NightVisionIsAnOverlayOnTheNightThatLeavesNoTrace) {
    SceneObject& managers = SceneObject::Create("Managers");
    // Without this, loading the level would destroy the manager and the night setting with it.
    managers.KeepAcrossLoads();
    managers.Add<GameManager>().nightMode = true;
    LoadLevel();
    RunSeconds(1);
    TimeOfDay& mood = *TimeOfDay::instance;
    EXPECT_FALSE(mood.Object().FindChild("Day")->IsActive());
    EXPECT_TRUE(mood.Object().FindChild("Night")->IsActive());

    const RenderSettings& settings = RenderSettings::Current();
    // Taken by value before night vision is applied, so the comparisons below use untouched
    // numbers.
    const TimeOfDay::Atmosphere night = mood.nightAtmosphere;
    const Light& moon = *mood.lights.at(0);
    const float moonlight = moon.intensity;
    // Created after the level had gathered its lights, so night vision must leave it alone.
    const Light& later = SceneObject::Create("Flare").Add<Light>();
    // Applied twice, but the result must be that of one application. With a moonlight of 1 that is
    // 4.4, where applying it to its own result would give 18.
    for (int times = 0; times < 2; ++times) mood.ApplyNightvision();
    EXPECT_FLOAT_EQ(moon.intensity, moonlight * 4 + 0.4f);
    EXPECT_EQ(later.intensity, 1);
    // Colours keep 0.3 of their value, green gains 0.7, and the sky is then brightened by 2.1. A
    // sky without green would end at 0.7 * 2.1 = 1.47.
    EXPECT_NEAR(settings.ambientSky.g, (night.sky.g * 0.3f + 0.7f) * 2.1f, 1e-5f);
    EXPECT_NEAR(settings.fogColor.r, night.fog.r * 0.3f, 1e-5f);
    EXPECT_FLOAT_EQ(settings.skybox->exposure, 2.1f);
    EXPECT_EQ(ReflectionProber::instance->normalProbe->size, Vector3::ZERO);

    mood.ResetAtmosphere();
    // Compared exactly, so the old value itself has to return; calculating backwards from the
    // brightened one could leave a rounding error.
    EXPECT_EQ(moon.intensity, moonlight);
    EXPECT_EQ(settings.ambientSky, night.sky);
    EXPECT_EQ(settings.fogColor, night.fog);
    EXPECT_EQ(settings.skybox->exposure, 1);
    // The sky in use is a copy, so changing its exposure does not touch the material that the
    // atmosphere refers to.
    EXPECT_NE(settings.skybox, night.skyboxMaterial);
}

TEST_F(Environment, TheWorldIsTintedOnlyThroughAnEnabledCameraUnderWaterAndTheHudNever) {
    LoadLevel();
    RunSeconds(1);
    Camera& diver = AddCamera({0, -1, 0}, {0, -1, 5});
    // A higher depth lets the diver's camera draw after the scenery camera, so its picture is the
    // one captured.
    diver.depth = SceneryCamera::instance->camera->depth + 1;
    diver.Object().Add<UnderwaterCamera>();
    // A white plate in the middle of the screen, as a button of the HUD.
    RectTransform::Of(SceneObject::Create("Hud").Add<Canvas>().Object().AddChild("Plate").Add<Image>().Object())
        .SetSize({100, 100});
    // Runs a frame first so that the last change takes effect. The first sample is the middle of
    // the screen, on the plate; the second lies well outside it, where low green means tint.
    const auto tinted = [&] {
        RunFrames();
        const Bitmap picture = Graphics::Capture();
        EXPECT_EQ(picture.At(568, 320), Pixel::From(Color::WHITE)) << "the HUD is tinted";
        return picture.At(500, 630).g < 80;
    };
    EXPECT_TRUE(tinted());
    diver.SetEnabled(false);
    EXPECT_FALSE(tinted());
    diver.SetEnabled(true);
    // The water's surface lies between y = -1 and y = 1, so this lifts the camera out of it.
    diver.Object().SetPosition({0, 1, 0});
    EXPECT_FALSE(tinted());
}

TEST_F(Environment, TheMinimapIsPicturedOnceAndWithoutFog) {
    RenderSettings::Current().fog = true;
    // At this density a block 20 away would vanish in the fog, so a pure green pixel proves that
    // the picture was taken without it.
    RenderSettings::Current().fogDensity = 1;
    MeshRenderer& block = AddBlock(UnlitMaterial(Color::GREEN));
    auto& minimap = AddCamera({0, 0, -20}, {}).Object().Add<MinimapCamera>();
    Graphics::Start();
    RunFrames();
    EXPECT_TRUE(RenderSettings::Current().fog);
    EXPECT_FALSE(minimap.camera->IsEnabled());
    // Hides the block and draws again. The texture still shows it, so the minimap was not rendered
    // a second time.
    block.SetEnabled(false);
    Graphics::DrawFrame();
    EXPECT_EQ(minimap.minimapRenderTexture->ReadPixels().At(512, 512), Pixel::From(Color::GREEN));
}

TEST_F(Environment, TheFarPlaneFollowsTheFarthestSurfaceAndAFollowerTheCamera) {
    Camera& camera = AddCamera({3, 0, 0}, {3, 0, 1}, 2);
    camera.Object().Add<CameraAutoClippingPlanes>();
    const SceneObject& follower = SceneObject::Create("Follower").Add<FollowMainCamera>().Object();
    RunFrames(4);
    // With nothing in front of the camera the far plane rests at 5.
    EXPECT_EQ(camera.farClipPlane, 5);
    EXPECT_TRUE(IsNear(follower.Position(), {3, 0, 0}));

    // The box is 1 thick and centred on 80.5, so its near face lies at z = 80.
    SceneObject::Create("Wall", {0, 0, 80.5f}).Add<BoxCollider>(Vector3(50, 50, 1));
    RunFrames(3);
    EXPECT_EQ(camera.farClipPlane, 5);
    // Three frames at the former size did not yet move the plane; on a screen of 8 by 8 one frame
    // is enough.
    Screen::SetSize(8, 8);
    RunFrames();
    EXPECT_NEAR(camera.farClipPlane, 80, 0.2f);
}

TEST_F(Environment, GuidesShowAVehiclesAttitudeAndCourse) {
    SceneObject& vehicle = SceneObject::Create("Vehicle", {}, Quaternion::Euler(10, 40, 25));
    auto& body = vehicle.Add<Rigidbody>();
    // Gravity would change the velocity that the heading guide reads.
    body.useGravity = false;
    const SceneObject& roll = vehicle.AddChild("Roll").Add<RollGuide>().Object();
    const SceneObject& level = vehicle.AddChild("Level").Add<PitchRollGuide>().Object();
    const SceneObject& heading = vehicle.AddChild("Heading").Add<HeadingGuide>().Object();
    auto& dial = SceneObject::Create("Dial").Add<DeltaYawGui>();
    dial.a = SceneObject::Create("Turret", {}, Quaternion::Euler(0, 100, 0));
    dial.b = SceneObject::Create("Hull", {}, Quaternion::Euler(0, 30, 0));
    dial.offset = {0, 5, 0};
    dial.DelayFrame = 2;

    // Too slow to count as a course, so the heading guide stays aligned with the vehicle.
    body.SetVelocity({-0.15f, 0, 0});
    RunFrames(2);
    // The roll guide takes out the roll of 25 and keeps the pitch; the level guide takes out both
    // and keeps the yaw of 40.
    EXPECT_LT(Angle(roll.Rotation(), Quaternion::Euler(10, 40, 0)), 0.1f);
    EXPECT_LT(Angle(level.Rotation(), Quaternion::Euler(0, 40, 0)), 0.1f);
    EXPECT_LT(Angle(heading.Rotation(), vehicle.Rotation()), 0.1f);
    EXPECT_EQ(dial.Object().EulerAngles().y, 0);

    body.SetVelocity(Vector3::LEFT);
    RunFrames();
    // The dial stood still for its two frames of delay. Now it shows the difference in yaw plus
    // the offset: 100 - 30 + 5 = 75.
    EXPECT_NEAR(dial.Object().EulerAngles().y, 75, 0.01f);
    // The guide turns by 200 degrees per second, so one frame covers a single step of that. No
    // turn is longer than 180, hence one second is enough to finish it.
    EXPECT_NEAR(Angle(heading.Rotation(), vehicle.Rotation()), 200 * Time::FIXED_STEP, 0.1f);
    RunSeconds(1);
    EXPECT_TRUE(IsNear(heading.Forward(), Vector3::LEFT, 0.01f));
}

TEST_F(Environment, RenderingUtilitiesChangeOnlyWhatIsTheirs) {
    const MaterialPtr shared = LitMaterial();
    const MeshRenderer& bystander = AddBlock(shared);
    MeshRenderer& block = AddBlock(shared);
    SceneObject& object = block.Object();
    // Kept inactive while components are added, so that they start with their fields already set.
    object.SetActive(false);
    object.Add<UvAutoScroll>().speed = {0.5f, 0};
    object.Add<ForceRenderQueue>().queue = 3100;
    object.Add<VertexRedToAlpha>();
    object.Add<DisableMeshRenderer>();
    auto& changer = object.Add<MaterialColorChanger>();
    changer.material = shared;
    changer.color = Color::RED;
    object.SetActive(true);
    RunFrames(90);

    // 90 frames are 3 seconds, and 3 * 0.5 = 1.5. The offset and the queue go to a material of the
    // block's own, as the checks on `shared` below confirm.
    EXPECT_NEAR(block.sharedMaterial->mainTextureOffset.x, 1.5f, 1e-3f);
    EXPECT_EQ(block.sharedMaterial->Queue(), 3100);
    // The red of 0.2 becomes alpha: 0.2 * 255 = 51. The bystander keeps 255, so the block must
    // have received its own copy of the mesh.
    EXPECT_EQ(block.mesh->colors[0].a, 51);
    EXPECT_FALSE(block.IsEnabled());
    // The colour changer is the exception: it writes to the very material it was given, which the
    // bystander uses too.
    EXPECT_EQ(shared->color, Color::RED);
    EXPECT_EQ(shared->mainTextureOffset.x, 0);
    EXPECT_EQ(shared->Queue(), Material::OPAQUE_QUEUE);
    EXPECT_EQ(bystander.mesh->colors[0].a, 255);
}

TEST_F(Environment, ASoundBankNeverRepeatsItself) {
    SceneObject& object = SceneObject::Create("Bank");
    object.Add<AudioSource>();
    auto& bank = object.Add<SoundBank>();
    bank.clips.resize(3);
    RunFrames();
    for (int times = 0; times < 30; ++times) {
        const int last = bank.lastIndex;
        bank.PlayRandom();
        ASSERT_NE(bank.lastIndex, last);
    }
    // With one clip there is nothing else to choose, so a repeat has to be allowed here. The last
    // index may also lie beyond the shortened list.
    bank.clips.resize(1);
    bank.PlayRandom();
    EXPECT_EQ(bank.lastIndex, 0);
}

TEST_F(Environment, TheQuadStoreWrapsRoundAtTheQualitysBudget) {
    QualitySettings::SetLevel(0);
    auto& decals = SceneObject::Create("Decals").Add<DecalManager>();
    const auto type = DecalManager::DecalType::Impact;
    // Pushes 201 quads into room for 200. The last one wraps round to slot 0, so the mesh keeps
    // 200 * 4 = 800 vertices and the first of them has x = 200.
    for (int quad = 0; quad <= 200; ++quad) decals.PushQuad(Vector3(quad, 0, 0), {}, {}, {}, Vector3::UP, type);
    DecalManager::MeshData& data = decals.decalMeshData[type];
    // The quads reach the mesh only here, and the flag is cleared along with that.
    data.UpdateMesh();
    EXPECT_EQ(data.mesh->vertices.size(), 800u);
    EXPECT_EQ(data.mesh->vertices[0].x, 200);
    EXPECT_FALSE(data.meshNeedsUpdating);
}

TEST(MeanFilter, StartsFullOfZeros) {
    MeanFilter filter(4);
    // The window of 4 begins with zeros, so each 1 adds a quarter. The fifth one pushes out a 1
    // and the mean stays.
    for (const float expected : {0.25f, 0.5f, 0.75f, 1.0f, 1.0f}) EXPECT_EQ(filter.Tick(1), expected);
    // A window of 0 passes the input through instead of dividing by zero.
    EXPECT_EQ(MeanFilterVector3(0).Tick(Vector3::ONE), Vector3::ONE);
}

}  // namespace
}  // namespace anvil
