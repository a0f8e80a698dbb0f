/*
 * Turns a held trigger into shots. `Fire` asks `CanFire`, then `Shoot` runs `BeginShot`, launches
 * the projectiles and closes with `FinishShot`, which pays the round and plays the effects. In a
 * network battle the side in control of the user makes the projectiles and reports them, while
 * other sides still go through the rest of the shot. Automatic weapons sound through a loop that
 * fades out in `OnFrame`; others play their clip once per shot.
 */
#include "actors/actor.h"
#include "actors/actor_controller.h"
#include "actors/resupply_bags.h"
#include "devtools/super_key.h"
#include "engine/audio/audio_source.h"
#include "engine/core.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "net/room/battle_server.h"
#include "net/sync/syncable_player.h"
#include "ui/quality_level_settings.h"
#include "weapons/grenade_projectile.h"
#include "weapons/weapon.h"

namespace anvil {
namespace {

constexpr float ECHO_DISTANCE = 50;

// Falls back to the bag's own position when the ray meets no ground.
Vector3 GroundBelow(const Projectile& bag) {
    const Vector3 position = bag.Object().Position();
    const auto ground = Physics::Raycast({position, Vector3::DOWN}, INFINITE, bag.sceneObjectRayMask);
    return ground ? ground->point : position;
}

}  // namespace

bool Weapon::CanFire() const {
    // Without `auto_`, the trigger must be let go between shots: `Fire` sets `holdingFire` and
    // `StopFire` clears it.
    return unholstered && !reloading && HasLoadedAmmo() && (configuration.auto_ || !holdingFire) && !CoolingDown();
}

bool Weapon::CoolingDown() const {
    return Time::Now() - lastFired < configuration.cooldown;
}

Vector3 Weapon::MuzzlePosition() const {
    return configuration.muzzle->Position();
}

void Weapon::Fire(Vector3 direction, bool useMuzzleDirection) {
    if (CanFire()) {
        // A loop that is still fading out counts as stopped and is started afresh. This comes
        // before `Shoot`, because the last round makes `FinishShot` stop the loop, and it must
        // already be marked as playing.
        if (configuration.auto_ && audio && (!audio->IsPlaying() || !stopFireLoop.Done())) StartFireLoop();
        Shoot(direction, useMuzzleDirection);
    }
    // Set even when no shot was fired, so a single-shot weapon held through its cooldown does not
    // go off when that ends.
    holdingFire = true;
}

void Weapon::StopFire() {
    if (configuration.auto_) StopFireLoop();
    holdingFire = false;
}

void Weapon::Shoot(Vector3 direction, bool useMuzzleDirection) {
    direction = BeginShot(direction, useMuzzleDirection);
    if (!BattleServer::IsNetwork() || user->HasControl)
        for (int i = 0; i < configuration.projectilesPerShot; ++i) SpawnProjectile(direction);
    FinishShot(UsesRounds());
}

Vector3 Weapon::BeginShot(Vector3 direction, bool useMuzzleDirection) {
    if (configuration.loud && user) user->Highlight();
    lastFired = Time::Now();
    Animate("fire");
    return useMuzzleDirection ? configuration.muzzle->Forward() : direction;
}

// Remote users spend nothing here, nor does a locally controlled player with infinite ammunition
// switched on. A weapon without a user does spend.
bool Weapon::UsesRounds() const {
    if (!user) return true;
    const bool cheating = !user->aiControlled && user->HasControl && SuperKey::IsInfiniteAmmo();
    return !user->isRemote && !cheating;
}

void Weapon::FinishShot(bool usesRound) {
    const bool showsEffects = QualityLevelSettings::IsNotLowLevel();
    const bool heldByPlayer = user && !user->aiControlled;
    if (showsEffects && configuration.muzzleFlash) configuration.muzzleFlash->Play(true);
    // A replayed shot may come from a gun that is empty here, and must not count down to the bottomless mark.
    if (usesRound && ammo > 0) --ammo;
    // With the default values 2 and 0.2, the kick is between 1.8 and 2.2 long and points mostly
    // backwards.
    const Vector3 kick =
        Vector3::BACK * configuration.kickback + Random().InsideUnitSphere() * configuration.randomKick;
    if (user) user->ApplyRecoil(kick);
    // After the last round this may start a reload, which stops the fire loop too; the
    // `StopFireLoop` below then finds nothing to do.
    AmmoChanged();
    if (heldByPlayer && showsEffects && configuration.casing) configuration.casing->Play(false);
    if (!configuration.auto_) {
        if (audio) audio->Play();
    } else if (IsEmpty()) {
        StopFireLoop();
    }
    if (heldByPlayer && reverbAudio) PlayReverbAudio();
}

Projectile* Weapon::SpawnProjectile(Vector3 direction) {
    Projectile& projectile = LaunchProjectile(configuration.muzzle->Position(), ScatteredAim(direction));
    // Reported after the launch, as `ReportShot` writes the shot's number into the projectile.
    if (BattleServer::IsNetwork() && user->HasControl && user->controller->sync) ReportShot(projectile);
    return &projectile;
}

Quaternion Weapon::ScatteredAim(Vector3 direction) const {
    // The offset is added before the direction is turned into a rotation: for a direction of
    // length 1, a spread of 0.1 strays by at most about 5.7 degrees.
    return Quaternion::Look(direction + Random().InsideUnitSphere() * configuration.spread);
}

Projectile& Weapon::LaunchProjectile(Vector3 position, Quaternion rotation) {
    auto& projectile = configuration.projectileTemplate.Instantiate(position, rotation).Require<Projectile>();
    // Set once Instantiate has returned, so nothing that runs while the template is built can read
    // it.
    projectile.source = user;
    return projectile;
}

void Weapon::ReportShot(Projectile& projectile) {
    using Kind = SyncableSceneObject::Type;
    SyncablePlayer& sync = *user->controller->sync;
    // Counts up per projectile, not per shot: from 4, two pellets get 5 and 6, and the message
    // carries the same number as the projectile.
    const int shot = projectile.damageServerMask = ++user->validMask;
    const int slotInHand = user->activeWeapon->slot;
    const SceneObject& object = projectile.Object();
    if (object.Get<Medipack>()) {
        // Bags are reported at the ground beneath them, a grenade or bullet where it is now.
        sync.SendSpawnProjectSceneObject(shot, slotInHand, GroundBelow(projectile), Kind::medicpack, projectile);
    } else if (object.Get<Ammobox>()) {
        sync.SendSpawnProjectSceneObject(shot, slotInHand, GroundBelow(projectile), Kind::ammopack, projectile);
    } else if (object.Get<GrenadeProjectile>()) {
        sync.SendSpawnProjectSceneObject(shot, slotInHand, object.Position(), Kind::grenade, projectile);
    } else {
        sync.SendSpawnProject(shot, slotInHand, object.Position(), object.Forward(), 0);
    }
}

void Weapon::StartFireLoop() {
    // A fade may have left the volume low, and unless stopped below it would go on lowering it.
    audio->volume = weaponVolume;
    audio->Play();
    stopFireLoop.Stop();
    fireLoopPlaying = true;
}

void Weapon::StopFireLoop() {
    // Reload, release and an empty magazine can all end the same loop; a second Start would begin
    // the fade again from full volume.
    if (!fireLoopPlaying) return;
    stopFireLoop.Start();
    fireLoopPlaying = false;
}

void Weapon::PlayReverbAudio() {
    reverbAudio->Stop();
    // The echo sounds from 50 units ahead of the muzzle.
    reverbAudio->Object().SetPosition(configuration.muzzle->Position() +
                                      configuration.muzzle->Forward() * ECHO_DISTANCE);
    reverbAudio->Play();
}

}  // namespace anvil
