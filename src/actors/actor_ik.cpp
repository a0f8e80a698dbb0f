/*
 * Looks up the animator once on creation, then feeds it the aim each frame.
 */
#include "actors/actor_ik.h"

#include "engine/animation/animator.h"

namespace anvil {

void ActorIk::OnCreate() {
    animator = Object().Get<Animator>();
}

void ActorIk::OnFrame() {
    if (animator) animator->SetLookAt(aimPoint, weight, turnBody ? weight : 0, weight);
}

}  // namespace anvil
