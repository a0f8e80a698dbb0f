/*
 * Turns a projectile's strike into an explosion. Hit sorts out what must not set it off, deals or
 * reports the direct damage and calls Explode, which hands the blast to ActorManager, hides the
 * shell and plays the effects. Two timers then follow one another, StopSmoke and the removal.
 * Rocket adds a light to this.
 */
#include "weapons/exploding_projectile.h"

#include "actors/actor.h"
#include "actors/actor_manager.h"
#include "actors/hitbox.h"
#include "engine/audio/audio_source.h"
#include "engine/core.h"
#include "engine/physics/physics.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "net/room/battle_server.h"
#include "vehicles/seat.h"
#include "vehicles/vehicle.h"

namespace anvil {

void ExplodingProjectile::OnCreate() {
    audioSource = Object().Get<AudioSource>();
}

bool ExplodingProjectile::Hit(const Ray& /*ray*/, const RaycastHit& hitInfo) {
    if (!source || Hitbox::IsLimbOf(*hitInfo.collider, source)) return false;
    Object().SetPosition(hitInfo.point);
    const SceneObject& struck = hitInfo.collider->Object();
    Vehicle* vehicle = struck.Layer() == Vehicle::LAYER ? struck.GetInParents<Vehicle>() : nullptr;
    // A gunner's shell does not go off against the vehicle he sits in; fired on foot, it does.
    if (vehicle && source->IsSeated() && source->seat->vehicle == vehicle) return false;

    if (BattleServer::IsNetwork()) {
        // Only the side that controls the shooter reports the hit, while the explosion below is
        // played regardless.
        if (source->HasControl) SendExplode(hitInfo.point);
    } else if (vehicle) {
        vehicle->Damage(Damage());
    }
    Explode(hitInfo.point, hitInfo.normal, source->HasControl);
    return true;
}

void ExplodingProjectile::SendExplode(Vector3 point) const {
    const int damage = TruncateToInt(Damage());
    // Damage is cut to a whole number, so 0.9 becomes 0 and nothing is sent.
    if (damage < 1) return;
    MsgStream message = MsgStream::Create(CustomMsgType::explode_custom);
    // The range travels squared: the default of 6 goes out as 36.
    message.WriteByte(1).WriteXyz(point).WriteInt16(damage).WriteFloat(Square(explosionConfiguration.damageRange));
    BattleServer::Send(std::move(message));
}

bool ExplodingProjectile::Explode(Vector3 position, Vector3 up, bool control) {
    const bool reachedSomeone = ActorManager::Explode(position, explosionConfiguration, control);
    Object().SetRotation(Quaternion::Look(up));
    SetEnabled(false);
    for (const Ref<Renderer>& renderer : renderers) renderer->SetEnabled(false);
    if (trailParticles) trailParticles->Stop(true);
    impactParticles->Play(true);
    audioSource->Stop();
    audioSource->pitch = Random().Range(0.9f, 1.1f);
    audioSource->volume = 1;
    audioSource->Play();
    CallLater("StopSmoke", smokeTime, [this] { StopSmoke(); });
    return reachedSomeone;
}

void ExplodingProjectile::StopSmoke() {
    impactParticles->Stop(true);
    // Counted from the end of the smoke: with the default 8 seconds, the object goes 18 seconds
    // after impact.
    CallLater("Cleanup", CLEANUP_TIME, [this] { Destroy(&Object()); });
}

void Rocket::OnCreate() {
    ExplodingProjectile::OnCreate();
    light = Object().Get<Light>();
}

bool Rocket::Hit(const Ray& ray, const RaycastHit& hitInfo) {
    const bool exploded = ExplodingProjectile::Hit(ray, hitInfo);
    if (exploded) light->SetEnabled(false);
    return exploded;
}

}  // namespace anvil
