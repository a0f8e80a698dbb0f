/*
 * Renders small scenes and checks the pixels that come back. The fixture holds one camera and
 * hands out flat-coloured squares; a test places things, changes a setting and asks Seen for the
 * pixel at a world point, which projects the point and draws a fresh frame. Where pixels do not
 * tell enough, tests compare the draw calls and triangles counted for the last frame, or check
 * that no graphics context was started. The last test handles bitmaps alone and needs no fixture.
 */
#include "engine/core.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/painter.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/terrain.h"
#include "support/engine/engine_test.h"
#include "support/engine/screenshot.h"

namespace anvil {
namespace {

/// A unit square in the xy plane that faces a camera which looks along +z.
MeshPtr Square() {
    // A new mesh for each call, so a test may write traits into it without changing another
    // square.
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
    mesh->uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // Both triangles run clockwise as seen from -z, which makes that side the front. In the
    // opposite order a single-sided material would show the camera nothing.
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

class Drawing : public EngineTest {
protected:
    Drawing() { Screen::SetSize(240, 160); }
    // The overlay is a static hook: left set, it would go on painting over the pictures of later
    // tests.
    ~Drawing() override { Graphics::overlay = nullptr; }

    static MeshRenderer& AddSquare(Vector3 position, Color color) {
        return AddMesh(SceneObject::Create("Square", position), Square(), UnlitMaterial(color));
    }

    /// What the frame shows at that point of the world.
    Pixel Seen(Vector3 point) const {
        // Flooring picks the pixel that holds the projected point. Each call captures anew, so a
        // change made just before it is already in the picture.
        const Vector3 spot = camera.WorldToScreenPoint(point);
        return Graphics::Capture().At(FloorToInt(spot.x), FloorToInt(spot.y));
    }

    const Pixel red = Pixel::From(Color::RED);
    const Pixel green = Pixel::From(Color::GREEN);
    const Pixel blue = Pixel::From(Color::BLUE);
    // Members are initialised before the constructor's body runs, so the camera exists before the
    // screen gets its size of 240 by 160. Its projection has to follow the size as it is later.
    Camera& camera = AddCamera({0, 2, -6}, {0, 2, 0});
};

TEST_F(Drawing, ThingsShowWhereTheCameraProjectsThemAndRaysLeadBack) {
    const Vector3 place(2, 3, 1);
    MeshRenderer& square = AddSquare(place, Color::RED);
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        EXPECT_EQ(Seen(place), red);
        const Vector3 spot = camera.WorldToScreenPoint(place);
        // The place lies to the right of and above the camera's axis. The middle of the screen is
        // (120, 80), so both coordinates must be greater, and screen y grows upwards.
        EXPECT_GT(spot.x, 120);
        EXPECT_GT(spot.y, 80);
        const Ray ray = camera.ScreenPointToRay({spot.x, spot.y});
        // Going along the ray as far as the place is from its origin must end at the place, in
        // perspective and orthographic views alike.
        EXPECT_TRUE(IsNear(ray.PointAt(Distance(ray.origin, place)), place));
    }

    square.Object().SetEulerAngles({0, 180, 0});
    EXPECT_NE(Seen(place), red) << "its back";
    square.OwnMaterial().doubleSided = true;
    EXPECT_EQ(Seen(place), red);
    camera.cullingMask = ~MaskOf(0);
    EXPECT_NE(Seen(place), red);
}

TEST_F(Drawing, ViewModelsQueuesLaterCamerasAndTheOverlayComeOutOnTop) {
    const Vector3 middle(0, 2, 0);
    AddSquare(middle, Color::RED);
    MeshRenderer& behind = AddSquare({0, 2, 2}, Color::GREEN);
    EXPECT_EQ(Seen(middle), red);
    // Green stands 2 m behind red, so only drawing it as a view model can bring it to the front
    // here.
    behind.viewModel = true;
    EXPECT_EQ(Seen(middle), green);
    behind.viewModel = false;
    behind.OwnMaterial().depthTest = false;
    // It takes both settings: the queue has green drawn after red, and without the depth test it
    // is not rejected for lying behind.
    behind.OwnMaterial().renderQueue = Material::OVERLAY_QUEUE;
    EXPECT_EQ(Seen(middle), green);

    AddSquare({0, 2, 4}, Color::BLUE).Object().SetLayer(9);
    Camera& second = AddCamera({0, 2, -6}, middle);
    second.depth = 1;
    // Keeps the first camera's colours but drops its depths, so the blue square at z = 4 can cover
    // the nearer ones. The mask keeps those out of the second view.
    second.clear = CameraClear::DepthOnly;
    second.cullingMask = MaskOf(9);
    EXPECT_EQ(Seen(middle), blue);

    Graphics::overlay = [](Painter& painter) {
        painter.PushClip({0, 0, 100, 100});
        // Clips intersect: x from 50 to 100 and y from 0 to 20 remain. (75, 10) lies inside; (125,
        // 10) lies in the second clip but outside the first; (75, 150) would turn red if the
        // picture were upside down.
        painter.PushClip({50, 0, 100, 20});
        painter.Fill({0, 0, 240, 160}, Color::RED);
    };
    const Bitmap picture = Graphics::Capture();
    EXPECT_EQ(picture.At(75, 10), red);
    EXPECT_NE(picture.At(125, 10), red);
    EXPECT_NE(picture.At(75, 150), red);
}

TEST_F(Drawing, TexturesFollowTheirOffsetAndTheirEdits) {
    Bitmap halves(2, 1, red);
    halves.At(1, 0) = green;
    Material& material = AddSquare({0, 2, 0}, Color::WHITE).OwnMaterial();
    material.mainTexture = MakeTexture(halves);
    material.mainTexture->smooth = false;
    // With this scale the square spans u from 0 to 0.5, so its middle reads u = 0.25, the red
    // texel. The offset of 0.5 moves that to 0.75, the green one.
    material.mainTextureScale = {0.5f, 1};
    EXPECT_EQ(Seen({0, 2, 0}), red);
    material.mainTextureOffset = {0.5f, 0};
    EXPECT_EQ(Seen({0, 2, 0}), green);
    material.mainTexture->EditPixels().At(1, 0) = blue;
    EXPECT_EQ(Seen({0, 2, 0}), blue);
}

TEST_F(Drawing, SkinFollowsItsBones) {
    SceneObject& body = SceneObject::Create("Body", {0, 2, 0});
    SceneObject& arm = body.AddChild("Arm", {0.3f, 0, 0});
    auto& skin = body.Add<SkinnedMeshRenderer>();
    skin.mesh = Square();
    // All four corners hang on bone 1, the arm, so the body's own place counts only through it.
    skin.mesh->traits.assign(4, {.bone = 1});
    skin.sharedMaterial = UnlitMaterial(Color::RED);
    skin.Bind({body, arm});
    // Binding takes the arm's offset of 0.3 as the rest pose, so the square still spans x from
    // -0.5 to 0.5. If the offset were added, it would begin at -0.2 and miss this point.
    EXPECT_EQ(Seen({-0.4f, 2, 0}), red);
    arm.Move({1.2f, 0, 0});
    EXPECT_NE(Seen({0, 2, 0}), red);
    EXPECT_EQ(Seen({1.2f, 2, 0}), red);
}

// A crowd's far forms: each soldier has his own copy of his team's material, and all of a team are one call.
TEST_F(Drawing, FarFormsDrawnTogetherTakeOneCallForEachLookAndStayWhereTheirBonesAre) {
    // The counts of a frame without the soldiers are subtracted below, so that only what this test
    // adds is measured.
    Graphics::DrawFrame();
    const Graphics::Statistics empty = Graphics::LastFrame();
    const MeshPtr far = Square();
    far->traits.assign(4, {.bone = 1});
    far->drawnTogether = true;
    const MaterialPtr team = UnlitMaterial(Color::RED);
    std::vector<SceneObject*> arms;
    for (const float x : {-1.5f, 0.0f}) {
        SceneObject& body = SceneObject::Create("Body", {x, 2, 0});
        arms.push_back(&body.AddChild("Arm", {0, 0.6f, 0}));
        auto& skin = body.Add<SkinnedMeshRenderer>();
        skin.mesh = far;
        // Equal looks in separate objects: grouping by the material's address would give each
        // soldier a call of his own.
        skin.sharedMaterial = std::make_shared<Material>(*team);
        skin.Bind({body, *arms.back()});
    }
    AddMesh(SceneObject::Create("Gun", {1.5f, 2, 0}, Quaternion::Euler(0, 0, 45)), far, UnlitMaterial(Color::BLUE));
    arms[0]->Move({0, 0.2f, 0});
    arms[1]->Move({0, 1.2f, 0});

    EXPECT_EQ(Seen({-1.5f, 2, 0}), red);
    EXPECT_NE(Seen({0, 2, 0}), red);
    EXPECT_EQ(Seen({0, 3.2f, 0}), red);
    // Turned by 45 degrees, the square reaches 0.71 up from its centre instead of 0.5, so 0.6 is
    // inside. The point 0.4 across and 0.4 up would be inside only if it were not turned.
    EXPECT_EQ(Seen({1.5f, 2.6f, 0}), blue);
    EXPECT_NE(Seen({1.9f, 2.4f, 0}), blue) << "turned with its object";
    // One call for the two red soldiers and one for the blue gun; three squares of two triangles
    // make 6.
    EXPECT_EQ(Graphics::LastFrame().drawCalls - empty.drawCalls, 2);
    EXPECT_EQ(Graphics::LastFrame().triangles - empty.triangles, 6);

    // The next frame writes fewer into the same buffers, and nothing of the last one is left in them.
    arms[1]->Parent()->SetActive(false);
    EXPECT_NE(Seen({0, 3.2f, 0}), red);
    EXPECT_EQ(Seen({-1.5f, 2, 0}), red);
    EXPECT_EQ(Graphics::LastFrame().triangles - empty.triangles, 4);
    arms[0]->Move({0, 1, 0});
    EXPECT_NE(Seen({-1.5f, 2, 0}), red) << "where the arm was";
    EXPECT_EQ(Seen({-1.5f, 3.2f, 0}), red) << "where it went";
}

TEST_F(Drawing, MovingThingsAndSceneryCastShadowsExceptAtTheLowestQuality) {
    AddSunAndLawn();
    Scenes::FindObject("Sun")->SetEulerAngles({90, 0, 0});
    camera.Object().SetPosition({0, 12, -14});
    camera.Object().LookAt({0, 0, 12});
    // Turns the front of a square, which looks along -z, down towards the lawn.
    const Quaternion faceDown = Quaternion::Euler(-90, 0, 0);
    const int sunlit = Seen({0, 0, 0}).g;

    MeshRenderer& hidden = AddMesh(SceneObject::Create("Roof", {0, 30, 0}, faceDown), Square());
    hidden.Object().SetLocalScale({3, 3, 3});
    hidden.shadowCasting = ShadowCasting::ShadowsOnly;
    // Spans z from 75 to 165, above the second spot at z = 110. At level 1 that is far beyond the
    // 45 m to which moving things cast their shadows.
    SceneObject::Create("Scenery").Add<Scenery>().Add(Square(), {0, 60, 120}, faceDown, {40, 90, 1});
    for (const int level : {1, 3, 0}) {
        QualitySettings::SetLevel(level);
        for (const Vector3 spot : {Vector3(0, 0, 0), Vector3(0, 0, 110)}) {
            // Compares two truths: the spot is darker than sunlit by more than 30 exactly when the
            // level is above 0.
            EXPECT_EQ(Seen(spot).g<sunlit - 30, level> 0) << level << " at " << spot.z;
        }
        // The roof is 3 m wide around x = 0, so x = 5 stays in the sun and shows that a level does
        // not simply darken the picture.
        EXPECT_NEAR(Seen({5, 0, 0}).g, sunlit, 2);
    }
}

TEST_F(Drawing, OnlyMovingThingsWhoseShadowCanBeSeenAreDrawnIntoTheShadowMap) {
    AddSunAndLawn();
    Scenes::FindObject("Sun")->SetEulerAngles({90, 0, 0});
    QualitySettings::SetLevel(1);
    // The camera stands at z = -6 and looks along z; shadows reach 45 m.
    struct Case {
        const char* name;
        Vector3 position;
        float size;
        bool casts;
    };
    // Being near enough is not sufficient: the small square at z = 30 is 36 m from the camera,
    // within the 45 m, yet is left out for its size. The one at (25, 1, 35) is about 48 m away.
    const Case cases[] = {
        {"in view", {0, 1, 5}, 3, true},
        {"at the edge of the view", {4.3f, 1, 0}, 3, true},
        {"behind the camera", {0, 1, -12}, 3, false},
        {"beside the view", {-20, 1, 4}, 3, false},
        {"beyond the shadow distance", {25, 1, 35}, 3, false},
        {"small, near", {0, 1, 4}, 0.9f, true},
        {"small, far", {0, 1, 30}, 0.9f, false},
    };
    for (const Case& test : cases) {
        MeshRenderer& caster =
            AddMesh(SceneObject::Create("Caster", test.position, Quaternion::Euler(90, 0, 0)), Square());
        caster.Object().SetLocalScale(Vector3::ONE * test.size);
        int calls[2];
        // The same frame is drawn without and with casting, so the difference in calls is what the
        // shadow map took: 1 or 0.
        for (const bool casting : {false, true}) {
            caster.shadowCasting = casting ? ShadowCasting::On : ShadowCasting::Off;
            Graphics::DrawFrame();
            calls[casting] = Graphics::LastFrame().drawCalls;
        }
        EXPECT_EQ(calls[1] - calls[0], test.casts ? 1 : 0) << test.name;
        // A caster left behind would stand in the frames of the next case.
        DestroyNow(&caster.Object());
    }
}

TEST_F(Drawing, EachKindOfLightAndEffectChangesThePicture) {
    AddSunAndLawn();
    SceneObject& middle = SceneObject::Create("Middle", {0, 1, 0});
    MeshRenderer& mirror = AddMesh(SceneObject::Create("Mirror", {-2, 2, -2}), Square(), LitMaterial(Color::BLACK));
    mirror.mesh->traits.assign(4, {.gloss = 255});
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"point light", [&] { middle.Add<Light>().intensity = 2; }},
        {"probe",
         [&] {
             // The probe records its surroundings while sky and fog are red. The settings are
             // reset afterwards, so the red has to reach the black, glossy mirror through what was
             // recorded.
             RenderSettings::Current().fogColor = RenderSettings::Current().skybox->skyTint = Color::RED;
             auto& probe = camera.Object().Add<ReflectionProbe>();
             probe.RenderProbe();
             RenderSettings::Current() = {};
         }},
        {"debug line",
         [] {
             DebugLines::shown = true;
             DebugLines::Draw({-5, 3, 0}, {5, 3, 0}, Color::BLACK);
         }},
        {"water",
         [] {
             SceneObject::Create("Water", {0, 0.5f, 0}).Add<Water>();
         }},
        {"fog",
         [] {
             RenderSettings::Current().fog = true;
             RenderSettings::Current().fogDensity = 0.05f;
         }},
        {"grain", [&] { camera.Object().Add<FilmGrain>(); }},
        {"tint", [&] { camera.tint = Color(0, 0, 1, 0.5f); }},
    };
    for (const auto& [name, step] : steps) {
        // Effects pile up from step to step, so each is measured against the picture just before
        // it and not against the first.
        const Bitmap before = Graphics::Capture();
        step();
        EXPECT_GT(Difference(before, Graphics::Capture()), 0.003f) << name;
    }
}

TEST_F(Drawing, ARenderAskedForWithoutAContextIsMadeUpLaterAsItWasAskedFor) {
    AddSquare({0, 2, 0}, Color::RED);
    camera.targetTexture = std::make_shared<RenderTexture>(32, 32);
    // Nothing can be drawn yet, so the request is kept until ReadPixels needs the picture. Turning
    // the camera away and adding dense fog afterwards must not reach into it.
    camera.Render();
    EXPECT_FALSE(Graphics::IsStarted());
    camera.Object().SetEulerAngles({0, 180, 0});
    RenderSettings::Current().fog = true;
    RenderSettings::Current().fogDensity = 1;
    EXPECT_EQ(camera.targetTexture->ReadPixels().At(16, 16), red);
}

TEST_F(Drawing, ParticlesNeedNoEarlierFramesAndLeaveTheGamesRandomSourceAlone) {
    auto& smoke = SceneObject::Create("Smoke", {0, 2, 0}).Add<ParticleSystem>();
    smoke.emitters = {{.rate = 50, .lifetime = 1, .speed = 1, .cone = 180, .startColor = Color::BLACK}};
    const Bitmap clear = Graphics::Capture();
    // A copy of the stream at this point; at the end both must give the same next bits, which
    // fails if the particles drew from the shared one.
    RandomStream untouched = Random();

    smoke.Play();
    RunSeconds(5);
    // 50 a second, each living 1 s, settle at about 50, although no frame was drawn during the 5
    // s.
    EXPECT_NEAR(static_cast<double>(smoke.Advance().size()), 50, 3);
    EXPECT_GT(Difference(clear, Graphics::Capture()), 0.01f);
    smoke.Stop();
    RunSeconds(0.5f);
    EXPECT_FALSE(smoke.IsPlaying());
    EXPECT_NEAR(static_cast<double>(smoke.Advance().size()), 25, 3) << "those under way live on";

    // Nothing at 0.8 s, as the delay is 1 s; all 7 at 1.3 s; at 2.3 s the burst has died and the
    // system has stopped by itself.
    smoke.emitters = {{.delay = 1, .burst = 7, .lifetime = 1}};
    smoke.Play();
    RunSeconds(0.8f);
    EXPECT_TRUE(smoke.Advance().empty());
    RunSeconds(0.5f);
    EXPECT_EQ(smoke.Advance().size(), 7u);
    RunSeconds(1);
    EXPECT_FALSE(smoke.IsPlaying());
    EXPECT_EQ(Random().Bits(), untouched.Bits());
}

TEST_F(Drawing, VisibilityNeedsNoContext) {
    MeshRenderer& square = AddSquare({0, 2, 0}, Color::RED);
    RunFrames();
    EXPECT_TRUE(square.IsVisible());
    camera.Object().SetEulerAngles({0, 90, 0});
    EXPECT_TRUE(square.IsVisible()) << "until the next visibility step";
    RunFrames();
    EXPECT_FALSE(square.IsVisible());
    EXPECT_FALSE(Graphics::IsStarted());
}

TEST_F(Drawing, TerrainGetsCoarserWithDistanceWithoutCracksAndMatchesItsCollider) {
    auto& terrain = SceneObject::Create("Terrain").Add<Terrain>();
    terrain.grid = HeightGrid({-400, -400}, 4, 200, [](float x, float z) { return 25 * PerlinNoise(x / 70, z / 70); });
    terrain.paint = [](Vector3, Vector3) { return Color::GREEN; };

    const TriangleMesh collider = terrain.grid.Triangles();
    // Looks at every 97th triangle, three indices to each.
    for (std::size_t first = 0; first < collider.indices.size(); first += 3 * 97) {
        const auto corner = [&](int which) { return collider.vertices[collider.indices[first + which]]; };
        const Vector3 middle = (corner(0) + corner(1) + corner(2)) / 3;
        // On a flat triangle the height at the centroid is the mean of its corners. This holds
        // only if HeightAt splits a cell along the same diagonal as the collider.
        ASSERT_NEAR(terrain.grid.HeightAt(middle.x, middle.z), middle.y, 1e-3f);
        ASSERT_GT(Cross(corner(1) - corner(0), corner(2) - corner(0)).y, 0);
    }

    Screen::SetSize(800, 600);
    camera.Object().SetPose({0, 220, 0}, Quaternion::Euler(90, 0, 0));
    camera.fieldOfView = 80;
    camera.clear = CameraClear::SolidColor;
    // The ground is painted green, so a single pure red pixel means a gap through which the
    // background shows.
    camera.backgroundColor = Color::RED;
    const Bitmap picture = Graphics::Capture();
    EXPECT_EQ(std::count(picture.pixels.begin(), picture.pixels.end(), red), 0);
    EXPECT_LT(Graphics::LastFrame().triangles, 16000) << "the ground in view has about 30000";
}

TEST(Bitmaps, SurviveTheirFileFormatsAndBrokenBytesAreRefused) {
    Bitmap picture(32, 32, {200, 40, 40, 255});
    // The first 16 rows are half transparent. PNG must return them exactly; JPEG is lossy, and its
    // blue must stay near 200, not faded by the alpha of 128.
    std::fill_n(picture.pixels.begin(), 32 * 16, Pixel{40, 40, 200, 128});
    const std::string png = picture.EncodePng();
    const std::string jpeg = picture.EncodeJpeg();
    EXPECT_EQ(Bitmap::Decode(png).value().pixels, picture.pixels);
    EXPECT_NEAR(Bitmap::Decode(jpeg).value().At(5, 5).b, 200, 6);

    std::string huge = png;
    // A PNG holds its width at bytes 16 to 19 and its height at 20 to 23, high byte first, so both
    // now claim 8323104 instead of 32.
    huge[17] = huge[21] = 0x7f;
    for (const std::string& bytes : {std::string(), std::string("<html>"), png.substr(0, png.size() / 2),
                                     jpeg.substr(0, jpeg.size() - 10), huge}) {
        EXPECT_FALSE(Bitmap::Decode(bytes));
    }
    // On Linux this device opens but refuses what is written to it as if the disk were full, so
    // the error comes from the writing.
    EXPECT_THROW(picture.SavePng("/dev/full"), std::runtime_error);
}

}  // namespace
}  // namespace anvil
