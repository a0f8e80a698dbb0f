/*
 * Registers scenes for development under names of their own, and builds most of them here from
 * small helpers for cameras, marker boxes and bare tool objects. The SCENES table pairs each name
 * with its builder, which runs when the scene is loaded. AddPortraitStudio sets a weapon before
 * one camera and a white quad before a second, then hands both to a WeaponPhotoShoot. Development
 * builds also subscribe to scene loads in order to add the cheat panel.
 */
#include "content/devtools/devtools.h"

#include "content/environment/environment.h"
#include "content/environment/side_scenes.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/palette.h"
#include "content/weapons/catalogue.h"
#include "devtools/demos.h"
#include "devtools/test_server_host.h"
#include "devtools/weapon_photo_shoot.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core.h"
#include "engine/engine.h"
#include "engine/render/debug_lines.h"
#include "player/environment/camera_utilities.h"
#include "ui/game_manager.h"

namespace anvil {
namespace {

/// Outside the chain of scenes, and no battle.
constexpr int NO_BUILD_INDEX = -1;

Camera& AddViewer(Vector3 position, Vector3 target) {
    SceneObject& object = SceneObject::Create("Camera", position);
    object.LookAt(target);
    auto& camera = object.Add<Camera>();
    camera.clear = CameraClear::SolidColor;
    camera.backgroundColor = palette::SLATE;
    return camera;
}

// Orthographic, so the size of a model in the picture does not depend on its distance from the
// camera.
Camera& AddStudioCamera(Vector3 position, Vector3 target) {
    Camera& camera = AddViewer(position, target);
    camera.orthographic = true;
    camera.farClipPlane = 20;
    return camera;
}

// Returns the object it was given, so that a caller can create, mark and extend it in one
// expression. The bevel follows the size: a box of 1 gets 0.125.
SceneObject& AddMarker(SceneObject& object, float size, Color color) {
    MeshBuilder model;
    model.BevelBox({}, Vector3::ONE * size, size / 8, color);
    AddMesh(object, model.Build());
    return object;
}

/// A weapon is built as its owner sees it: off to one side, and about to be drawn. This one rests round its origin.
void AddModel(const Template& weapon) {
    SceneObject& stand = SceneObject::Create("Stand");
    // Stays inactive until the Animator is off and the parts are centred, so that no animation
    // moves them in between.
    stand.SetActive(false);
    SceneObject& model = weapon.Instantiate(&stand);
    if (auto* animator = model.Get<Animator>()) animator->SetEnabled(false);
    Bounds bounds;
    // The union of all mesh parts, measured in world space while the stand is at the origin.
    for (const MeshRenderer* part : model.GetAllInChildren<MeshRenderer>()) bounds.Include(part->WorldBounds());
    // Shifts the children and leaves the model's own position alone. If the bounds are centred on
    // (0, 0.1, 0.4), each child moves by (0, -0.1, -0.4).
    for (SceneObject* child : model.Children()) child->Move(-bounds.Center());
    stand.SetActive(true);
}

// Serves tools that need nothing else in their scene. Each instantiation is a plain function, as
// the SCENES table requires.
template <class Tool>
void BuildBareScene() {
    SceneObject::Create("Tool").Add<Tool>();
}

void BuildAnimationTest() {
    AddDaylight(Climate::Coastal, 40);
    AddViewer({1.5f, 1.5f, -4}, {0, 0.5f, 0});
    SceneObject& stand = SceneObject::Create("Tool");
    AddMarker(stand.AddChild("Box"), 1, palette::SIGNAL_YELLOW);
    AnimatorLayer layer;
    // The trigger "moving" leads from Rest to Hop, and the end of the clip leads back, so one
    // trigger gives one hop: up one unit by 0.3 s and down again by 0.6 s. The clip finds its
    // target by the name "Box", which must match the child added above.
    layer.State("Rest")
        .State("Hop", AnimationClip(0.6f).Move("Box", {{0, {}}, {0.3f, Vector3::UP}, {0.6f, {}}}))
        .Transition("Rest", "Hop", 0, {when::Triggered("moving")})
        .AtEnd("Hop", "Rest", 0);
    stand.Add<Animator>(MakeAnimatorController({layer}));
    stand.Add<TestAnimation>();
    stand.Add<TestDisableFpsPlayerHand>().weaponParent = stand;
}

void BuildGeometryTest() {
    DebugLines::shown = true;
    AddDaylight(Climate::Coastal, 40);
    AddViewer({0, 0, -5}, {});
    // All three markers lie in the plane z = 0, which the camera faces from five units away, so
    // their positions can be read straight off the picture.
    auto& test = AddMarker(SceneObject::Create("Tool", {-2, -1, 0}), 0.15f, palette::WHITE).Add<TestSMath>();
    test.end = AddMarker(SceneObject::Create("End", {2, 0.5f, 0}), 0.15f, palette::WHITE);
    test.probe = AddMarker(SceneObject::Create("Probe", {-0.5f, 1.5f, 0}), 0.15f, palette::SIGNAL_RED);
    test.probe->Add<CameraSway>();
}

// Lambdas without captures convert to function pointers, which lets builders that need arguments
// share the table.
constexpr std::pair<const char*, void (*)()> SCENES[] = {
    {INTRO_SCENE, BuildIntroScene},
    {COMMAND_ROOM_SCENE, BuildCommandRoomScene},
    {"Portrait", [] { AddPortraitStudio("S-IND7", false); }},
    {"LargePortrait", [] { AddPortraitStudio("RK-44", true); }},
    {"GatewayHarness", BuildBareScene<TestServerHost>},
    {"WaitDemo1", BuildBareScene<WaitDemoScript1>},
    {"WaitDemo2", BuildBareScene<WaitDemoScript2>},
    {"AnimationTest", BuildAnimationTest},
    {"GeometryTest", BuildGeometryTest},
};

}  // namespace

WeaponPhotoShoot& AddPortraitStudio(std::string_view weaponName, bool large) {
    // A name that matches no entry adds no model and raises no error; the cameras and the quad are
    // still made.
    for (const WeaponManager::EntryPtr& entry : MakeWeaponCatalogue()) {
        if (entry->name == weaponName) AddModel(entry->template_);
    }

    // Out of the first camera's sight, and so large that a rifle or a pistol fills the second one's narrowed view.
    const Vector3 screen(0, -100, 0);
    const float half = large ? 1.1f : 1.4f;
    MeshBuilder quad;
    quad.Quad({-half, -half, 0}, {-half, half, 0}, {half, half, 0}, {half, -half, 0}, Color::WHITE);

    // Looks along +x from one unit away, so a weapon that points along z is seen from its side.
    auto& shoot = AddStudioCamera(Vector3::LEFT, {}).Object().Add<WeaponPhotoShoot>();
    shoot.large = large;
    shoot.pass2Quad = AddMesh(SceneObject::Create("Quad", screen), quad.Build(), UnlitMaterial());
    shoot.pass2Camera = AddStudioCamera(screen + Vector3::BACK, screen);
    shoot.pass2Camera->orthographicSize = 1;
    // So bright that the darkest part is white too.
    shoot.material = UnlitMaterial();
    // Even the darkest 8-bit step above black, 1/255, reaches 1 when multiplied by 255.
    shoot.material->tintColor = Color::WHITE.Shaded(255);
    return shoot;
}

void RegisterDeveloperTools() {
    for (const auto& [name, build] : SCENES) Scenes::Register(name, NO_BUILD_INDEX, build);
    if (!Engine::IsDevelopmentBuild()) return;
    // Runs at each scene load, so every accepted battle gets a new panel of its own.
    Scenes::loaded.Subscribe([](const SceneInfo& scene) {
        if (GameManager::IngameLevel(scene.buildIndex)) CheatPanelTemplate().Instantiate();
    });
}

}  // namespace anvil
