/*
 * Enters the target among the living actors on its first frame, then counts and logs each hit and
 * reports it as taken, without lowering any health.
 */
#include "ai/forced_ai_target.h"

#include "actors/actor_manager.h"
#include "engine/core.h"

namespace anvil {

void ForcedAiTarget::OnFirstFrame() {
    ActorManager::SetAlive(this);
}

bool ForcedAiTarget::Damage(float healthDamage, float balanceDamage, bool, Vector3, Vector3, Vector3, Actor*, int) {
    ++hits;
    Log::Info("Took damage: {} (balance: {} Hits: {}", healthDamage, balanceDamage, hits);
    return true;
}

Vector3 ForcedAiTarget::Position() const {
    return Object().Position();
}

}  // namespace anvil
