#pragma once

#include "engine/animation/animator_controller.h"

/// The soldier's movements.
namespace anvil::soldier {

// Hips and legs (leg_clips.cpp). The hips hardly turn in these, so that the weapon above them stays on its target.

AnimationClip Stand();
AnimationClip Kneel();
/// By "movement x" and "movement y", in metres a second: from marking time to a sprint, in any direction.
AnimationBlend Walk();
AnimationBlend CrouchWalk();

// Trunk and arms, with a weapon that points straight ahead (arm_clips.cpp).

/// By "lean".
AnimationBlend Aim(bool crouched);
/// The same with a pistol or a tool, at arm's length.
AnimationBlend AimShort();
AnimationClip CarryAtSprint();
/// By "hurt x".
AnimationBlend Flinch();
AnimationClip Hail();
AnimationClip Regroup();
AnimationClip MoveOut();
AnimationClip Halt();

// The whole body (body_clips.cpp). Seated, the origin is the cushion under the hips.

AnimationClip SitOnChair();
AnimationClip SitAstride();
AnimationClip Flail();
AnimationClip Lie(bool onBack);
AnimationClip GetUp(bool onBack);
AnimationClip TreadWater();
AnimationClip Swim();
/// What a dead body's joints slacken toward; by "hurt x", so that not all lie alike.
AnimationBlend Slump();

/// Every clip above, on the layers and by the parameters that `Actor` drives (animator.cpp).
const AnimatorControllerPtr& Controller();

}  // namespace anvil::soldier
