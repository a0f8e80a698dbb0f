/*
 * Turns what a controller wants into the soldier's facing, steps and animation. `UpdateFacing`
 * aims the look-at and swings the body after it, while `UpdateMovement` runs crouching, walking,
 * position and seat offset in that order. A local soldier is moved through his rigidbody, and a
 * remote copy is moved directly by the velocity its controller reports. The value `wasCrouching`
 * and the smoothed `movement` carry over from one step to the next.
 */
#include "actors/actor.h"
#include "actors/actor_controller.h"
#include "actors/actor_ik.h"
#include "engine/animation/animator.h"
#include "engine/core.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "net/room/battle_server.h"
#include "ui/battle/ingame_menu_ui.h"

namespace anvil {
namespace {

// Below this he counts as standing, which keeps a near-zero velocity from being used as a
// direction to turn to.
constexpr float MIN_WALK_SPEED = 0.001f;
constexpr LayerMask GROUND_MASK = MaskOf(0);

// Measured from +z toward +x: (0, 0, 1) gives 0 and (1, 0, 0) gives 90. Height plays no part.
float YawOf(Vector3 direction) {
    return std::atan2(direction.x, direction.z) * RAD_TO_DEG;
}

}  // namespace

void Actor::UpdateFacing() {
    SceneObject& body = Object();
    // The network turns a remote copy; he looks the way he stands.
    const Vector3 facing = isRemote ? body.Forward() : controller->FacingDirection();
    if (!isRemote && !IsSeated()) {
        const float yaw = YawOf(facing);
        // How far the view has turned past the angle the body may lag behind. Only that excess is
        // made up: with a limit of 60 and a gap of 75, the body turns 15.
        const float excess = std::abs(DeltaAngle(YawOf(body.Forward()), yaw)) - CLAMP_FACING_ANGLE;
        if (excess > 0) body.SetRotation(RotateTowards(body.Rotation(), Quaternion::Euler(0, yaw, 0), excess));
    }

    ik->aimPoint = body.Position() + facing * AIM_POINT_AHEAD;
    // Up cross forward points to his right.
    if (!ControllingVehicle()) ik->aimPoint += Cross(Vector3::UP, facing).Normalized() * AIM_POINT_RIGHT;
    if (!isRemote) animator->SetFloat("lean", controller->Lean());
}

void Actor::UpdateMovement(float dt) {
    // In the air nothing below runs, so the animator keeps its last values.
    if (!controller->OnGround()) return;
    const Vector3 velocity = controller->Velocity();
    const Vector3 flatVelocity = Scale(velocity, removeY);
    const bool moving = flatVelocity.Length() > MIN_WALK_SPEED;
    animator->SetBool("moving", moving);
    animator->SetBool("sprinting", controller->IsSprinting());
    // The open menu holds back only the local soldier's crouching; remote copies follow the
    // network regardless.
    if (isRemote || !IngameMenuUi::IsOpen()) UpdateCrouch();
    if (moving) UpdateWalk(flatVelocity, dt);

    if (isRemote) {
        Object().Move(velocity * Time::Delta());
    } else {
        Vector3 position = rigidbody->Position() + velocity * dt;
        // May correct the height of `position`, so it has to come before the move.
        if (controller->ProjectToGround()) ProjectOntoGround(position);
        if (autoMoveActor) rigidbody->MovePosition(position);
    }
    UpdateOffset(dt);
}

void Actor::UpdateCrouch() {
    bool crouched = controller->Crouch();
    if (crouched && !wasCrouching) controller->StartCrouch();
    // `EndCrouch` can refuse to let him up. He then stays crouched, and since `wasCrouching`
    // remains true, the next step asks again.
    if (!crouched && wasCrouching) crouched = !controller->EndCrouch();
    animator->SetLayerWeight(CROUCH_ANIMATION_LAYER, crouched ? 1 : 0);
    animator->SetBool("crouched", crouched);
    wasCrouching = crouched;
}

void Actor::UpdateWalk(Vector3 flatVelocity, float dt) {
    const Vector3 local = Object().InverseTransformDirection(flatVelocity);
    // He backs away without turning round.
    const float way = Sign(Dot(flatVelocity, Object().Forward()));
    // While he backs away the sideways part is mirrored, to match a body that is turned toward the
    // opposite of his velocity. Moving back and right, local (1, -1), blends toward (-1, -1).
    movement = Lerp(movement, {local.x * way, local.z}, dt * MOVEMENT_LERP_SPEED);
    animator->SetFloat("movement x", movement.x);
    animator->SetFloat("movement y", movement.y);
    rigidbody->MoveRotation(
        Slerp(rigidbody->Rotation(), Quaternion::Look(flatVelocity * way), dt * TURN_MOVEMENT_FORWARD_SLERP));
}

void Actor::ProjectOntoGround(Vector3& position) {
    // The cast starts above his feet, so ground that has risen a little, such as a step or slope,
    // is still found. With no ground in reach he falls, but in network play only where this
    // machine controls him.
    const Ray down(position + Vector3::UP * PROJECT_TO_GROUND_THRESHOLD, Vector3::DOWN);
    if (const auto hit =
            Physics::SphereCast(down, PROJECT_TO_GROUND_RADIUS, AUTO_MOVE_FALL_PROJECT_DISTANCE, GROUND_MASK))
        position.y = hit->point.y;
    else if (!BattleServer::IsNetwork() || HasControl)
        FallOver();
}

void Actor::UpdateOffset(float dt) {
    SceneObject& body = Object();
    // Slides him into place relative to his parent, such as a seat, instead of jumping. Without a
    // parent there is no offset to close.
    if (body.Parent()) body.SetLocalPosition(MoveTowards(body.LocalPosition(), parentOffset, OFFSET_RETURN_SPEED * dt));
}

}  // namespace anvil
