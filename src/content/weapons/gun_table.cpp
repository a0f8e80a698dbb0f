/*
 * Turns a table of numbers, one row for each gun, into the specs from which the catalogue builds
 * weapons. SpecOf takes a row, has Tuning work out the configuration and the bullet, and then
 * derives the hand movement, component, sound and flash from the same row. Much hangs on
 * thresholds in `aimFov`, `damage` and the report, so a small change to a row can switch behaviour
 * as well as strength.
 */
#include "content/sounds/sounds.h"
#include "content/weapons/models/models.h"
#include "content/weapons/optics.h"
#include "content/weapons/projectiles.h"
#include "content/weapons/weapon_spec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "weapons/scoped_weapon.h"
#include "weapons/shell_loaded_weapon.h"

namespace anvil {
namespace {

using enum Feed;
using enum Weapon::Effectiveness;

// Unscoped, and used beside the names of Feed and Effectiveness, so that the table can say plain
// `Bolt` or `Clip`; a new name must not clash with those.
enum Mechanism { Automatic, SelfLoading, Bolt, Pump };

// Rows are filled by position. Two neighbouring numbers in the wrong order would still compile, so
// fields and table columns must be changed together.
struct GunRow {
    const char* name;
    WeaponModel (*model)();
    Mechanism mechanism;
    Feed feed;
    int rounds;
    int spareRounds;
    float reloadTime;
    /// Between two shots; whole frames for an automatic, so that its sound stays in step.
    float cycle;
    /// Of one bullet; a soldier has 100 health.
    float damage;
    /// Metres within which bots use it; at twice that the damage has halved.
    float range;
    float spread;
    float kick;
    // Below SCOPE_FOV the gun becomes a ScopedWeapon and loses `autoFireSuport`; at 11 or less, as
    // with AWP and Barrett, it also gets `ConfigFireOnTouchUp`.
    float aimFov;
    Report report;
    int adTimes;
};

constexpr float FRAME = Time::FIXED_STEP;
constexpr float SCOPE_FOV = 30;  // anything narrower looks through a telescope
constexpr float ANTI_MATERIEL_DAMAGE = 150;
// Each pellet carries the row's full damage: 9 times 19 makes 171 at close range.
constexpr int SHOTGUN_PELLETS = 9;

// clang-format off
const GunRow PRIMARIES[] = {
//   name           model                  mechanism    feed      rounds     reload cycle    damage range spread  kick  fov  report                ads
    {"RK-44",       ModernAssaultRifle,    Automatic,   Magazine, 30, 180,   2.2f,  3 * FRAME, 30,  160, 0.007f,  0.55f, 40, {1.0f,  0.9f},        0},
    {"SL-DEFENDER", CompactCarbine,        Automatic,   Magazine, 36, 216,   1.9f,  2 * FRAME, 20,  100, 0.012f,  0.33f, 44, {1.35f, 0.65f},       0},
    {"76 EAGLE",    PumpShotgun,           Pump,        Shells,   6,  36,    0.6f,  0.8f,      19,  35,  0.045f,  2.0f,  48, {0.7f,  1.4f},        0},
    {"SIGNAL DMR",  MarksmanRifle,         SelfLoading, Magazine, 15, 90,    2.3f,  0.22f,     45,  250, 0.002f,  0.8f,  22, {0.92f, 1.15f},       0},
    {"RECON LRR",   ChassisSniperRifle,    Bolt,        Magazine, 6,  42,    2.9f,  1.2f,      95,  400, 0,       1.6f,  13, {0.78f, 1.6f, 1.3f},  1},
    {"M1",          SelfLoadingRifle,      SelfLoading, Clip,     8,  80,    2.1f,  0.2f,      55,  220, 0.003f,  1.1f,  36, {0.85f, 1.25f},       0},
    {"ak",          WoodenAssaultRifle,    Automatic,   Magazine, 30, 150,   2.4f,  3 * FRAME, 35,  140, 0.011f,  0.7f,  42, {0.88f, 1.0f},        1},
    {"sten5-S",     SilencedSubmachineGun, Automatic,   Magazine, 32, 192,   2.1f,  3 * FRAME, 27,  80,  0.013f,  0.3f,  46, {0.62f, 0.4f, 0.12f}, 1},
    {"Bren Gun",    LightMachineGun,       Automatic,   Magazine, 40, 200,   3.2f,  4 * FRAME, 42,  200, 0.009f,  0.75f, 38, {0.74f, 1.2f},        2},
    {"Type38",      LongBoltRifle,         Bolt,        Clip,     5,  60,    2.6f,  0.95f,     80,  300, 0.001f,  1.1f,  33, {1.05f, 1.3f},        1},
    {"Kar98k",      BoltCarbine,           Bolt,        Clip,     5,  50,    2.7f,  1.1f,      105, 260, 0.001f,  1.5f,  33, {0.8f,  1.45f},       2},
    {"AWP",         ThumbholeSniperRifle,  Bolt,        Magazine, 5,  30,    3.1f,  1.4f,      125, 450, 0,       1.9f,  10, {0.68f, 1.8f, 1.3f},  3},
    {"Barrett",     HeavySniperRifle,      SelfLoading, Magazine, 5,  20,    3.6f,  0.9f,      160, 500, 0.001f,  2.8f,  11, {0.55f, 2.1f, 1.2f},  3},
};
const GunRow SIDEARM =
    {"S-IND7",      Pistol,                SelfLoading, Magazine, 12, 72,    1.6f,  0.13f,     30,  60,  0.008f,  0.7f,  46, {1.45f, 0.7f},        0};
// clang-format on

Weapon& AddPlain(SceneObject& root, const WeaponSpec& /*spec*/) {
    return root.Add<Weapon>();
}

Weapon& AddShellLoaded(SceneObject& root, const WeaponSpec& /*spec*/) {
    // Chosen by the feed, Shells, whereas the pellets depend on the mechanism, Pump. A shotgun's
    // row needs both.
    return root.Add<ShellLoadedWeapon>();
}

Weapon& AddScoped(SceneObject& root, const WeaponSpec& spec) {
    auto& weapon = root.Add<ScopedWeapon>();
    // Must use the spec: the weapon's configuration is still unset at this point.
    AddTelescopeView(weapon, spec.configuration.aimFov);
    return weapon;
}

Weapon::Configuration Tuning(const GunRow& row) {
    const bool automatic = row.mechanism == Automatic;
    const bool shotgun = row.mechanism == Pump;
    // Barrett, with 160, passes the limit; AWP, with 125, does not. Passing it also marks the gun
    // as useful against aircraft.
    const bool heavy = row.damage >= ANTI_MATERIEL_DAMAGE;
    // An RK-44 bullet of 30 damage is down to 15 at 320 metres, twice the row's 160. Pellets keep
    // a tenth instead of half, and live 0.15 seconds instead of 1.
    const Template bullet = MakeBullet({.damage = row.damage,
                                        .balanceDamage = row.damage * 0.8f,
                                        .range = 2 * row.range,
                                        .farShare = shotgun ? 0.1f : 0.5f,
                                        .impactForce = row.damage,
                                        .lifetime = shotgun ? 0.15f : 1,
                                        .piercing = heavy,
                                        .heavy = heavy});
    // Examples of the derived values: `resupplyNumber` is a whole-number division, so 42 spare
    // rounds give 10; a 2.2 second reload gives an `unholsterTime` of 0.58; the pistol's cycle of
    // 0.13 is raised to 0.2 for `snapDuration` and to 0.15 for `autoFireInterval`.
    return {.auto_ = automatic,
            .ammo = row.rounds,
            .spareAmmo = row.spareRounds,
            .resupplyNumber = row.spareRounds / 4,
            .reloadTime = row.reloadTime,
            // A hair less, or rounding would now and then hold a shot back for a whole frame.
            .cooldown = row.cycle - 0.004f,
            .unholsterTime = 0.25f + 0.15f * row.reloadTime,
            .aimFov = row.aimFov,
            .loud = row.report.crack >= 1,
            .projectilesPerShot = shotgun ? SHOTGUN_PELLETS : 1,
            .projectileTemplate = bullet,
            .kickback = row.kick,
            .randomKick = row.kick * (automatic ? 0.3f : 0.12f),
            .spread = row.spread,
            // A telescope magnifies the jump as well.
            .snapMagnitude = row.kick * (automatic || row.aimFov < SCOPE_FOV ? 0.04f : 0.12f),
            .snapDuration = Clamp(row.cycle, 0.2f, 0.5f),
            .aiAllowedAimSpread = automatic || shotgun ? 1.5f : 1,
            // Preferred, since among equals a bot takes his last slot, the pistol.
            .effInfantry = Preferred,
            .effInfantryGroup = Yes,
            .effAir = automatic || heavy ? Yes : No,
            .effectiveRange = row.range,
            .ConfigFireOnTouchUp = row.aimFov <= 11,
            .autoFireSuport = row.aimFov >= SCOPE_FOV,
            .autoFireInterval = Max(row.cycle, 0.15f)};
}

WeaponSpec SpecOf(const GunRow& row, WeaponManager::WeaponSlot slot) {
    Report report = row.report;
    // Uses the full cycle and not the slightly shorter cooldown, since the sound has to repeat at
    // the true rate of fire.
    if (row.mechanism == Automatic) report.repeatEvery = row.cycle;
    const Weapon::Configuration configuration = Tuning(row);
    const bool scoped = row.aimFov < SCOPE_FOV;
    // The scope is tested before the feed, so a scoped gun fed with shells would not become a
    // ShellLoadedWeapon. A loud report of length 1 gives a loudness of 8 and a flash of 0.85. A
    // quiet gun gets a flash size of 0, which makes WeaponKit leave out both muzzle flash and
    // echo.
    return {.name = row.name,
            .slot = slot,
            .model = row.model,
            .move = row.mechanism == Bolt   ? HandMove::BoltShot
                    : row.mechanism == Pump ? HandMove::PumpShot
                                            : HandMove::Shot,
            .feed = row.feed,
            .addKind = scoped               ? AddScoped
                       : row.feed == Shells ? AddShellLoaded
                                            : AddPlain,
            .configuration = configuration,
            .sound = MakeGunshot(report),
            .loudness = configuration.loud ? 4 + 4 * report.length : 2,
            .flashSize = configuration.loud ? 0.4f + 0.45f * report.length : 0,
            .scoped = scoped,
            .adTimes = row.adTimes};
}

}  // namespace

std::vector<WeaponSpec> GunSpecs() {
    std::vector<WeaponSpec> specs;
    for (const GunRow& row : PRIMARIES) specs.push_back(SpecOf(row, WeaponManager::WeaponSlot::Primary));

    // The reference points into `specs`; adding another gun while it is in use could move the
    // elements and leave it dangling.
    Weapon::Configuration& sidearm =
        specs.emplace_back(SpecOf(SIDEARM, WeaponManager::WeaponSlot::Secondary)).configuration;
    // Tuning rates every gun Preferred against infantry. The pistol is lowered so that bots turn
    // to their primary weapon first.
    sidearm.effInfantry = Yes;
    sidearm.effInfantryGroup = No;
    sidearm.effUnarmored = No;
    return specs;
}

}  // namespace anvil
