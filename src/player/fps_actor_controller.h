#pragma once

#include <memory>
#include <vector>

#include "actors/actor_controller.h"
#include "engine/math/shapes.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

namespace anvil {

struct AudioMixerGroup;
class Camera;
class CharacterController;
class Collider;
class FilmGrain;
class FirstPersonController;
class PlayerFpParent;
class SoundBank;

/// The controller of the one soldier whom the person at the device plays. It reads the touch controls, drives the
/// walking capsule beside it, and owns the player's cameras. One lives in each battle, on the player's root object.
///
/// fps_actor_controller.cpp holds its life, fps_actor_controller_input.cpp the controls,
/// fps_actor_controller_seats.cpp its dealings with vehicles, and fps_actor_controller_view.cpp the cameras.
class FpsActorController : public ActorController {
public:
    static constexpr float BASE_SENSITIVITY = 4;
    static constexpr float DEATH_TO_LOADOUT_TIME = 2;
    static constexpr int SEAT_LAYER = 11;
    static constexpr LayerMask USE_LAYER_MASK = MaskOf(SEAT_LAYER);
    static constexpr float MAX_USE_DISTANCE = 3;
    static constexpr float SEAT_CAMERA_OFFSET_UP = 0.85f;
    static constexpr float SEAT_CAMERA_OFFSET_FORWARD = 0.2f;
    static constexpr float EXIT_VEHICLE_PAD_UP = 0.8f;
    static constexpr float HELICOPTER_FOV = 75;
    static constexpr float HELICOPTER_ZOOM_FOV = 50;
    static constexpr float DEFAULT_FOV = 60;
    static constexpr float DEFAULT_ZOOM_FOV = 45;
    /// Degrees a second at which a pilot's view swings back to straight ahead.
    static constexpr float CAMERA_RETURN_SPEED = 400;
    /// Weapons that zoom further than this turn at the sniper sensitivity.
    static constexpr float FINE_AIM_FOV = 30;
    static constexpr float CROUCH_HEIGHT = 0.5f;
    static constexpr float STAND_HEIGHT = 1.8f;
    static constexpr float UNCROUCH_SPHERECAST_RADIUS = 0.3f;
    static constexpr float UNCROUCH_SPHERECAST_DISTANCE = 2.1f;
    /// Level geometry and vehicle bodies.
    static constexpr LayerMask UNCROUCH_SPHERECAST_MASK = MaskOf(0) | MaskOf(12);
    static constexpr LayerMask CAMERA_LAYER_MASK = MaskOf(0) | MaskOf(12);

    static inline Ref<FpsActorController> instance;
    /// -1 until the first battle's first frame.
    static inline int playerTeam = -1;
    static void ResetStatics() { playerTeam = -1; }

    bool IsLocalPlayer() const override { return true; }

    Vector3 FacingDirection() override;
    bool UseMuzzleDirection() override { return true; }
    Vector3 Velocity() override;
    bool OnGround() override;
    bool Fire() override;
    bool ProjectToGround() override { return false; }
    Vector3 SwimInput() override;
    Vector2 BoatInput() override { return CarInput(); }
    Vector2 CarInput() override;
    Vector4 HelicopterInput() override;
    float Lean() override;
    bool Crouch() override;
    bool Aiming() override;
    bool Reload() override;
    bool IsSprinting() override;
    SpawnPoint* SelectedSpawnPoint() override;
    SceneObject* WeaponParent() override { return weaponParent; }
    WeaponManager::LoadoutSet GetLoadout() override;
    bool IsGroupedUp() override { return false; }

    void SwitchedToWeapon(Weapon* weapon) override { SetupWeaponFov(weapon); }
    void ReceivedDamage(float damage, float balanceDamage, Vector3 point, Vector3 direction, Vector3 force) override;
    void DisableInput() override { SetInputEnabled(false); }
    void EnableInput() override { SetInputEnabled(true); }
    void StartSeated(Seat* seat) override;
    void EndSeated(Vector3 exitPosition, Quaternion flatFacing) override;
    void StartRagdoll() override { ThirdPersonCamera(); }
    void GettingUp() override;
    void EndRagdoll() override { FirstPersonCamera(); }
    void Die() override;
    void SpawnAt(Vector3 position) override;
    void ApplyRecoil(Vector3 impulse) override;
    void StartCrouch() override;
    bool EndCrouch() override;

    /// For a turret or the spectator mode, which bring a camera of their own.
    void DisableCameras();
    void EnableCameras() { FirstPersonCamera(); }
    void DisableAudioListener();
    /// The grain of night vision.
    void EnableNoise() { SetNoise(true); }
    void DisableNoise() { SetNoise(false); }
    /// The body is hidden from its owner, but still throws its shadow.
    void FirstPersonCamera();
    void ThirdPersonCamera();
    Camera* FpCamera() const { return fpCamera; }
    Camera* ActiveCamera() const;
    /// Takes none for empty hands.
    void SetupWeaponFov(const Weapon* weapon);
    void HideFpModel();
    void ShowFpModel();

    void BulletFlyby(Vector3 position, float pitch);
    /// Times the ringing after a heavy blow. The mix itself does not change.
    void Deafen();
    void Undeafen() {}

    void OpenLoadoutWhileDead();
    void OpenLoadout();
    void CloseLoadout();
    bool IsReloading() const;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFixedStep() override;
    void OnFrame() override;
    void OnAfterFrame() override;

    Ref<Camera> fpCamera;
    Ref<Camera> tpCamera;
    Ref<PlayerFpParent> fpParent;
    Ref<SceneObject> weaponParent;
    Ref<SoundBank> bulletFlybySoundbank;
    /// What the auto-fire assist's ray can strike.
    LayerMask autoShotMask = 0;
    /// The first-person sounds' output, and its settings for normal and for deafened hearing. Nothing switches them.
    std::shared_ptr<AudioMixerGroup> mixer;
    std::shared_ptr<const AudioMixerGroup> defaultMix;
    std::shared_ptr<const AudioMixerGroup> deafMix;

    bool inputEnabled = true;
    bool crouching = false;
    /// One shot is pending, from the auto-fire assist or from a lifted finger.
    bool AutoShot = false;

private:
    void SetInputEnabled(bool value);
    void ForceEndCrouch();
    void SetCapsuleHeight(float height);
    void RestBody();

    void UpdateAutoShot();
    void UpdateFireOnRelease();
    void UpdateWalk();
    void UpdateLook();
    void ToggleLoadout();
    void UpdateWeaponChoice();
    void UpdateWheel();

    void UpdateSeatChoice();
    void UpdateSeatUse();
    /// The seat collider that the player is looking at from within reach.
    Collider* CastUseRay() const;
    void UseSeat(const Collider* lookedAt, bool throughServer);
    static void RequestEnter(const Seat& seat);
    static void RequestLeave();

    void SetNoise(bool on);
    void UpdateThirdPersonCamera(bool forceUseActorPosition);
    /// Drawn, or left to throw only its shadow.
    void ShowOwnBody(bool shown);
    /// From the nearest joint of whichever of his two bodies stands for him.
    float DistanceToOwnBody(Vector3 point) const;

    /// What the look turns. It moves under the seat while the player sits.
    Ref<SceneObject> fpCameraParent;
    Vector3 fpCameraParentOffset;
    Ref<FirstPersonController> controller;
    Ref<CharacterController> characterController;
    std::vector<Ref<Renderer>> thirdpersonRenderers;
    struct OwnBodyPart {
        Ref<Renderer> renderer;
        ShadowCasting drawnAs;
    };
    /// Both of his bodies: the animated one and the ragdoll.
    std::vector<OwnBodyPart> ownBody;
    Ref<FilmGrain> fpNoise;
    Ref<FilmGrain> tpNoise;
    /// Where the standing soldier's feet are, under the capsule's centre.
    Vector3 actorLocalOrigin;

    /// A pilot looks round only while aiming: otherwise the look flies the helicopter.
    bool mouseViewLocked = false;
    Action hasNotBeenGroundedAction{1.5f};
    Action sprintCannotFireAction{0.2f};
    Vector2 inputTmpForHelicopter;
    /// The room server has been told that this soldier exists.
    bool hassend = false;
    float autoShotTime = 0;
    /// Lifting the finger from the look area will fire.
    bool stareSwitch = false;
};

}  // namespace anvil
