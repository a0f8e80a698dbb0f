/*
 * Runs a weapon's life outside of firing: set-up, drawing, reloading, putting away and dropping.
 * Drawing and reloading are split in two: the first half sets the flags and animation and books
 * the second half with CallLater. `Holster` and `Drop` cancel what is booked, so an interrupted
 * reload moves no rounds. Changes to the magazine end in `AmmoChanged`, which tells the user and
 * the animator and may start the next reload.
 */
#include "weapons/weapon.h"

#include <map>

#include "actors/actor.h"
#include "actors/actor_controller.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core.h"
#include "engine/render/renderer.h"
#include "ui/game_manager.h"
#include "ui/options_ui.h"
#include "weapons/projectile.h"

namespace anvil {
namespace {

// The animator layer whose weight is 0 during a draw or reload and 1 again when it is done.
constexpr int OVERRIDE_LAYER = 1;
constexpr float SPEED_WITHOUT_PROJECTILE = 100;
constexpr float FIRST_PERSON_SPATIAL_BLEND = 0.4f;

// A template shows its values only once built. Under an inactive parent the copy never comes to life.
float AuthoredSpeed(const Template& projectile) {
    // Kept by template id for the life of the program, so a sample is built once per kind of
    // projectile, not once per weapon.
    static std::map<int, float> speeds;
    if (const auto known = speeds.find(projectile.Id()); known != speeds.end()) return known->second;
    SceneObject& shelf = SceneObject::Create("Projectile Sample");
    // Must come before Instantiate, or the sample would wake as a live projectile.
    shelf.SetActive(false);
    const float speed = projectile.Instantiate(&shelf).Require<Projectile>().configuration.speed;
    DestroyNow(&shelf);
    return speeds[projectile.Id()] = speed;
}

}  // namespace

void Weapon::OnCreate() {
    projectileSpeed =
        configuration.projectileTemplate ? AuthoredSpeed(configuration.projectileTemplate) : SPEED_WITHOUT_PROJECTILE;
    animator = Object().Get<Animator>();
    audio = Object().Get<AudioSource>();
}

// A fall deactivates the weapon in hand without putting it away, and its animator forgets what it was showing.
void Weapon::OnEnable() {
    if (user) Animate("no ammo", !HasAnyAmmo());
}

// Fills the magazine. A bottomless weapon gets -1 here, which is neither above zero nor `IsEmpty`,
// so shots leave it untouched.
void Weapon::OnFirstFrame() {
    if (!audio) {
        Log::Error("msing Weapon AuduoSource {}", Object().name);
        return;
    }
    weaponVolume = audio->volume;
    audio->loop = configuration.auto_;
    ammo = configuration.ammo;
    if (!user) return;
    if (user->aiControlled) {
        // Shifts the pitch by -3% to +2%, so that bots with the same gun do not sound alike.
        audio->pitch *= Random().Range(0.97f, 1.02f);
        reverbAudio = nullptr;
    } else if (reverbAudio) {
        // Cut loose from the weapon so that `PlayReverbAudio` can place it freely; `OnDestroy`
        // must then remove it by hand.
        reverbAudio->Object().SetParent(nullptr);
    }
}

void Weapon::OnFrame() {
    // Fades the fire loop out over the 0.12 seconds of `stopFireLoop`: halfway through, the volume
    // is half of `weaponVolume`.
    if (!stopFireLoop.Done() && audio) {
        audio->volume = (1 - stopFireLoop.Ratio()) * weaponVolume;
        if (stopFireLoop.TrueDone()) audio->Stop();
    }
    if (HasActiveAnimator() && user) Animate("tuck", user->controller->IsSprinting());
}

void Weapon::OnDestroy() {
    if (reverbAudio) Destroy(&reverbAudio->Object());
}

// Needs a real user, as it is read at once. `userIsPlayer` is a snapshot and does not follow later
// changes of `aiControlled`.
void Weapon::Equip(Actor* newUser) {
    user = newUser;
    userIsPlayer = !user->aiControlled;
}

void Weapon::FindRenderers(bool thirdperson) {
    const SceneObject& top = thirdperson ? *thirdPersonTransform : Object();
    // Inactive objects count too, because the third-person model sleeps until `CullFpsObjects`.
    const std::vector<Renderer*> found = top.GetAllInChildren<Renderer>(SceneObject::Search::IncludeInactive);
    renderers.assign(found.begin(), found.end());
}

void Weapon::CullFpsObjects() {
    // Walks a copy of the child list, since DestroyNow takes children out of the real one during
    // the loop.
    for (SceneObject* child : std::vector(Object().Children())) {
        if (child == configuration.muzzle) {
            // The muzzle moves to where the third-person model sits, as the first-person model it
            // was placed for is destroyed here.
            child->SetLocalPosition(thirdPersonTransform->LocalPosition());
            thirdPersonTransform->SetLocalRotation(Quaternion::IDENTITY);
        } else if (child != thirdPersonTransform) {
            DestroyNow(child);
        }
    }
    thirdPersonTransform->SetActive(true);
    if (thirdPersonMuzzleFlash) configuration.muzzleFlash = thirdPersonMuzzleFlash;
}

void Weapon::AssignFpAudioMix() {
    if (!audio) return;
    audio->spatialBlend = FIRST_PERSON_SPATIAL_BLEND;
    if (!configuration.forceWorldAudioOutput && GameManager::instance)
        audio->outputGroup = GameManager::instance->fpMixerGroup;
}

// `Holster` leaves the object inactive and nothing here wakes it; that falls to the caller. Until
// `UnholsterDone`, `CanFire` refuses, and so does a `Reload` without its override.
void Weapon::Unholster() {
    aiming = false;
    unholstered = false;
    Animate("no ammo", !HasAnyAmmo());
    Animate("unholster");
    Show();
    DisableOverrideLayer();
    CallLater("UnholsterDone", configuration.unholsterTime, [this] { UnholsterDone(); });
}

void Weapon::UnholsterDone() {
    EnableOverrideLayer();
    unholstered = true;
}

void Weapon::Holster() {
    reloading = false;
    unholstered = false;
    aiming = false;
    // The trigger's release will go to the next weapon.
    holdingFire = false;
    // Otherwise a booked `UnholsterDone` or `ReloadDone` could still change a weapon that has been
    // put away.
    CancelAllCalls();
    Object().SetActive(false);
}

void Weapon::Drop() {
    holdingFire = false;
    // Destroy lets the object last out the frame, so code that still runs on it must find no user.
    user = nullptr;
    reloading = false;
    CancelAllCalls();
    Destroy(&Object());
}

void Weapon::Hide() {
    SetRenderersEnabled(false);
}

void Weapon::Show() {
    SetRenderersEnabled(true);
}

void Weapon::SetRenderersEnabled(bool value) {
    for (Renderer* renderer : renderers)
        if (renderer) renderer->SetEnabled(value);
}

void Weapon::SetAiming(bool value) {
    aiming = value;
    Animate("aim", value);
}

// Neither a full magazine nor an empty store prevents a reload; `ReloadDone` then simply adds
// nothing.
void Weapon::Reload(bool overrideHolstered) {
    if ((!unholstered && !overrideHolstered) || reloading) return;
    StopFireLoop();
    Animate("reload");
    DisableOverrideLayer();
    reloading = true;
    CallLater("ReloadDone", configuration.reloadTime, [this] { ReloadDone(); });
}

void Weapon::ReloadDone() {
    EnableOverrideLayer();
    // Has to be cleared before `AmmoChanged`, which starts no new reload while this is set.
    reloading = false;
    // With a magazine of 10 and 3 rounds left it asks for 7; if the store yields 4, the weapon
    // ends up with 7.
    ammo += RemoveSpareAmmo(configuration.ammo - ammo);
    AmmoChanged();
}

int Weapon::RemoveSpareAmmo(int count) {
    // Infinite spares grant the full count without asking the user.
    if (HasInfiniteSpareAmmo()) return count;
    // An empty store is left alone: taking from it would turn its mark for "no resupply" into a zero.
    return GetSpareAmmo() > 0 ? user->RemoveSpareAmmo(count, slot) : 0;
}

int Weapon::GetSpareAmmo() const {
    return user ? user->RemainingSpareAmmoFor(this) : 0;
}

// Reloads by itself when the magazine is empty, spares exist and either the weapon or the player's
// options ask for it. It passes no override, so a weapon still being drawn stays empty for now.
void Weapon::AmmoChanged() {
    if (user) user->AmmoChanged();
    Animate("no ammo", !HasAnyAmmo());
    if (HasLoadedAmmo() || !HasSpareAmmo() || reloading) return;
    if (configuration.forceAutoReload || OptionsUi::GetOptions().autoReload) Reload(false);
}

Weapon::Effectiveness Weapon::EffectivenessAgainst(TargetType targetType) const {
    switch (targetType) {
        case TargetType::InfantryGroup:
            return configuration.effInfantryGroup;
        case TargetType::Unarmored:
            return configuration.effUnarmored;
        case TargetType::Armored:
            return configuration.effArmored;
        case TargetType::Air:
            return configuration.effAir;
        default:
            // Plain infantry, and whatever has no case of its own.
            return configuration.effInfantry;
    }
}

bool Weapon::HasActiveAnimator() const {
    return animator && animator->IsRunning();
}

void Weapon::Animate(AnimatorName trigger) {
    if (HasActiveAnimator()) animator->SetTrigger(trigger);
}

void Weapon::Animate(AnimatorName flag, bool value) {
    if (HasActiveAnimator()) animator->SetBool(flag, value);
}

void Weapon::SetOverrideWeight(float weight) {
    if (HasActiveAnimator()) animator->SetLayerWeight(OVERRIDE_LAYER, weight);
}

}  // namespace anvil
