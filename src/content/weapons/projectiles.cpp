/*
 * Builds the things that weapons fire and throw: bullets, shells and rockets, a guided missile,
 * grenades and supply bags. A template pairs a name with a function that fills a root object, and
 * the helpers here do that filling, adding the component, its numbers, its looks and, for what
 * explodes, the blast and its sound. Bullets and shells get a new template for each spec, while
 * the missile, the grenades and the bags share static ones.
 */
#include "content/weapons/projectiles.h"

#include "actors/resupply_bags.h"
#include "content/effects/effects.h"
#include "content/kit/palette.h"
#include "content/physics_layers.h"
#include "content/sounds/sounds.h"
#include "content/weapons/models/models.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "weapons/grenade_projectile.h"
#include "weapons/javelin_missile.h"

namespace anvil {
namespace {

// A blast radius of 6 gives an effect of size 1, and a radius of 8 one of about 1.33.
constexpr float EFFECT_SIZE_PER_RADIUS = 1 / 6.0f;
constexpr float BAG_THROW_SPEED = 5;
constexpr float BAG_LIFETIME = 30;

// The falloffs pair a share of the range with a share of the strength. A blast of 300 with radius
// 8 does 270 at a distance of 2 and nothing at 8, while its effect on balance reaches out to 12.
ExplodingProjectile::ExplosionConfiguration Blast(float damage, float radius) {
    return {.damage = damage,
            .balanceDamage = 250,
            .force = 400,
            .damageRange = radius,
            .damageFalloff = {{0, 1}, {0.25f, 0.9f}, {1, 0}},
            .balanceRange = radius * 1.5f,
            .balanceFalloff = {{0, 1}, {0.5f, 0.45f}, {1, 0}}};
}

void AddBlastSound(SceneObject& root, float radius) {
    auto& source = root.Add<AudioSource>();
    // The limit itself counts as small: a radius of 7 gets the ordinary sound, and 8 the big one.
    source.clip = SoundClip(radius > 7 ? Sound::BigExplosion : Sound::Explosion);
    source.minDistance = 4 * radius;
    source.maxDistance = 900;
}

// Expects the projectile's component to be on the root already, and replaces its whole
// configuration.
void BuildShell(ExplodingProjectile& shell, const ShellSpec& spec) {
    SceneObject& root = shell.Object();
    shell.configuration = {.speed = Projectile::LAUNCH_SPEED,
                           .lifetime = spec.lifetime,
                           .damage = spec.damage,
                           .impactDecalSize = 2,
                           .makesFlybySound = true,
                           .flybyPitch = 0.45f};
    shell.explosionConfiguration = Blast(spec.blastDamage, spec.blastRadius);
    shell.smokeTime = 3;
    shell.impactParticles = AddExplosion(root, {}, spec.blastRadius * EFFECT_SIZE_PER_RADIUS);
    AddBlastSound(root, spec.blastRadius);
    if (spec.rocket) {
        // Its first frame is spent at the muzzle node, just before the player's eyes.
        SceneObject& model = root.AddChild("Model", {0, 0, 1.2f});
        AddMesh(model, FlyingRocketMesh());
        // The shooter of a straight rocket looks along its whole trail, where the puffs add up.
        const bool guided = root.Get<JavelinMissile>();
        // `guided` depends on the missile component having been added before this function runs. A
        // guided rocket gets the denser trail, and its trail does not start by itself.
        shell.trailParticles = AddRocketTrail(model, {0, 0, -0.5f}, guided ? 0.7f : 0.2f);
        shell.trailParticles->playOnAwake = !guided;
        auto& light = root.Add<Light>();
        light.color = palette::FIRE;
        light.range = 8;
    } else {
        AddTracer(root, true);
    }
    // Comes last, as it collects the renderers that exist at this moment; a model or tracer added
    // later would be left out.
    shell.renderers = {root.GetInChildren<Renderer>()};
}

// The fuse is simply the projectile's lifetime. The collider takes the size and centre of the
// mesh's bounds but is at least 0.09 along each axis, so a slim grenade does not get a sliver for
// a collider.
void BuildGrenade(SceneObject& root, const MeshPtr& mesh, float fuse, float damage, float radius) {
    auto& grenade = root.Add<GrenadeProjectile>();
    grenade.configuration = {.speed = GrenadeProjectile::THROW_SPEED, .lifetime = fuse};
    grenade.explosionConfiguration = Blast(damage, radius);
    grenade.renderers = {AddMesh(root, mesh)};
    // A box, since a ball would roll on for ever.
    root.Add<BoxCollider>(Max(mesh->bounds.Size(), Vector3::ONE * 0.09f), mesh->bounds.Center());
    auto& body = root.Add<Rigidbody>(0.5f);
    body.bounciness = 0.3f;
    body.drag = 0.1f;
    body.angularDrag = 3;
    body.inertiaScale = 4;
    root.Add<ParticleSystem>().emitters = ExplosionEmitters(radius * EFFECT_SIZE_PER_RADIUS);
    AddBlastSound(root, radius);
}

// Larger than in the hand, to be found in the grass.
void AddBagModel(SceneObject& root, const MeshPtr& mesh) {
    constexpr float ENLARGED = 1.6f;
    // Lifts the bag by 0.2 * 1.6 = 0.32, which puts its underside at the root's origin. The
    // model's scale does not affect its own position, so the factor has to be applied here too.
    SceneObject& model = root.AddChild("Model", Vector3::UP * (BAG_DROP * ENLARGED), Quaternion::Euler(0, 90, 0));
    model.SetLocalScale(Vector3::ONE * ENLARGED);
    AddMesh(model, mesh);
}

// Sets up everything but the looks, which the callers add.
void BuildBag(Projectile& bag, ProjectileType type) {
    SceneObject& root = bag.Object();
    bag.configuration = {.speed = BAG_THROW_SPEED, .lifetime = BAG_LIFETIME, .damage = 0, .projectileType = type};
    root.SetLayer(LITTER_LAYER);
    // Half of the height of 0.26 is 0.13, so the box stands on the root's origin, level with the
    // underside of the enlarged model.
    root.Add<BoxCollider>(Vector3(0.45f, 0.26f, 0.22f), Vector3(0, 0.13f, 0));
    auto& body = root.Add<Rigidbody>(4.0f);
    body.friction = 1;
    body.angularDrag = 8;
    body.inertiaScale = 6;
}

}  // namespace

Template MakeBullet(const BulletSpec& spec) {
    // Worked out once and copied into the template's function, which may run long after the spec
    // is gone. Damage stays full up to 0.3 of the range and then falls to `farShare`: with a range
    // of 300, a damage of 40 and a share of 0.5, it is 40 up to 90 and 20 at 300.
    const Projectile::Configuration configuration{.speed = Projectile::LAUNCH_SPEED,
                                                  .impactForce = spec.impactForce,
                                                  .lifetime = spec.lifetime,
                                                  .damage = spec.damage,
                                                  .balanceDamage = spec.balanceDamage,
                                                  .piercing = spec.piercing,
                                                  .makesFlybySound = true,
                                                  .flybyPitch = spec.heavy ? 0.7f : 1,
                                                  .dropoffEnd = spec.range,
                                                  .damageDropOff = {{0, 1}, {0.3f, 1}, {1, spec.farShare}}};
    return Template("Bullet", [configuration, heavy = spec.heavy](SceneObject& root) {
        auto& bullet = root.Add<Projectile>();
        bullet.configuration = configuration;
        bullet.impactEffect = ShowBulletImpact;
        AddTracer(root, heavy);
    });
}

Template MakeShell(const ShellSpec& spec) {
    // The spec is captured by copy, since the template outlives this call.
    return Template(spec.rocket ? "Rocket" : "Shell", [spec](SceneObject& root) {
        BuildShell(spec.rocket ? root.Add<Rocket>() : root.Add<ExplodingProjectile>(), spec);
    });
}

const Template& GuidedMissileTemplate() {
    static const Template missile("Guided Missile", [](SceneObject& root) {
        // Added before BuildShell, which looks for this component to choose the trail.
        auto& guided = root.Add<JavelinMissile>();
        BuildShell(guided,
                   {.damage = guided.damage, .blastDamage = 300, .blastRadius = 8, .lifetime = 22, .rocket = true});
        guided.flightSound = SoundClip(Sound::RocketMotor);
    });
    return missile;
}

void BuildFragGrenade(SceneObject& root) {
    // The magazine holds the whole grenade, as that is what the hand throws. The mesh is built
    // once and shared by later grenades.
    static const MeshPtr mesh = FragGrenade().magazine.Build();
    BuildGrenade(root, mesh, 3, 260, 7);
}

const Template& FragGrenadeTemplate() {
    static const Template grenade("Grenade", BuildFragGrenade);
    return grenade;
}

const Template& StickGrenadeTemplate() {
    static const MeshPtr mesh = StickGrenade().magazine.Build();
    // The mesh is static, so the function can use it without a capture. Compared with the frag
    // grenade, the fuse is shorter and the blast weaker and smaller.
    static const Template grenade("Stick Grenade", [](SceneObject& root) { BuildGrenade(root, mesh, 1.8f, 200, 5); });
    return grenade;
}

// Adds the looks alone, with neither collider nor body, so it can also be used for a bag that is
// not thrown.
void AddMedipackModel(SceneObject& root) {
    static const MeshPtr mesh = MedicBag().magazine.Build();
    AddBagModel(root, mesh);
}

void AddAmmoBagModel(SceneObject& root) {
    static const MeshPtr mesh = AmmunitionBag().magazine.Build();
    AddBagModel(root, mesh);
}

void BuildMedipack(SceneObject& root) {
    BuildBag(root.Add<Medipack>(), ProjectileType::MedicPack);
    AddMedipackModel(root);
}

const Template& MedipackTemplate() {
    static const Template bag("Medipack", BuildMedipack);
    return bag;
}

// The component and the projectile type describe the same bag and have to be changed together.
void BuildAmmoBag(SceneObject& root) {
    BuildBag(root.Add<Ammobox>(), ProjectileType::AmmoPack);
    AddAmmoBagModel(root);
}

// Callers get a reference to one static template, which stays valid for the rest of the program.
const Template& AmmoBagTemplate() {
    static const Template bag("Ammo Bag", BuildAmmoBag);
    return bag;
}

}  // namespace anvil
