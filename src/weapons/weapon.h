#pragma once

#include <vector>

#include "actors/target_type.h"
#include "engine/animation/animator_name.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/widgets/sprite.h"
#include "foundation/action.h"
#include "weapons/weapon_manager.h"

namespace anvil {

class Actor;
class Animator;
class AudioSource;
class ParticleSystem;
class Projectile;
class Renderer;

/// A usable item in a soldier's hands or fixed to a seat, driven each frame by its user. It owns the magazine and the
/// timing of drawing, firing and reloading; the spare rounds are the user's.
class Weapon : public Component {
public:
    enum class Effectiveness { No, Yes, Preferred };

    /// A magazine that never runs dry.
    static constexpr int BOTTOMLESS = -1;
    /// Special values of `Configuration::spareAmmo`.
    static constexpr int NO_RESUPPLY = -1;
    static constexpr int INFINITE_SPARE_AMMO = -2;

    /// Everything that makes one weapon differ from another. Times are seconds.
    struct Configuration {
        bool auto_ = false;
        int ammo = 10;
        int spareAmmo = 50;
        int resupplyNumber = 10;
        float reloadTime = 2;
        float cooldown = 0.2f;
        float unholsterTime = 1.2f;
        float aimFov = 50;
        bool forceAutoReload = false;
        /// A shot gives the user away to bots and on the minimap.
        bool loud = true;
        bool forceWorldAudioOutput = false;
        /// A direct child of a hand weapon, so that it outlives `CullFpsObjects`.
        Ref<SceneObject> muzzle{};
        Ref<ParticleSystem> muzzleFlash{};
        Ref<ParticleSystem> casing{};
        int projectilesPerShot = 1;
        Template projectileTemplate{};
        float kickback = 2;
        float randomKick = 0.2f;
        float spread = 0;
        float snapMagnitude = 0.3f;
        float snapDuration = 0.4f;
        float snapFrequency = 4;
        bool aiIgnoreFriendlies = false;
        /// Scales the aim error within which a bot pulls the trigger.
        float aiAllowedAimSpread = 1;
        Effectiveness effInfantry = Effectiveness::Yes;
        Effectiveness effInfantryGroup = Effectiveness::No;
        Effectiveness effUnarmored = Effectiveness::Yes;
        Effectiveness effArmored = Effectiveness::No;
        Effectiveness effAir = Effectiveness::No;
        float effectiveRange = 100;
        bool ConfigFireOnTouchUp = false;
        bool autoFireSuport = false;
        float autoFireInterval = 1;
    };

    Ref<Actor> user;
    bool userIsPlayer = false;
    /// The model seen in a bot's hands. It is inactive until `CullFpsObjects`.
    Ref<SceneObject> thirdPersonTransform;
    Vector3 thirdPersonOffset;
    float thirdPersonScale = 1;
    /// Takes the place of the first-person flash, which goes with the first-person model.
    Ref<ParticleSystem> thirdPersonMuzzleFlash;
    Configuration configuration;
    /// The distant echo of a shot, on an object of its own. Optional.
    Ref<AudioSource> reverbAudio;
    Sprite uiSprite;
    WeaponManager::EntryPtr entry;
    int ammo = 0;
    bool reloading = false;
    float lastFired = 0;
    bool holdingFire = false;
    bool unholstered = false;
    Ref<AudioSource> audio;
    float weaponVolume = 1;
    Action stopFireLoop{0.12f};
    /// As authored on the projectile's template, for the bots' lead.
    float projectileSpeed = 0;
    Ref<Animator> animator;
    int slot = -1;
    bool aiming = false;
    bool fireLoopPlaying = false;
    std::vector<Ref<Renderer>> renderers;

    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

    // Set-up, when the user spawns.

    virtual void Equip(Actor* newUser);
    virtual void FindRenderers(bool thirdperson);
    /// Strips a bot's copy down to the third-person model and the muzzle.
    virtual void CullFpsObjects();
    void AssignFpAudioMix();

    // Handling.

    virtual void Unholster();
    void UnholsterDone();
    virtual void Holster();
    void Drop();
    virtual void Hide();
    virtual void Show();
    virtual void SetAiming(bool value);
    /// `overrideHolstered` allows a reload while the weapon is still being drawn.
    virtual void Reload(bool overrideHolstered);
    void ReloadDone();
    /// Answers how many rounds it really took.
    virtual int RemoveSpareAmmo(int count);
    void AmmoChanged();

    // Firing.

    /// The trigger is held during this frame.
    virtual void Fire(Vector3 direction, bool useMuzzleDirection);
    void StopFire();
    virtual void Shoot(Vector3 direction, bool useMuzzleDirection);
    /// None for a weapon that fires nothing.
    virtual Projectile* SpawnProjectile(Vector3 direction);
    void StartFireLoop();
    void StopFireLoop();
    void PlayReverbAudio();

    // Queries.

    virtual bool CanFire() const;
    bool CoolingDown() const;
    virtual bool CanBeAimed() const { return unholstered && !reloading; }
    virtual bool IsToggleable() const { return false; }
    virtual Vector3 MuzzlePosition() const;
    virtual int GetSpareAmmo() const;
    bool HasAnyAmmo() const { return HasLoadedAmmo() || HasSpareAmmo(); }
    bool HasLoadedAmmo() const { return ammo > 0 || configuration.ammo == BOTTOMLESS; }
    bool HasSpareAmmo() const { return HasInfiniteSpareAmmo() || GetSpareAmmo() > 0; }
    bool HasInfiniteSpareAmmo() const { return configuration.spareAmmo == INFINITE_SPARE_AMMO; }
    bool AmmoFull() const { return ammo >= configuration.ammo; }
    bool IsEmpty() const { return ammo == 0; }
    bool AllowsResupply() const { return configuration.spareAmmo != NO_RESUPPLY; }
    Effectiveness EffectivenessAgainst(TargetType targetType) const;
    bool EffectiveAtRange(float range) const { return range < configuration.effectiveRange; }

    bool HasActiveAnimator() const;
    void EnableOverrideLayer() { SetOverrideWeight(1); }
    void DisableOverrideLayer() { SetOverrideWeight(0); }

protected:
    // The pieces of a shot, for the kinds that put theirs together differently.

    /// Gives the user away, starts the cooldown and the animation, and answers the direction to fire in.
    Vector3 BeginShot(Vector3 direction, bool useMuzzleDirection);
    /// Along `direction`, off by the weapon's spread.
    Quaternion ScatteredAim(Vector3 direction) const;
    /// Makes the user's projectile, and reports nothing.
    Projectile& LaunchProjectile(Vector3 position, Quaternion rotation);
    /// Flash, ammunition, recoil, casing and sound.
    void FinishShot(bool usesRound);
    /// Whether this user's shots cost ammunition.
    bool UsesRounds() const;

    /// These do nothing without an active animator.
    void Animate(AnimatorName trigger);
    void Animate(AnimatorName flag, bool value);

private:
    void SetOverrideWeight(float weight);
    void SetRenderersEnabled(bool value);
    void ReportShot(Projectile& projectile);
};

}  // namespace anvil
