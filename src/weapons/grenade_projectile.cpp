/*
 * Throws a grenade as a physics body and sets it off when its timer runs out. OnFirstFrame gives
 * it its velocity and starts the timer. Explode then either reports the position online or deals
 * the blast offline, and in both cases hides the body, plays the effects and schedules the
 * removal.
 */
#include "weapons/grenade_projectile.h"

#include "actors/actor.h"
#include "actors/actor_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/core.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "net/room/battle_server.h"
#include "player/environment/decal_manager.h"

namespace anvil {
namespace {

constexpr float SCORCH_REACH = 1;

}  // namespace

void GrenadeProjectile::OnFirstFrame() {
    configuration.speed = THROW_SPEED;
    // Taken from the direction the object faces now, so it must be turned toward the throw before
    // its first frame.
    velocity = Object().Forward() * configuration.speed;
    rotationAxis = Random().OnUnitSphere();
    angularSpeed = ROTATION_SPEED_MAGNITUDE;
    CallLater("Explode", configuration.lifetime, [this] { Explode(); });
    Object().Require<Rigidbody>().SetVelocity(velocity);
    Object().SetLayer(LEVEL_LAYER);
}

void GrenadeProjectile::Explode() {
    if (BattleServer::IsNetwork()) {
        SendExplode();
    } else {
        Blast();
    }
    SetEnabled(false);
    for (const Ref<Renderer>& renderer : renderers) renderer->SetEnabled(false);
    // What is left only carries the smoke and the sound: it must neither roll away with them nor stop bullets.
    Object().Require<Rigidbody>().SetKinematic(true);
    for (Collider* collider : Object().GetAll<Collider>()) collider->SetEnabled(false);

    Object().Require<ParticleSystem>().Play(true);
    auto& sound = Object().Require<AudioSource>();
    sound.pitch = Random().Range(0.9f, 1.1f);
    sound.Play();
    CallLater("Cleanup", CLEANUP_TIME, [this] { Destroy(&Object()); });
}

void GrenadeProjectile::Blast() {
    const Vector3 position = Object().Position();
    // The thrower may be gone when the timer ends; the blast then runs without control.
    ActorManager::Explode(position, explosionConfiguration, source && source->HasControl);
    Object().SetRotation(Quaternion::Look(Vector3::UP));
    // A grenade that goes off 0.4 above the ground leaves a mark, one at 1.5 leaves none.
    if (const auto ground = Physics::Raycast({position, Vector3::DOWN}, SCORCH_REACH, MaskOf(LEVEL_LAYER)))
        DecalManager::AddDecal(ground->point, ground->normal, Random().Range(1, 2), DecalManager::DecalType::Impact);
}

void GrenadeProjectile::SendExplode() const {
    // Only the side that controls the thrower sends, so a copy elsewhere adds no second message.
    if (!source || !source->HasControl) return;
    MsgStream message = MsgStream::Create(CustomMsgType::grendade_explode);
    message.WriteXyz(Object().Position());
    BattleServer::Send(std::move(message), NetTransferrType::Tcp);
}

}  // namespace anvil
