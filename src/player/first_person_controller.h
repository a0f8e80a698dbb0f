#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/component.h"
#include "player/mouse_look.h"
#include "player/view_motion.h"

namespace anvil {

class AudioSource;
class Camera;

/// Walks, runs and jumps the local player's capsule in the direction of the view, with its sounds and head bob.
///
/// It reads no device: `FpsActorController`, on the same object, hands it the input every frame.
class FirstPersonController : public Component {
public:
    /// The ground probe passes through soldiers: every layer but 8, 9 and 10.
    static constexpr int HIT_LAYER_MASK = -1793;

    void SetPlayerInput(float stickX, float stickY, float aimX, float aimY, bool jumpPressed, float speedScale);
    void SetMouseSensitivityMultiplier(float multiplier, bool invertY);
    void SetMouseEnabled(bool value) { m_MouseLook.enabled = value; }

    /// The way walked so far, in steps.
    float StepCycle() const { return m_StepCycle / m_StepInterval; }
    Vector3 Velocity() const;
    void ResetVelocity() { m_MoveDir = {}; }
    bool OnGround() const;
    void EnableCharacterController();
    void DisableCharacterController();

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnFixedStep() override;

    /// Speeds are metres per second.
    float m_WalkSpeed = 4;
    float m_RunSpeed = 7;
    /// Below 1, a running stride is longer than a walking one.
    float m_RunstepLenghten = 0.7f;
    float m_JumpSpeed = 6;
    float m_StickToGroundForce = 10;
    float m_GravityMultiplier = 2;
    MouseLook m_MouseLook;
    bool m_UseFieldOfViewKick = false;
    FieldOfViewKick m_FieldOfViewKick;
    bool m_UseHeadBob = false;
    HeadBobCurve m_HeadBob;
    LandingDip m_JumpBob;
    float m_StepInterval = 4;
    /// At least two. The first is the one played last.
    std::vector<AudioClipPtr> m_FootstepSounds;
    AudioClipPtr m_JumpSound;
    AudioClipPtr m_LandSound;
    /// What the look turns and the head bob moves.
    Ref<SceneObject> cameraParent;
    Ref<Camera> m_Camera;

    bool inputEnabled = true;
    bool sprinting = false;

private:
    /// Answers the speed to move at.
    float ReadInput();
    Vector3 GroundDirection() const;
    /// The displacement, short of where the head would meet something.
    Vector3 KeepHeadClear(Vector3 displacement) const;
    void ProgressStepCycle(float pace);
    void UpdateCameraPosition(float pace);
    void PlayFootstep();
    void PlaySound(const AudioClipPtr& clip);
    void PushBody(const RaycastHit& hit);

    float stickx = 0;
    float sticky = 0;
    float aimx = 0;
    float aimy = 0;
    bool jump = false;
    float speedscale = 1;

    bool m_IsWalking = true;
    /// A jump is waiting for the ground.
    bool m_Jump = false;
    bool m_Jumping = false;
    bool m_PreviouslyGrounded = false;
    Vector2 m_Input;
    Vector3 m_MoveDir;
    Ref<CharacterController> m_CharacterController;
    CollisionFlags m_CollisionFlags;
    Vector3 m_OriginalCameraPosition;
    float m_StepCycle = 0;
    float m_NextStep = 0;
    Ref<AudioSource> m_AudioSource;
};

}  // namespace anvil
