#pragma once

#include "engine/scene/component.h"
#include "foundation/action.h"
#include "player/spring.h"

namespace anvil {

class Actor;
class Camera;
class FirstPersonController;

/// The first-person view rig: it sways, bobs, kicks and shakes the weapons, leans the camera and zooms it.
///
/// Its parent, the movement probe, moves and turns with the view; its first child holds the weapons. It lives in the
/// local player's tree, whose controller feeds it.
class PlayerFpParent : public Component {
public:
    static constexpr float CAMERA_HIP_FOV = 60;
    static constexpr float CAMERA_AIM_FOV = 45;
    static constexpr float FOV_SPEED = 150;
    static constexpr float POSITION_SPRING = 150;
    static constexpr float POSITION_DRAG = 10;
    static constexpr float MAX_POSITION_OFFSET = 0.2f;
    static constexpr int POSITION_SPRING_ITERAIONS = 8;
    static constexpr float ROTATION_SPRING = 70;
    static constexpr float ROTATION_DRAG = 6;
    static constexpr float MAX_ROTATION_OFFSET = 15;
    static constexpr float ROTATION_IMPULSE_GAIN = 100;
    static constexpr int ROTATION_SPRING_ITERAIONS = 8;
    static constexpr float CAMERA_KICK_MULTIPLIER = 0.7f;
    static constexpr float WEAPON_EXTRA_PITCH = 0.1f;
    static constexpr float LEAN_MAX_HEAD_OFFSET = 0.4f;
    static constexpr float LEAN_MAX_WEAPON_OFFSET_LEFT = 0.3f;
    static constexpr float LEAN_MAX_WEAPON_OFFSET_RIGHT = 0.1f;
    static constexpr float LEAN_MAX_CAMERA_ROLL_ANGLE = 3;
    static constexpr float LEAN_MAX_ROLL_ANGLE = 12;
    static constexpr float LEAN_HEAD_SPHERECAST_RADIUS = 0.3f;
    static constexpr float SCREENSHAKE_WEAPON_SHAKE = 0.1f;
    static constexpr float SCREENSHAKE_ITERATION_TIME = 0.17f;
    static constexpr float WALK_OFFSET_MAGNITUDE_AIMING = 0.003f;
    static constexpr float WALK_OFFSET_MAGNITUDE = 0.06f;
    static constexpr float WALK_OFFSET_MAGNITUDE_CHANGE_SPEED = 0.06f;

    static inline Ref<PlayerFpParent> instance;

    /// Takes a horizontal field of view and keeps the vertical one that gives it on this screen.
    void SetupVerticalFov(float hFov);
    /// The player's own hip view, with the given zoom.
    void SetAimFov(float zoom) { SetFov(verticalFov, zoom); }
    void SetFov(float normal, float zoom);
    void Aim() { aiming = true; }
    void StopAim() { aiming = false; }

    /// Turns the camera by `kick` degrees and back.
    void KickCamera(Vector3 kick);
    /// Drops the weapons in a damped oscillation.
    void ApplyWeaponSnap(float magnitude, float duration, float frequency);
    void ApplyRecoil(Vector3 impulse);
    /// Replaces a running shake.
    void ApplyScreenshake(float magnitude, int iterations);

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnAfterFrame() override;

    Ref<Camera> fpCamera;
    /// -1 left to 1 right.
    float lean = 0;

    Spring positionSpring{POSITION_SPRING, POSITION_DRAG, Vector3::ONE * -MAX_POSITION_OFFSET,
                          Vector3::ONE* MAX_POSITION_OFFSET, POSITION_SPRING_ITERAIONS};
    Spring rotationSpring{ROTATION_SPRING, ROTATION_DRAG, Vector3::ONE * -MAX_ROTATION_OFFSET,
                          Vector3::ONE* MAX_ROTATION_OFFSET, ROTATION_SPRING_ITERAIONS};
    Vector3 kickEuler;
    bool aiming = false;
    bool screenshake = false;
    /// 0 at the hip, 1 fully zoomed.
    float fovRatio = 0;
    float verticalFov = CAMERA_HIP_FOV;
    float normalFov = CAMERA_HIP_FOV;
    float zoomFov = CAMERA_AIM_FOV;

private:
    Vector3 UpdateWalkBob();
    float WeaponSnap();
    void FollowProbe(Vector3 movement);
    void LeanCamera();
    /// Where the eye can be: where the look and the steps put it, unless that is inside something.
    Vector3 ClearEye() const;
    /// How far the eye keeps from anything solid.
    float EyeClearance() const;
    void LeanWeapons();
    Routine Screenshake(float magnitude, int iterations);

    Ref<SceneObject> fpCameraParent;
    Ref<FirstPersonController> fpsController;
    Ref<Actor> actor;
    Ref<SceneObject> movementProbe;
    Ref<SceneObject> weaponParent;
    Vector3 weaponParentOrigin;
    Vector3 localOrigin;
    Vector3 lastPosition;
    Vector3 lastRotation;
    Action fpKickAction{0.2f};
    Action weaponSnapAction{0.5f};
    float weaponSnapMagnitude = 0.5f;
    float weaponSnapFrequency = 5;
    float fovSpeed = 5;
    RoutineId screenshakeRoutine = RoutineId::None;
    float walkOffsetMagnitude = 0;
    float extraPitch = 0;
};

}  // namespace anvil
