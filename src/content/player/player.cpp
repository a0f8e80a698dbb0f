#include "content/player/player.h"

#include "actors/actor.h"
#include "content/physics_layers.h"
#include "content/soldier/soldier.h"
#include "content/sounds/sounds.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "player/environment/camera_utilities.h"
#include "player/environment/sound_bank.h"
#include "player/first_person_controller.h"
#include "player/fps_actor_controller.h"
#include "player/player_fp_parent.h"
#include "ui/game_manager.h"

namespace anvil {
namespace {

constexpr float EYE_HEIGHT = 1.62f;
/// Near enough for a rifle's stock at the cheek.
constexpr float FIRST_PERSON_NEAR_PLANE = 0.03f;
/// Wide enough to keep a body on the ground in a level view.
constexpr float THIRD_PERSON_FOV = 80;
/// The camera comes to within 0.15 m of a wall behind a fallen player; its near plane must stay on this side of it,
/// even on the widest screens.
constexpr float THIRD_PERSON_NEAR_PLANE = 0.05f;

constexpr float DEAFENED_VOLUME = 0.25f;

/// Soldiers on foot, and the level and the vehicles that shield them.
constexpr LayerMask AUTO_SHOT_MASK = MaskOf(0) | MaskOf(8) | MaskOf(12);

/// At the default sensitivity a swipe across the whole screen turns the view by 250 degrees.
constexpr float LOOK_DEGREES_PER_UNIT = 5;

Camera& AddView(SceneObject& object) {
    object.tag = Camera::MAIN_TAG;
    auto& camera = object.Add<Camera>();
    object.Add<UnderwaterCamera>();
    return camera;
}

/// Off until the player spawns or falls.
Camera& AddPlayerView(SceneObject& object) {
    Camera& camera = AddView(object);
    camera.SetEnabled(false);
    object.Add<FilmGrain>().SetEnabled(false);
    return camera;
}

void AddWalking(SceneObject& root, SceneObject& cameraParent, Camera& camera) {
    root.Add<CharacterController>().height = FpsActorController::STAND_HEIGHT;
    auto& steps = root.Add<AudioSource>();
    steps.spatialBlend = 0;
    steps.volume = 0.6f;

    auto& walker = root.Add<FirstPersonController>();
    walker.cameraParent = cameraParent;
    walker.m_Camera = camera;
    walker.m_WalkSpeed = 4;
    walker.m_RunSpeed = 7;
    walker.m_RunstepLenghten = 0.6f;
    walker.m_JumpSpeed = 6;
    walker.m_StepInterval = 3.8f;
    // The view rig sets the field of view every frame, so a kick would never show.
    walker.m_UseFieldOfViewKick = false;
    walker.m_UseHeadBob = true;
    walker.m_FootstepSounds = FootstepClips();
    walker.m_JumpSound = SoundClip(Sound::Jump);
    walker.m_LandSound = SoundClip(Sound::Land);

    // The look input is a share of the screen's width and of its height; this evens the two out.
    walker.m_MouseLook.XSensitivity = LOOK_DEGREES_PER_UNIT;
    walker.m_MouseLook.YSensitivity = LOOK_DEGREES_PER_UNIT * Screen::REFERENCE_HEIGHT / Screen::REFERENCE_WIDTH;
}

SoundBank& AddFlybySounds(SceneObject& root) {
    SceneObject& object = root.AddChild("Bullet Flyby");
    object.Add<AudioSource>().maxDistance = 40;
    auto& bank = object.Add<SoundBank>();
    bank.clips = BulletFlybyClips();
    return bank;
}

void BuildPlayer(SceneObject& root) {
    // The root is the capsule's centre. The controller comes first, so that the walk and the soldier see each frame's
    // input in that same frame.
    auto& controller = root.Add<FpsActorController>();
    controller.autoShotMask = AUTO_SHOT_MASK;
    if (GameManager::instance) controller.mixer = GameManager::instance->fpMixerGroup;
    controller.defaultMix = std::make_shared<AudioMixerGroup>();
    controller.deafMix = std::make_shared<AudioMixerGroup>(AudioMixerGroup{.volume = DEAFENED_VOLUME});
    const Vector3 feet = Vector3::DOWN * (FpsActorController::STAND_HEIGHT / 2);

    controller.actor = BuildSoldier(root.AddChild("Soldier", feet)).actor;
    controller.actor->controller = controller;
    controller.actor->autoMoveActor = false;

    SceneObject& cameraParent = root.AddChild("Camera Parent", feet + Vector3::UP * EYE_HEIGHT);
    controller.fpCamera = AddPlayerView(cameraParent.AddChild("First Person Camera"));
    controller.fpCamera->nearClipPlane = FIRST_PERSON_NEAR_PLANE;
    controller.fpCamera->Object().Add<AudioListener>();
    controller.tpCamera = AddPlayerView(root.AddChild("Third Person Camera"));
    controller.tpCamera->fieldOfView = THIRD_PERSON_FOV;
    controller.tpCamera->nearClipPlane = THIRD_PERSON_NEAR_PLANE;

    // The probe follows the camera's lean, so that the sights stay in line with the eye.
    SceneObject& rig = controller.fpCamera->Object().AddChild("Movement Probe").AddChild("View Rig");
    controller.weaponParent = rig.AddChild("Weapon Holder");
    controller.fpParent = rig.Add<PlayerFpParent>();
    controller.fpParent->fpCamera = controller.fpCamera;

    controller.bulletFlybySoundbank = AddFlybySounds(root);
    AddWalking(root, cameraParent, *controller.fpCamera);
    // Last, or the children would take the layer too.
    root.SetLayer(CAPSULE_LAYER);
}

void BuildSpectatorCamera(SceneObject& root) {
    AddView(root);
    root.Add<AudioListener>();
    root.Add<SpectatorCamera>();
}

}  // namespace

void RegisterPlayer() {
    Template::Register("Battle/Player", BuildPlayer);
    Template::Register("Battle/SpectatorCamera", BuildSpectatorCamera);
}

}  // namespace anvil
