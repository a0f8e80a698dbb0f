/*
 * Moves a projectile by ray casts and settles what it strikes. `OnFrame` ends it at its expiry
 * time and otherwise passes one step to `Travel`, which gives the obstacles it finds to `Hit` and
 * goes on past those that `Hit` declines. The flag `travellingTowardsPlayer` carries over from
 * frame to frame, so that a flyby sounds as the projectile passes the player or, offline, at the
 * impact that stops it short.
 */
#include "weapons/projectile.h"

#include "actors/actor.h"
#include "actors/actor_manager.h"
#include "actors/hitbox.h"
#include "engine/core.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "foundation/geometry.h"
#include "net/room/battle_server.h"
#include "player/environment/decal_manager.h"
#include "player/fps_actor_controller.h"
#include "ui/battle/ingame_ui.h"

namespace anvil {
namespace {

constexpr float OWN_BODY_SKIP = 0.2f;
constexpr float SURFACE_CLEARANCE = 0.01f;  // so that a ray does not strike the surface it starts on
constexpr int MAX_OBSTACLES_PASSED = 8;

const Actor* LocalPlayer() {
    return ActorManager::instance ? ActorManager::instance->player.Get() : nullptr;
}

void SoundIfNearPlayer(Vector3 point, float pitch) {
    const Actor* player = LocalPlayer();
    if (!player || !FpsActorController::instance) return;
    if (Distance(point, player->Position()) < Projectile::PASS_PLAYER_MAX_SOUND_DISTANCE)
        FpsActorController::instance->BulletFlyby(point, pitch);
}

// What lies close behind a thin surface, or else the surface itself.
RaycastHit Pierce(const Ray& ray, const RaycastHit& surface) {
    float reached = 0;
    for (int pass = 0; pass < MAX_OBSTACLES_PASSED; ++pass) {
        const Ray onward(surface.point + ray.direction * reached, ray.direction);
        const auto behind = Physics::Raycast(onward, Projectile::PIERCING_RANGE - reached, Projectile::HIT_MASK);
        if (!behind) break;
        if (behind->collider != surface.collider) return *behind;
        // The search range is counted from the first surface: a far face 0.3 m in leaves 1.69 m
        // for the next cast.
        reached += behind->distance + SURFACE_CLEARANCE;
    }
    return surface;
}

}  // namespace

void Projectile::OnFirstFrame() {
    configuration.speed = LAUNCH_SPEED;
    ballistSimulation = true;
    // A subclass that launches at another speed must set its velocity after this call.
    velocity = Object().Forward() * configuration.speed;
    expireTime = Time::Now() + configuration.lifetime;
    if (!BattleServer::IsNetwork() && source) ActorManager::RegisterProjectile(this);
}

void Projectile::OnFrame() {
    if (Time::Now() > expireTime) {
        Destroy(&Object());
        return;
    }
    const Vector3 from = Object().Position();
    // Counted before the move, so a hit in this frame is scored at the end of the full step.
    travelDistance += configuration.speed * Time::Delta();
    Travel(velocity * Time::Delta());
    if (configuration.makesFlybySound) SoundIfPassingPlayer(from);
}

void Projectile::Travel(Vector3 delta) {
    Ray ray(Object().Position(), delta);
    // After passing through its own shooter or his vehicle it looks again, or it would leap a whole step blind.
    for (int pass = 0; pass < MAX_OBSTACLES_PASSED; ++pass) {
        // The cast looks two steps ahead: at 800 m/s and 0.02 s a step is 16 m, and a surface up
        // to 32 m away can end the flight now.
        const auto hit = Physics::Raycast(ray, 2 * delta.Length(), HIT_MASK);
        if (!hit) break;
        if (Hit(ray, *hit)) {
            // The mark goes on the front surface, even if `Hit` has pierced it and struck
            // something behind.
            if (hit->collider->Layer() == LEVEL_LAYER) SpawnDecal(*hit);
            return;
        }
        ray.origin = ray.PointAt(hit->distance + SURFACE_CLEARANCE);
    }
    Object().Move(delta);
}

bool Projectile::Hit(const Ray& ray, const RaycastHit& hitInfo) {
    const RaycastHit hit = hitInfo.collider->Object().tag == "Piercable" ? Pierce(ray, hitInfo) : hitInfo;
    if (Hitbox::IsLimbOf(*hit.collider, source)) {
        Object().SetPosition(hit.point + ray.direction * OWN_BODY_SKIP);
        return false;
    }
    if (Hitbox::IsHitboxLayer(hit.collider->Layer())) {
        auto& hitbox = hit.collider->Object().Require<Hitbox>();
        const bool replayed = source && source->isRemote;
        // The order matters: `ProjectileHit` must run for bots' shots too, and only the hit marker
        // depends on who fired.
        if (!replayed && hitbox.ProjectileHit(this, hit.point, source) && source && !source->aiControlled)
            IngameUi::Hit();
    }
    if (!BattleServer::IsNetwork()) PushAndSound(hit);
    if (impactEffect) impactEffect(hit);
    Destroy(&Object());
    return true;
}

void Projectile::PushAndSound(const RaycastHit& hit) {
    if (Rigidbody* body = hit.collider->AttachedRigidbody())
        body->AddForceAtPosition(velocity.Normalized() * configuration.impactForce, hit.point, ForceMode::Impulse);
    // The flight stops here before passing the player, so `SoundIfPassingPlayer` would stay
    // silent.
    if (configuration.makesFlybySound && travellingTowardsPlayer)
        SoundIfNearPlayer(hit.point, configuration.flybyPitch);
}

void Projectile::SoundIfPassingPlayer(Vector3 from) {
    const Actor* player = LocalPlayer();
    if (!player) return;
    const Vector3 position = Object().Position();
    const bool wasClosing = travellingTowardsPlayer;
    travellingTowardsPlayer = Dot(position - player->Position(), velocity) < 0;
    // Sounds only in the frame that turns from approaching to receding, such as a step along x
    // from -10 to 6 past a player at 0.
    if (!wasClosing || travellingTowardsPlayer) return;
    const Vector3 closest = SMath::LineVsPointClosest(from, position - from, player->Position());
    SoundIfNearPlayer(closest, configuration.flybyPitch * Random().Range(0.9f, 1));
}

void Projectile::SpawnDecal(const RaycastHit& hitInfo) {
    DecalManager::AddDecal(hitInfo.point, hitInfo.normal, configuration.impactDecalSize,
                           DecalManager::DecalType::Impact);
}

float Projectile::DamageDropOff() const {
    // After 150 m of 300 the curve is read at 0.5; `dropoffEnd` must not be zero.
    return configuration.damageDropOff.Evaluate(travelDistance / configuration.dropoffEnd);
}

}  // namespace anvil
