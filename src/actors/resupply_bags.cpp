/*
 * A bag is thrown forward on creation and destroys itself at its expiry. Offline it calls its
 * `Resupply` at a fixed interval; online that is not scheduled, and the bag freezes where it
 * lands.
 */
#include "actors/resupply_bags.h"

#include "actors/actor.h"
#include "actors/actor_manager.h"
#include "engine/core.h"
#include "engine/physics/rigidbody.h"
#include "net/room/battle_server.h"

namespace anvil {

void ResupplyBag::OnCreate() {
    Object().Require<Rigidbody>().SetVelocity(Object().Forward() * configuration.speed);
    if (!BattleServer::IsNetwork()) CallRepeating("Resupply", RESUPPLY_RATE, RESUPPLY_RATE, [this] { Resupply(); });
}

void ResupplyBag::OnFrame() {
    if (Time::Now() > expireTime) Destroy(&Object());
}

void ResupplyBag::OnCollisionEnter(const Collision& collision) {
    const int layer = collision.collider->Layer();
    // A kinematic body no longer answers to forces, so the bag rests where it first touches
    // scenery.
    if (BattleServer::IsNetwork() && (layer == LEVEL_LAYER || layer == PLATFORM_LAYER))
        Object().Require<Rigidbody>().SetKinematic(true);
}

void Medipack::Resupply() {
    // Healing three soldiers costs 15 seconds, yet an expiry pulled into the past does not cut
    // this round short, as only `OnFrame` destroys the bag.
    for (Actor* actor : ActorManager::AliveActorsInRange(Object().Position(), RESUPPLY_RANGE))
        if (actor->ResupplyHealth()) expireTime -= reducedLifetimePerResupply;
}

void Ammobox::Resupply() {
    for (Actor* actor : ActorManager::AliveActorsInRange(Object().Position(), RESUPPLY_RANGE)) actor->ResupplyAmmo();
}

}  // namespace anvil
