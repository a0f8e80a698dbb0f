/*
 * Holds the tuning of the vehicles' guns and puts guns, their cameras and horns on seats. Arm
 * looks a gun up in the table of SpecOf and copies its settings into a weapon, then adds the
 * muzzle, flash, picture and sound that belong to that one weapon. AddSwivelGun and AddRingTurret
 * build the moving parts, call Arm, and then add the casing ejector, camera and sight. The horn is
 * a weapon too, but sets itself up without the table.
 */
#include "content/vehicles/mounted_guns.h"

#include <map>

#include "content/effects/effects.h"
#include "content/kit/mesh_picture.h"
#include "content/ui/icons.h"
#include "content/vehicles/instruments.h"
#include "content/vehicles/vehicle_kit.h"
#include "content/weapons/projectiles.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"

namespace anvil {
namespace {

using namespace palette;
using enum Weapon::Effectiveness;

// Each length serves both the mesh and the muzzle's place, so that shots leave from the end of the
// drawn barrel.
constexpr float MACHINE_GUN_LENGTH = 1.15f;
constexpr float CHIN_GUN_LENGTH = 1;

struct GunSpec {
    Weapon::Configuration configuration;
    AudioClipPtr sound;
    /// 0 for none.
    float flashSize;
    /// Metres within which it is heard at full volume.
    float loudness;
};

GunSpec Automatic(float cooldown, int belt, float spread, const BulletSpec& bullet, float pitch) {
    return {{.auto_ = true,
             .ammo = belt,
             .spareAmmo = Weapon::INFINITE_SPARE_AMMO,
             .reloadTime = 3.5f,
             .cooldown = cooldown,
             .unholsterTime = 0.3f,
             .forceAutoReload = true,
             .projectileTemplate = MakeBullet(bullet),
             .kickback = 0.3f,
             .randomKick = 0.15f,
             .spread = spread,
             .snapMagnitude = 0,
             .aiAllowedAimSpread = 3,
             .effInfantry = Preferred,
             .effInfantryGroup = Yes,
             .effAir = Yes,
             .effectiveRange = 220},
            MakeGunshot({.pitch = pitch, .repeatEvery = cooldown}),
            2,
            10};
}

// With a single round, as for the cannon, the reload of 3.5 seconds sets the rate of fire and the
// cooldown of 0.5 hardly counts. With 8 rounds the cooldown spaces the salvo, and the reload
// follows it.
GunSpec Explosive(float cooldown, int rounds, float reloadTime, const ShellSpec& shell, Sound sound, float flashSize) {
    return {{.ammo = rounds,
             .spareAmmo = Weapon::INFINITE_SPARE_AMMO,
             .reloadTime = reloadTime,
             .cooldown = cooldown,
             .unholsterTime = 0.5f,
             .forceAutoReload = true,
             .projectileTemplate = MakeShell(shell),
             .kickback = 0.5f,
             .spread = 0.004f,
             .snapMagnitude = 0,
             .aiAllowedAimSpread = 5,
             .effInfantryGroup = Preferred,
             .effUnarmored = Preferred,
             .effArmored = Preferred,
             .effectiveRange = 300},
            SoundClip(sound),
            flashSize,
            25};
}

// The table is built at the first call and kept, so guns of one kind share a projectile template
// and a sound clip. The enum's value is the index and is not checked: a new Gun needs its entry at
// the same place in the list.
const GunSpec& SpecOf(Gun gun) {
    // In the order of `Gun`.
    static const GunSpec specs[] = {
        Automatic(0.12f, 80, 0.012f, {.damage = 42, .balanceDamage = 35, .heavy = true}, 0.65f),
        Automatic(0.09f, 120, 0.016f, {.damage = 38, .balanceDamage = 35, .heavy = true}, 0.8f),
        Explosive(0.25f, 8, 6, {.damage = 300, .blastDamage = 150, .blastRadius = 5, .rocket = true},
                  Sound::RocketLaunch, 0),
        Explosive(0.5f, 1, 3.5f, {.damage = 1000, .blastDamage = 250, .blastRadius = 7}, Sound::Cannon, 7),
    };
    return specs[static_cast<int>(gun)];
}

Sprite PictureOf(const MeshPtr& model) {
    static std::map<MeshPtr, Sprite> pictures;
    // A mesh not seen before gets an empty sprite here, which the next line fills. Later weapons
    // with the same mesh reuse the picture instead of drawing it again.
    Sprite& picture = pictures[model];
    if (!picture) picture = MakeTexture(MeshPicture(*model, {.brightness = 1.7f}));
    return picture;
}

void MachineGun(MeshBuilder& model) {
    model.BevelBox({0, 0, 0}, {0.13f, 0.15f, 0.55f}, 0.015f, GUNMETAL);
    model.Cylinder({0, 0, 0.27f}, {0, 0, 0.6f}, 0.042f, POLYMER, 6);
    model.Essential([&] { model.Cylinder({0, 0, 0.6f}, {0, 0, MACHINE_GUN_LENGTH}, 0.024f, GUNMETAL, 6); });
    model.Cylinder({0, 0, MACHINE_GUN_LENGTH - 0.1f}, {0, 0, MACHINE_GUN_LENGTH}, 0.036f, POLYMER, 6);
    model.Box({-0.19f, -0.05f, 0.08f}, {0.2f, 0.18f, 0.13f}, OLIVE_DARK);
    model.Box({-0.11f, 0.05f, 0.08f}, {0.16f, 0.025f, 0.09f}, BRASS);
    model.Box({0, 0.095f, 0.24f}, {0.012f, 0.05f, 0.02f}, POLYMER);
    model.Box({0, 0.02f, -0.3f}, {0.22f, 0.025f, 0.06f}, GUNMETAL);
    model.MirrorX([&] { model.Box({0.1f, -0.03f, -0.33f}, {0.035f, 0.13f, 0.035f}, WOOD_DARK); });
}

void ChinGun(MeshBuilder& model) {
    model.Sphere({}, 0.2f, GUNMETAL, 6);
    // The two barrels lie 0.04 to either side of the axis, while the muzzle that AddSwivelGun sets
    // is midway between them.
    model.MirrorX([&] { model.Cylinder({0.04f, 0, 0.1f}, {0.04f, 0, CHIN_GUN_LENGTH}, 0.025f, POLYMER, 5); });
    model.Box({0, 0, 0.7f}, {0.16f, 0.08f, 0.06f}, STEEL);
}

void TurretRing(MeshBuilder& model) {
    model.Lathe({}, Vector3::UP, {{0.52f, 0}, {0.48f, 0.14f}}, OLIVE_DARK, 10);
    model.Cylinder({0, 0.14f, 0}, {0, 0.145f, 0}, 0.38f, BLACK, 10);
    // The post ends just under the gun, which AddRingTurret places 0.48 up and 0.72 ahead. Move
    // the two together.
    model.Beam({0, 0.1f, 0.42f}, {0, 0.4f, 0.68f}, {0.08f, 0.08f}, GUNMETAL);
    model.MirrorX([&] {
        // Each plate is 0.4 wide and turned by 22 degrees, so its inner edge comes to about x =
        // 0.11. That leaves a gap of some 0.23 between the plates for the gun.
        model.At({0.3f, 0.36f, 0.86f}, {-10, 22, 0}, [&] { model.Box({}, {0.4f, 0.42f, 0.03f}, OLIVE); });
        model.Beam({0.2f, 0.1f, 0.4f}, {0.3f, 0.22f, 0.86f}, {0.04f, 0.04f}, OLIVE_DARK);
    });
}

}  // namespace

void Arm(MountedWeapon& weapon, Gun gun, SceneObject& barrel, Vector3 tip, const MeshPtr& picture) {
    const GunSpec& spec = SpecOf(gun);
    // This replaces the whole configuration, so it must come before the muzzle and flash are set.
    // Callers likewise add their casing ejector only after Arm returns.
    weapon.configuration = spec.configuration;
    weapon.configuration.muzzle = barrel.AddChild("Muzzle", tip);
    // Rocket pods have a flash size of 0 and so get no flash.
    if (spec.flashSize > 0) weapon.configuration.muzzleFlash = AddMuzzleFlash(barrel, tip, spec.flashSize);
    weapon.uiSprite = PictureOf(picture);
    auto& sound = weapon.Object().Add<AudioSource>();
    sound.clip = spec.sound;
    sound.minDistance = spec.loudness;
    sound.maxDistance = 600;
}

Camera& AddGunCamera(SceneObject& parent, Vector3 position, float fieldOfView) {
    constexpr float ZEROING_RANGE = 60;
    // The camera sits off the barrel's axis, so it is turned to cross that axis 60 units ahead.
    // From 0.17 above, that takes about 0.16 degrees. At 30 units the line of sight is still some
    // 0.08 above the axis, and beyond 60 it falls below it.
    SceneObject& object =
        parent.AddChild("Camera", position, Quaternion::Look(Vector3::FORWARD * ZEROING_RANGE - position));
    object.tag = Camera::MAIN_TAG;
    auto& camera = object.Add<Camera>();
    camera.fieldOfView = fieldOfView;
    camera.nearClipPlane = 0.15f;
    camera.SetEnabled(false);
    return camera;
}

// The horn takes the seat's weapon slot, so a seat has either a horn or a gun, and the later call
// wins. It never runs out, and is rated useless against infantry and unarmoured targets. A higher
// pitch suits a smaller vehicle.
void AddHorn(Seat& seat, float pitch) {
    SceneObject& object = seat.Object().AddChild("Horn");
    auto& horn = object.Add<CarHorn>();
    horn.configuration = {.ammo = Weapon::BOTTOMLESS,
                          .spareAmmo = Weapon::NO_RESUPPLY,
                          .cooldown = 0.4f,
                          .unholsterTime = 0.1f,
                          .muzzle = object,
                          .effInfantry = No,
                          .effUnarmored = No};
    horn.uiSprite = IconSprite(Icon::Bell);
    auto& sound = object.Add<AudioSource>();
    sound.clip = SoundClip(Sound::Horn);
    sound.pitch = pitch;
    sound.minDistance = 8;
    seat.weapon = horn;
}

MountedCameraWeapon& AddSwivelGun(Seat& seat, SceneObject& parent, Vector3 pivot, Gun gun) {
    // Any gun but the chin gun gets the machine gun's mesh and length, whatever its tuning.
    const bool chin = gun == Gun::ChinGun;
    const MeshPtr& model = chin ? Model<ChinGun>() : Model<MachineGun>();
    SceneObject& object = parent.AddChild("Swivel Gun", pivot);
    AddMesh(object, model);
    auto& weapon = object.Add<MountedCameraWeapon>();
    Arm(weapon, gun, object, {0, 0, chin ? CHIN_GUN_LENGTH : MACHINE_GUN_LENGTH}, model);
    weapon.configuration.casing = AddCasingEjector(object, {0.08f, 0, 0.1f}, 1.6f);
    // The chin gun's camera hangs below and ahead of the pivot, the other's stands above and
    // behind. As a child of the swivelling object it turns with the barrel, and the sight hangs on
    // the camera in turn.
    const Camera& camera = AddGunCamera(object, chin ? Vector3(0, -0.16f, 0.3f) : Vector3(0, 0.17f, -0.3f), 32);
    seat.hud = AddGunSight(camera.Object());
    seat.weapon = weapon;
    return weapon;
}

MountedTurret& AddRingTurret(Vehicle& vehicle, SceneObject& parent, Vector3 center, float exitDistance) {
    // The tower carries the ring and the seat, while the barrel below it carries the gun and its
    // camera. The gunner is thus carried round with the tower but does not tip when the gun is
    // raised.
    SceneObject& tower = AddUprightAxis(parent, "Turret Ring", center).AddChild("Turret");
    // In the tower's upright frame z is up and -y ahead.
    SceneObject& barrel = tower.AddChild("Barrel", {0, -0.72f, 0.48f});
    // The meshes are drawn with y up and z ahead, so they need a level frame inside the upright
    // ones.
    SceneObject& gun = AddLevelFrame(barrel, "Gun");
    SceneObject& ring = AddLevelFrame(tower, "Ring");
    AddMesh(gun, Model<MachineGun>());
    AddMesh(ring, Model<TurretRing>());

    auto& turret = tower.Add<MountedTurret>();
    Arm(turret, Gun::MachineGun, gun, {0, 0, MACHINE_GUN_LENGTH}, Model<MachineGun>());
    turret.configuration.casing = AddCasingEjector(gun, {0.08f, 0, 0.1f}, 1.6f);
    turret.towerTransform = tower;
    turret.turretTransform = barrel;
    turret.camera = AddGunCamera(gun, {0, 0.27f, -0.42f}, 55);

    // The exit is counted from the seat, so the ring's height is taken off to end 0.3 above the
    // vehicle's origin: a ring 1.8 up gives -1.5. The heights are read once, here, so the vehicle
    // must stand level while it is built.
    const float height = ring.Position().y - vehicle.Object().Position().y;
    Seat& seat = AddSeat(vehicle, ring,
                         {.type = Seat::Type::Gunner,
                          .position = {0, 0, -0.1f},
                          .exit = {exitDistance, 0.3f - height, 0},
                          .doorway = Bounds::Around({0, 0.5f, 0}, {1.5f, 1.2f, 1.5f})});
    seat.hud = AddGunSight(turret.camera->Object());
    seat.weapon = turret;
    return turret;
}

}  // namespace anvil
