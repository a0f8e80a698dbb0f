#include "player/first_person_controller.h"

#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/core.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "vehicles/vehicle.h"

namespace anvil {
namespace {

/// The share of the capsule's velocity that a loose body gets as an impulse.
constexpr float PUSH_FACTOR = 0.1f;

/// The stretch of the step cycle after a landing in which no footstep sounds.
constexpr float QUIET_AFTER_LANDING = 0.5f;

/// The room that the head takes, a little more than the view rig keeps its eye from anything, and what takes it: the
/// level and the vehicles.
constexpr float HEAD_RADIUS = 0.25f;
constexpr LayerMask HEAD_OBSTACLES = MaskOf(0) | MaskOf(Vehicle::LAYER);

}  // namespace

void FirstPersonController::OnCreate() {
    // Found this early because a spawn or a seat may come before the first frame.
    m_CharacterController = Object().Require<CharacterController>();
    m_CharacterController->onHit = [self = Ref(this)](const RaycastHit& hit) { self->PushBody(hit); };
    m_AudioSource = Object().Require<AudioSource>();
    m_OriginalCameraPosition = cameraParent->LocalPosition();
}

void FirstPersonController::OnFirstFrame() {
    m_FieldOfViewKick.Setup(*m_Camera);
    m_HeadBob.Setup(m_OriginalCameraPosition, m_StepInterval);
    m_MouseLook.Init(Object(), *cameraParent);
}

void FirstPersonController::SetPlayerInput(float stickX, float stickY, float aimX, float aimY, bool jumpPressed,
                                           float speedScale) {
    stickx = stickX;
    sticky = stickY;
    aimx = aimX;
    aimy = aimY;
    jump = jumpPressed;
    speedscale = speedScale;
}

void FirstPersonController::SetMouseSensitivityMultiplier(float multiplier, bool invertY) {
    m_MouseLook.sensitivityMultiplier = multiplier;
    m_MouseLook.invertY = invertY;
}

Vector3 FirstPersonController::Velocity() const {
    return m_CharacterController->Velocity();
}

bool FirstPersonController::OnGround() const {
    return m_CharacterController->IsGrounded();
}

void FirstPersonController::EnableCharacterController() {
    m_CharacterController->SetEnabled(true);
}

void FirstPersonController::DisableCharacterController() {
    m_CharacterController->SetEnabled(false);
}

void FirstPersonController::OnFrame() {
    m_MouseLook.LookRotation(Object(), *cameraParent, aimx, aimy);
    if (!m_Jump) m_Jump = jump && inputEnabled;

    const bool grounded = OnGround();
    if (grounded && !m_PreviouslyGrounded) {
        StartRoutine(m_JumpBob.Run());
        PlaySound(m_LandSound);
        m_NextStep = m_StepCycle + QUIET_AFTER_LANDING;
        m_MoveDir.y = 0;
        m_Jumping = false;
    }
    // Walking off an edge starts a fall from rest, not at the speed that held the capsule to the ground.
    if (!grounded && !m_Jumping && m_PreviouslyGrounded) m_MoveDir.y = 0;
    m_PreviouslyGrounded = grounded;
}

void FirstPersonController::OnFixedStep() {
    const float speed = ReadInput() * speedscale;
    const Vector3 direction = GroundDirection();
    m_MoveDir.x = direction.x * speed;
    m_MoveDir.z = direction.z * speed;

    const bool onFoot = m_CharacterController->IsEnabled();
    if (OnGround()) {
        m_MoveDir.y = -m_StickToGroundForce;
        if (std::exchange(m_Jump, false)) {
            m_MoveDir.y = m_JumpSpeed;
            PlaySound(m_JumpSound);
            m_Jumping = true;
        }
    } else if (onFoot) {
        m_MoveDir += Physics::GRAVITY * (m_GravityMultiplier * Time::FIXED_STEP);
    }
    if (onFoot) m_CollisionFlags = m_CharacterController->Move(KeepHeadClear(m_MoveDir * Time::FIXED_STEP));

    const float pace = Velocity().Length() + speed * (m_IsWalking ? 1 : m_RunstepLenghten);
    ProgressStepCycle(pace);
    // In a seat the camera's place is the seat's business.
    if (m_UseHeadBob && onFoot) UpdateCameraPosition(pace);
}

Vector3 FirstPersonController::KeepHeadClear(Vector3 displacement) const {
    // The crouched capsule ends well below the eye, and would carry it into the edge of a low deck or a tank's hull.
    const Vector3 across = displacement.WithY(0);
    const float length = across.Length();
    if (length == 0) return displacement;
    const Vector3 head = cameraParent->Position();
    const auto obstacle = Physics::SphereCast({head, across / length}, HEAD_RADIUS, length, HEAD_OBSTACLES);
    return obstacle ? across * (obstacle->distance / length) + Vector3::UP * displacement.y : displacement;
}

float FirstPersonController::ReadInput() {
    const bool wasWalking = std::exchange(m_IsWalking, !sprinting);
    m_Input = inputEnabled ? ClampLength(Vector2(stickx, sticky), 1) : Vector2::ZERO;

    if (m_IsWalking != wasWalking && m_UseFieldOfViewKick && Velocity() != Vector3::ZERO) {
        StopAllRoutines();
        m_JumpBob.Reset();
        StartRoutine(m_IsWalking ? m_FieldOfViewKick.KickDown() : m_FieldOfViewKick.KickUp());
    }
    return m_IsWalking ? m_WalkSpeed : m_RunSpeed;
}

Vector3 FirstPersonController::GroundDirection() const {
    const Vector3 forward = cameraParent->Forward().WithY(0).Normalized();
    const Vector3 right = Cross(Vector3::UP, forward).Normalized();
    const Vector3 desired = forward * m_Input.y + right * m_Input.x;

    const auto ground = Physics::SphereCast({Object().Position(), Vector3::DOWN}, m_CharacterController->radius,
                                            m_CharacterController->height / 2, HIT_LAYER_MASK);
    return (ground ? ProjectOnPlane(desired, ground->normal) : desired).Normalized();
}

void FirstPersonController::ProgressStepCycle(float pace) {
    if (Velocity() != Vector3::ZERO && m_Input != Vector2::ZERO) m_StepCycle += pace * Time::FIXED_STEP;
    if (m_StepCycle <= m_NextStep) return;
    m_NextStep = m_StepCycle + m_StepInterval;
    PlayFootstep();
}

void FirstPersonController::PlayFootstep() {
    if (!OnGround() || !m_CharacterController->IsEnabled() || m_FootstepSounds.size() < 2) return;
    const int index = Random().RangeInt(1, static_cast<int>(m_FootstepSounds.size()));
    m_AudioSource->PlayOneShot(m_FootstepSounds[index]);
    std::swap(m_FootstepSounds[0], m_FootstepSounds[index]);
}

void FirstPersonController::PlaySound(const AudioClipPtr& clip) {
    if (!m_CharacterController->IsEnabled()) return;
    m_AudioSource->clip = clip;
    m_AudioSource->Play();
}

void FirstPersonController::UpdateCameraPosition(float pace) {
    const bool stepping = Velocity() != Vector3::ZERO && OnGround();
    const Vector3 position =
        stepping ? m_HeadBob.Advance(pace) : cameraParent->LocalPosition().WithY(m_OriginalCameraPosition.y);
    cameraParent->SetLocalPosition(position + Vector3::DOWN * m_JumpBob.Offset());
}

void FirstPersonController::PushBody(const RaycastHit& hit) {
    // The move that touches the body has not returned yet; by the flags of the one before, nothing would ever be
    // pushed.
    m_CollisionFlags = m_CharacterController->Flags();
    Rigidbody* body = hit.collider->AttachedRigidbody();
    if (m_CollisionFlags.OnlyBelow() || !body || body->IsKinematic()) return;
    body->AddForceAtPosition(Velocity() * PUSH_FACTOR, hit.point, ForceMode::Impulse);
}

}  // namespace anvil
