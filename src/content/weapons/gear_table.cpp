/*
 * Supplies the specs of gear that is not a gun: thrown things, bags, melee weapons, viewing
 * devices and launchers. The helpers build on each other: Harmless gives a starting configuration,
 * Thrown turns it into a stock of single items, and Grenade and Bag adjust that further. A spec is
 * data plus an `addKind` function, which runs later, once for each copy of the weapon that is
 * built. WeaponKit assigns `spec.configuration` after `addKind` returns, so tuning belongs in the
 * spec; what `addKind` wrote to the weapon's configuration would be overwritten.
 */
#include "actors/resupply_bags.h"
#include "content/effects/effects.h"
#include "content/sounds/sounds.h"
#include "content/sounds/synth.h"
#include "content/weapons/models/models.h"
#include "content/weapons/optics.h"
#include "content/weapons/projectiles.h"
#include "content/weapons/weapon_spec.h"
#include "weapons/binoculars.h"
#include "weapons/javelin.h"
#include "weapons/melee_weapon.h"
#include "weapons/night_vision.h"
#include "weapons/throwable_weapon.h"

namespace anvil {
namespace {

using enum Wave;
using enum Weapon::Effectiveness;
using Slot = WeaponManager::WeaponSlot;

AudioClipPtr Whoosh() {
    // Synthesised on the first call and then shared by the thrown and the melee weapons.
    static const AudioClipPtr clip = Synthesise(
        "Whoosh", {.seconds = 0.4f, .layers = {{BandNoise, 300, 1, 0.05f, 0, 0.16f, 1100, 0.12f, 2.5f}}, .peak = 0.5f});
    return clip;
}

// Makes no noise to speak of, does not kick, and is of no use to a bot in a fight.
Weapon::Configuration Harmless(float cooldown) {
    // Returned by value, so a caller may change its copy freely. Thrown replaces the bottomless
    // ammunition, while melee weapons, binoculars and goggles keep it.
    return {.ammo = Weapon::BOTTOMLESS,
            .spareAmmo = Weapon::NO_RESUPPLY,
            .cooldown = cooldown,
            .unholsterTime = 0.4f,
            .aimFov = 52,
            .loud = false,
            .kickback = 0,
            .randomKick = 0,
            .snapMagnitude = 0,
            .effInfantry = No,
            .effUnarmored = No};
}

Weapon& AddThrowable(SceneObject& root, const WeaponSpec& /*spec*/) {
    return root.Add<ThrowableWeapon>();
}

// Gives one item in the hand and `spare` more: a FRAG with 2 spare makes 3 throws.
// `forceAutoReload` is set because each throw empties the one-round magazine.
WeaponSpec Thrown(std::string_view name, WeaponModel (*model)(), HandMove move, const Template& thrown, int spare) {
    WeaponSpec spec{.name = std::string(name),
                    .model = model,
                    .move = move,
                    .addKind = AddThrowable,
                    .configuration = Harmless(0.7f),
                    .sound = Whoosh()};
    // A reference into `spec`, so these lines change the spec that is returned.
    Weapon::Configuration& tuning = spec.configuration;
    tuning.ammo = 1;
    tuning.spareAmmo = spare;
    tuning.resupplyNumber = 1;
    tuning.reloadTime = 0.8f;
    tuning.forceAutoReload = true;
    tuning.projectileTemplate = thrown;
    return spec;
}

WeaponSpec Grenade(std::string_view name, WeaponModel (*model)(), const Template& thrown, int spare) {
    // `effInfantry` stays at the No of Harmless, so bots are pointed to grenades for groups and
    // not for a single soldier.
    WeaponSpec spec = Thrown(name, model, HandMove::Throw, thrown, spare);
    spec.configuration.effInfantryGroup = Preferred;
    spec.configuration.effectiveRange = 28;
    spec.configuration.aiAllowedAimSpread = 3;
    return spec;
}

// An ammunition bag refills no ammunition bags, or one would be enough for ever.
WeaponSpec Bag(std::string_view name, WeaponModel (*model)(), const Template& thrown, int resupplyNumber) {
    // Thrown has already set `resupplyNumber` to 1, so the bag's own number must be written after
    // it: 1 for the medical bag, 0 for the ammunition bag.
    WeaponSpec spec = Thrown(name, model, HandMove::Toss, thrown, 2);
    spec.configuration.resupplyNumber = resupplyNumber;
    return spec;
}

// Returns the concrete kind rather than a Weapon, so that the wrenches can go on to set their
// repair fields.
template <class Kind>
Kind& AddMelee(SceneObject& root, float damage, float force) {
    auto& weapon = root.Add<Kind>();
    weapon.swingTime = SWING_TIME;
    weapon.damage = damage;
    weapon.force = force;
    weapon.hitSound = SoundClip(Sound::BodyHit);
    return weapon;
}

AudioClipPtr Clang() {
    // The sines are not whole multiples of one another (2210 / 830 is about 2.7), which the ear
    // takes for struck metal rather than a musical note. The higher ones also die away sooner.
    static const AudioClipPtr clip = Synthesise("Clang", {.seconds = 0.7f,
                                                          .layers = {{Sine, 830, 1, 0.12f},
                                                                     {Sine, 2210, 0.6f, 0.08f},
                                                                     {Sine, 3570, 0.4f, 0.05f},
                                                                     {HighNoise, 2000, 1.5f, 0.006f}},
                                                          .peak = 0.7f});
    return clip;
}

Weapon& AddKnife(SceneObject& root, const WeaponSpec& /*spec*/) {
    // 100 damage equals a soldier's full health, while the plain wrench's 55 takes two blows.
    return AddMelee<MeleeWeapon>(root, 100, 60);
}

Weapon& AddWrench(SceneObject& root, const WeaponSpec& /*spec*/) {
    auto& wrench = AddMelee<Wrench>(root, 55, 100);
    wrench.repairSound = Clang();
    return wrench;
}

Weapon& AddSuperWrench(SceneObject& root, const WeaponSpec& /*spec*/) {
    // Made on the first call and shared by the super wrenches, so a change to it at run time would
    // recolour them together.
    static const MaterialPtr gold = [] {
        MaterialPtr material = LitMaterial();
        material->tintColor = {2.2f, 1.55f, 0.3f};
        return material;
    }();
    auto& wrench = AddMelee<SuperWrench>(root, 200, 700);
    // Replaces the BodyHit sound that AddMelee has just set, so it has to come after that call.
    wrench.hitSound = SoundClip(Sound::Chime);
    wrench.repairHealth = 150;
    wrench.repairSound = Clang();
    wrench.goldMaterial = gold;
    wrench.cashParticles = AddCoinShower(root, {0, -0.2f, 1.2f});
    return wrench;
}

// `addKind` takes its type from the spec's own member and so follows any change there. `cooldown`
// is the time between swings: 0.55 for the knife, 0.7 for the wrenches.
WeaponSpec Melee(const char* name, WeaponModel (*model)(), decltype(WeaponSpec::addKind) addKind, float cooldown,
                 int adTimes) {
    return {.name = name,
            .model = model,
            .move = HandMove::Swing,
            .addKind = addKind,
            .configuration = Harmless(cooldown),
            .sound = Whoosh(),
            .adTimes = adTimes};
}

Weapon& AddBinoculars(SceneObject& root, const WeaponSpec& spec) {
    auto& binoculars = root.Add<Binoculars>();
    // The angle is read from the spec because the weapon's own configuration is not assigned until
    // this function has returned.
    AddBinocularView(binoculars, spec.configuration.aimFov);
    return binoculars;
}

WeaponSpec BinocularsSpec() {
    WeaponSpec spec{.name = "BINOCULARS",
                    .model = FieldGlasses,
                    .move = HandMove::Nod,
                    .addKind = AddBinoculars,
                    .configuration = Harmless(1),
                    .scoped = true};
    // Overrides the 52 of Harmless, and AddBinoculars passes the same number to the view, so the
    // two cannot drift apart.
    spec.configuration.aimFov = 12;
    return spec;
}

Weapon& AddNightVision(SceneObject& root, const WeaponSpec& /*spec*/) {
    const auto whine = [](float from, float to) {
        return Synthesise("Goggles",
                          {.seconds = 0.8f,
                           .layers = {{Sine, from, 0.3f, 0.2f, 0.03f, 0.05f, to, 0.2f}, {BandNoise, 2200, 1, 0.006f}},
                           .peak = 0.5f});
    };
    // The clips are static, so `whine` runs just twice however many goggles are built: once
    // sweeping up from 900 to 6000, once down from 4000 to 300.
    static const AudioClipPtr rising = whine(900, 6000);
    static const AudioClipPtr falling = whine(4000, 300);
    auto& goggles = root.Add<NightVision>();
    goggles.enableClip = rising;
    goggles.disableClip = falling;
    AddNightVisionOverlay(goggles);
    return goggles;
}

WeaponSpec NightVisionSpec() {
    return {.name = "N.V. GOGGLES",
            .model = NightGoggles,
            .move = HandMove::Nod,
            .addKind = AddNightVision,
            .configuration = Harmless(1)};
}

// Does not start from Harmless, so fields left out here, `loud` among them, keep the defaults of
// Weapon::Configuration. One rocket is loaded at a time; BEU AW1 with 3 spare has 4 in all.
WeaponSpec Launcher(const char* name, WeaponModel (*model)(), const Template& rocket, int spare, float reloadTime) {
    return {.name = name,
            .slot = Slot::LargeGear,
            .model = model,
            .move = HandMove::Launch,
            .feed = Feed::Rocket,
            .addKind = [](SceneObject& root, const WeaponSpec&) -> Weapon& { return root.Add<Weapon>(); },
            .configuration = {.ammo = 1,
                              .spareAmmo = spare,
                              .resupplyNumber = 1,
                              .reloadTime = reloadTime,
                              .cooldown = 0.5f,
                              .unholsterTime = 0.8f,
                              .aimFov = 38,
                              .forceAutoReload = true,
                              .projectileTemplate = rocket,
                              .kickback = 2,
                              .randomKick = 0.4f,
                              .spread = 0.004f,
                              .aiAllowedAimSpread = 1.5f,
                              .effInfantry = No,
                              .effUnarmored = Preferred,
                              .effArmored = Preferred,
                              .effAir = Yes,
                              .effectiveRange = 180},
            .sound = SoundClip(Sound::RocketLaunch),
            .loudness = 10,
            .flashSize = 1.8f};
}

Weapon& AddGuidedLauncher(SceneObject& root, const WeaponSpec& spec) {
    auto& launcher = root.Add<Javelin>();
    // Takes the angle from the spec, as the binoculars do.
    AddSeekerView(launcher, spec.configuration.aimFov);
    return launcher;
}

WeaponSpec GuidedLauncherSpec() {
    // Starts as an ordinary launcher with 2 spare missiles, then replaces what guidance changes:
    // the component, the aiming angle (38 becomes 24) and the range for bots (180 becomes 600).
    WeaponSpec spec = Launcher("JAVELIN", GuidedLauncher, GuidedMissileTemplate(), 2, 3.5f);
    spec.feed = Feed::OutOfSight;
    spec.addKind = AddGuidedLauncher;
    spec.configuration.aimFov = 24;
    spec.configuration.effectiveRange = 600;
    spec.scoped = true;
    spec.adTimes = 2;
    return spec;
}

}  // namespace

// The order here is kept in the catalogue, where gear follows the guns.
std::vector<WeaponSpec> GearSpecs() {
    const Template rocket = MakeShell({.damage = 550, .blastDamage = 180, .blastRadius = 6, .rocket = true});
    return {Grenade("FRAG", FragGrenade, FragGrenadeTemplate(), 2),
            Grenade("SPEARHEAD", StickGrenade, StickGrenadeTemplate(), 3),
            Bag(Medipack::name, MedicBag, MedipackTemplate(), 1),
            Bag(Ammobox::name, AmmunitionBag, AmmoBagTemplate(), 0),
            Melee("WRENCH", SteelWrench, AddWrench, 0.7f, 0),
            Melee("KNIFE", CombatKnife, AddKnife, 0.55f, 0),
            BinocularsSpec(),
            NightVisionSpec(),
            Melee("SUPER WRENCH", GoldenWrench, AddSuperWrench, 0.7f, 3),
            Launcher("BEU AW1", RocketLauncher, rocket, 3, 2.8f),
            GuidedLauncherSpec()};
}

}  // namespace anvil
