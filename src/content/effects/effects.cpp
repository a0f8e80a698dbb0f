/*
 * Describes visual effects as lists of ParticleEmitter values and hangs them on scene objects as
 * particle systems. The effect builders compose a list from their own emitters and a few shared
 * recipes, pass it through Sized where the whole effect has a scale, and give it to AddEffect.
 * Bullet impacts take another path: ShowBulletImpact chooses a kind by the collider's layer, and
 * PlayShared bursts one long-lived system at the hit point. Tracers use no particles but meshes,
 * made once and shared.
 */
#include "content/effects/effects.h"

#include "content/kit/mesh_builder.h"
#include "content/kit/palette.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"

namespace anvil {
namespace {

using enum ParticleShape;

// These two numbers decide which surfaces answer a bullet, so they must agree with the layers that
// the colliders are given.
constexpr int LEVEL_LAYER = 0;
constexpr int VEHICLE_LAYER = 12;

constexpr Color FLASH = Color::Hex(0xffe9a8);
constexpr Color FLAME = Color::Hex(0xffe066);
constexpr Color EMBER = Color::Hex(0xe2491b);
constexpr Color DUST = Color::Hex(0xcdbb98);
constexpr Color SOOT = Color::Hex(0x3a3837);
// The alpha of 0 makes this an end colour: smoke that turns to ash fades out instead of vanishing
// at full strength.
constexpr Color ASH = Color::Hex(0x8b8886, 0);
constexpr Color HAZE = Color::Hex(0xd8d6d2);

// Takes the list by value and moves it into the system, so a caller can pass a temporary or keep
// its own copy.
ParticleSystem& AddEffect(SceneObject& parent, const char* name, Vector3 position,
                          std::vector<ParticleEmitter> emitters) {
    auto& effect = parent.AddChild(name, position).Add<ParticleSystem>();
    effect.emitters = std::move(emitters);
    return effect;
}

// The same effect, larger or smaller in space.
std::vector<ParticleEmitter> Sized(float size, std::vector<ParticleEmitter> emitters) {
    // Scales lengths and speeds, but leaves times, counts, angles, drag and gravity as they are.
    // With a size of 2, a speed of 1 to 3 becomes 2 to 6, and a particle covers twice the distance
    // in the same lifetime. Since gravity stays the same, the arc of a falling piece is not an
    // exact enlargement.
    for (ParticleEmitter& emitter : emitters) {
        emitter.speed = {emitter.speed.min * size, emitter.speed.max * size};
        emitter.size = {emitter.size.min * size, emitter.size.max * size};
        emitter.offset *= size;
        emitter.radius *= size;
    }
    return emitters;
}

// Works on a copy and replaces its direction with world up, so the effect climbs straight even if
// its parent is tilted or turned. The offset and the cone are kept.
ParticleEmitter Rising(ParticleEmitter emitter) {
    emitter.direction = Vector3::UP;
    emitter.worldAligned = true;
    return emitter;
}

// Count, speed and size are left to the caller, while colour, spread and lifetime stay common to
// all sparks. A ricochet asks for 5 sparks of size 0.05, an explosion for 16 faster ones of size
// 0.14.
ParticleEmitter Sparks(int count, Spread speed, float size) {
    return {.shape = Glow,
            .additive = true,
            .burst = count,
            .lifetime = {0.15f, 0.5f},
            .speed = speed,
            .cone = 75,
            .gravity = 1,
            .drag = 1.5f,
            .size = size,
            .stretch = 0.035f,
            .startColor = FLASH,
            .endColor = EMBER};
}

// Emits at a steady rate and has no burst, so it goes on until the system is stopped. The number
// of living puffs follows from rate and lifetime: at 5 a second and 2 to 3.2 seconds each, between
// 10 and 16 are in the air.
ParticleEmitter SmokeColumn(float rate, Color color) {
    return Rising({.rate = rate,
                   .lifetime = {2, 3.2f},
                   .speed = {1.4f, 2.2f},
                   .cone = 14,
                   .radius = 0.3f,
                   .size = {0.5f, 0.8f},
                   .growth = 3.5f,
                   .spin = {10, 40},
                   .startColor = color,
                   .endColor = ASH});
}

// Two layers: three soft puffs that drag slows quickly, and four chips that gravity pulls down.
// Neither sets a direction of its own, because BurstAt supplies the surface normal. The chips keep
// one colour and disappear at the end of their life without fading.
std::vector<ParticleEmitter> DustEmitters() {
    return {{.burst = 3,
             .lifetime = {0.35f, 0.7f},
             .speed = {0.8f, 3.2f},
             .cone = 18,
             .drag = 4,
             .size = {0.2f, 0.3f},
             .growth = 3.2f,
             .spin = {20, 90},
             .startColor = DUST.WithAlpha(0.85f),
             .endColor = DUST.WithAlpha(0)},
            {.shape = Chip,
             .burst = 4,
             .lifetime = {0.3f, 0.55f},
             .speed = {2, 4.5f},
             .cone = 35,
             .gravity = 1,
             .size = {0.025f, 0.05f},
             .spin = {200, 600},
             .startColor = palette::BARK,
             .endColor = palette::BARK}};
}

// The star lasts 0.06 s and marks the hit itself; the sparks outlive it by up to 0.44 s.
std::vector<ParticleEmitter> RicochetEmitters() {
    return {Sparks(5, {3, 8}, 0.05f),
            {.shape = Star,
             .additive = true,
             .burst = 1,
             .lifetime = 0.06f,
             .size = 0.4f,
             .startColor = FLASH,
             .endColor = palette::FIRE}};
}

// Creates the system at the first hit and reuses it afterwards. The reference is tested at every
// hit and not just once, so a system that went away with its scene is replaced in the next. The
// emitters come as a function, so the list is built only when a system has to be made.
void PlayShared(Ref<ParticleSystem>& effect, std::vector<ParticleEmitter> (*emitters)(), const RaycastHit& hit) {
    if (!effect) {
        effect = SceneObject::Create("Bullet Impacts").Add<ParticleSystem>();
        effect->emitters = emitters();
    }
    // Starts slightly off the surface, so that the particles are not born inside it.
    effect->BurstAt(hit.point + hit.normal * 0.05f, hit.normal);
}

// It begins well ahead of its object, which spends its first frame at the muzzle, beside the shooter's eyes.
MeshPtr MakeTracerMesh(float radius, Color color) {
    MeshBuilder model;
    // Each pair is a radius and a distance along +z. The streak opens from a point at 3 to full
    // width at 12 and closes at 13, which gives a long tail and a short head. Three sides are
    // enough for something so thin.
    model.Essential([&] { model.Lathe({}, Vector3::FORWARD, {{0, 3}, {radius, 12}, {0, 13}}, color, 3); });
    MeshPtr mesh = model.Build();
    // Without a coarser mesh to fall back on, the streak keeps its shape at any distance.
    mesh->coarser = nullptr;
    return mesh;
}

}  // namespace

// Layers a star, a glow and some smoke. The first two are attached to the muzzle and follow it;
// the smoke is not, and stays behind when the weapon moves.
ParticleSystem& AddMuzzleFlash(SceneObject& parent, Vector3 position, float size) {
    // Shared by star and glow, so that both go out together.
    constexpr float FLASH_TIME = 0.05f;
    // The smoke depends on size in ways that Sized does not cover. Above 3 it has 6 puffs instead
    // of 1, and an alpha of 0.5 instead of 0.2. Its longest life also grows: 0.3 + 0.15 * 1 = 0.45
    // s for a rifle, and 0.3 + 0.15 * 7 = 1.35 s for a tank's gun.
    std::vector<ParticleEmitter> emitters{{.shape = Star,
                                           .additive = true,
                                           .burst = 1,
                                           .lifetime = FLASH_TIME,
                                           .offset = {0, 0, 0.06f},
                                           .attached = true,
                                           .size = {0.26f, 0.36f},
                                           .startColor = FLASH,
                                           .endColor = palette::FIRE},
                                          {.shape = Glow,
                                           .additive = true,
                                           .burst = 1,
                                           .lifetime = FLASH_TIME,
                                           .offset = {0, 0, 0.16f},
                                           .attached = true,
                                           .size = 0.4f,
                                           .startColor = palette::FIRE.WithAlpha(0.8f),
                                           .endColor = EMBER.WithAlpha(0.3f)},
                                          {.burst = size > 3 ? 6 : 1,
                                           .lifetime = {0.3f, 0.3f + 0.15f * size},
                                           .speed = {1, 2.5f},
                                           .cone = 20,
                                           .offset = {0, 0, 0.15f},
                                           .gravity = -0.05f,
                                           .drag = 5,
                                           .size = 0.08f,
                                           .growth = 3.5f,
                                           .spin = {20, 90},
                                           .startColor = HAZE.WithAlpha(size > 3 ? 0.5f : 0.2f),
                                           .endColor = HAZE.WithAlpha(0)}};
    return AddEffect(parent, "Muzzle Flash", position, Sized(size, std::move(emitters)));
}

// Applies the size to the case alone and does not go through Sized, which would also throw it
// faster. A size of 2 gives a case of 0.036 that still leaves at 1.5 to 2.1.
ParticleSystem& AddCasingEjector(SceneObject& parent, Vector3 position, float size) {
    return AddEffect(parent, "Casing", position,
                     {{.shape = Chip,
                       .burst = 1,
                       .lifetime = 0.6f,
                       .speed = {1.5f, 2.1f},
                       .direction = {0.8f, 0.6f, 0.2f},
                       .cone = 12,
                       .gravity = 1,
                       .size = 0.018f * size,
                       .spin = {500, 1100},
                       .startColor = palette::BRASS,
                       .endColor = palette::BRASS}});
}

// Stages the explosion through delays and lifetimes: flash, glare, fireball, dust, debris and
// sparks start at once, the dark smoke follows after 0.2 s, and a thin column after 0.5 s. All but
// that column are bursts, so it alone keeps the effect running until it is stopped.
std::vector<ParticleEmitter> ExplosionEmitters(float size) {
    // Aligned to the world, so that its offset lifts it above the ground even when the parent lies
    // on its side.
    const ParticleEmitter flash{.shape = Star,
                                .additive = true,
                                .burst = 1,
                                .lifetime = 0.1f,
                                .offset = {0, 0.9f, 0},
                                .worldAligned = true,
                                .size = 6,
                                .growth = 1.3f,
                                .startColor = FLASH,
                                .endColor = palette::FIRE.WithAlpha(0)};
    // Leaves fast, but a drag of 6 soon holds it back, so the ball swells and then hangs. The
    // slightly negative gravity makes it drift upwards.
    const ParticleEmitter fireball{.glowing = true,
                                   .burst = 14,
                                   .lifetime = {0.35f, 0.7f},
                                   .speed = {4, 13},
                                   .cone = 75,
                                   .offset = {0, 0.6f, 0},
                                   .radius = 0.5f,
                                   .gravity = -0.3f,
                                   .drag = 6,
                                   .size = {1.2f, 1.9f},
                                   .growth = 1.6f,
                                   .spin = {30, 120},
                                   .startColor = FLAME,
                                   .endColor = EMBER.WithAlpha(0.15f)};
    // The delay and the higher offset let the fireball be seen before the soot covers it.
    const ParticleEmitter smoke{.delay = 0.2f,
                                .burst = 9,
                                .lifetime = {1.4f, 2.6f},
                                .speed = {2, 8},
                                .cone = 60,
                                .offset = {0, 1.4f, 0},
                                .radius = 0.8f,
                                .gravity = -0.15f,
                                .drag = 2.5f,
                                .size = {0.9f, 1.5f},
                                .growth = 2.6f,
                                .spin = {10, 50},
                                .startColor = SOOT.WithAlpha(0.8f),
                                .endColor = ASH};
    // The widest cone of the explosion and a low start spread the dust outwards over the ground,
    // while the smoke above it climbs.
    const ParticleEmitter dust{.burst = 8,
                               .lifetime = {0.8f, 1.4f},
                               .speed = {9, 15},
                               .cone = 88,
                               .offset = {0, 0.3f, 0},
                               .drag = 3.5f,
                               .size = {0.6f, 1},
                               .growth = 2.8f,
                               .spin = {10, 60},
                               .startColor = DUST.WithAlpha(0.6f),
                               .endColor = DUST.WithAlpha(0)};
    // Heavier than normal gravity brings the pieces down within their short life.
    const ParticleEmitter debris{.shape = Chip,
                                 .burst = 14,
                                 .lifetime = {0.8f, 1.5f},
                                 .speed = {5, 12},
                                 .cone = 55,
                                 .gravity = 1.2f,
                                 .size = {0.08f, 0.22f},
                                 .spin = {200, 600},
                                 .startColor = SOOT,
                                 .endColor = SOOT};
    const ParticleEmitter glare{.shape = Glow,
                                .additive = true,
                                .burst = 2,
                                .lifetime = 0.4f,
                                .offset = {0, 1.3f, 0},
                                .radius = 0.6f,
                                .worldAligned = true,
                                .size = 6,
                                .startColor = palette::FIRE,
                                .endColor = EMBER.WithAlpha(0)};
    // Much thinner than the column of AddSmoke: a rate of 1.5 against 5, and an alpha of 0.35
    // against 0.7.
    ParticleEmitter lingering = SmokeColumn(1.5f, palette::SMOKE.WithAlpha(0.35f));
    lingering.delay = 0.5f;
    // Flash and glare are not passed through Rising: they are world-aligned already and have no
    // speed that would need a direction. The lingering column went through it in SmokeColumn.
    // Sized comes last, so that it scales every layer alike.
    return Sized(size, {flash, glare, Rising(fireball), Rising(smoke), Rising(dust), Rising(debris),
                        Rising(Sparks(16, {12, 26}, 0.14f)), lingering});
}

ParticleSystem& AddExplosion(SceneObject& parent, Vector3 position, float size) {
    return AddEffect(parent, "Explosion", position, ExplosionEmitters(size));
}

ParticleSystem& AddSmoke(SceneObject& parent, Vector3 position, float size) {
    return AddEffect(parent, "Smoke", position, Sized(size, {SmokeColumn(5, palette::SMOKE.WithAlpha(0.7f))}));
}

// Both layers run at a steady rate, so the fire burns until it is stopped.
ParticleSystem& AddFire(SceneObject& parent, Vector3 position, float size) {
    const ParticleEmitter flames{.glowing = true,
                                 .rate = 20,
                                 .lifetime = {0.45f, 0.8f},
                                 .speed = {1.2f, 2.4f},
                                 .cone = 14,
                                 .radius = 0.35f,
                                 .size = {0.7f, 1},
                                 .growth = 0.35f,
                                 .spin = {40, 140},
                                 .startColor = FLAME,
                                 .endColor = EMBER.WithAlpha(0.6f)};
    ParticleEmitter smoke = SmokeColumn(4, SOOT.WithAlpha(0.8f));
    // A flame climbs between 1.2 * 0.45 = 0.54 and 2.4 * 0.8 = 1.92 units in its life. Smoke that
    // starts at 1.1 therefore comes from the upper flames and leaves the base bright.
    smoke.offset = {0, 1.1f, 0};
    return AddEffect(parent, "Fire", position, Sized(size, {smoke, Rising(flames)}));
}

// The opacity sets how dense the smoke begins; the flame does not depend on it.
ParticleSystem& AddRocketTrail(SceneObject& parent, Vector3 position, float opacity) {
    // Emitted by distance and not by time, so the line is equally dense at any speed: ten metres
    // leave about seven puffs.
    const ParticleEmitter smoke{.perMetre = 0.7f,
                                .lifetime = {0.6f, 1.2f},
                                .speed = 0.4f,
                                .cone = 180,
                                .size = {0.25f, 0.4f},
                                .growth = 3.5f,
                                .spin = {20, 80},
                                .startColor = HAZE.WithAlpha(opacity),
                                .endColor = HAZE.WithAlpha(0)};
    // Attached, so it travels with the object while the smoke stays where it was made. At 45 a
    // second and 0.07 s each, about three glows overlap at a time, enough for a steady flame.
    const ParticleEmitter flame{.shape = Glow,
                                .additive = true,
                                .rate = 45,
                                .lifetime = 0.07f,
                                .attached = true,
                                .size = {0.7f, 1.1f},
                                .startColor = FLASH,
                                .endColor = palette::FIRE};
    return AddEffect(parent, "Trail", position, {smoke, flame});
}

// Rising sends the coins up in world space however the parent is turned, and gravity then brings
// them down.
ParticleSystem& AddCoinShower(SceneObject& parent, Vector3 position) {
    return AddEffect(parent, "Coins", position,
                     {Rising({.shape = Disc,
                              .burst = 24,
                              .lifetime = {0.7f, 1.2f},
                              .speed = {1.5f, 4},
                              .cone = 45,
                              .gravity = 1,
                              .size = 0.05f,
                              .startColor = palette::SIGNAL_YELLOW,
                              .endColor = palette::BRASS})});
}

void AddTracer(SceneObject& projectile, bool heavy) {
    // The meshes and the material are created on the first call and shared by all later tracers,
    // so a shot builds no new geometry.
    static const MeshPtr thin = MakeTracerMesh(0.03f, Color::Hex(0xffd66b));
    static const MeshPtr thick = MakeTracerMesh(0.07f, Color::Hex(0xff9a48));
    static const MaterialPtr material = UnlitMaterial();
    AddMesh(projectile, heavy ? thick : thin, material).shadowCasting = ShadowCasting::Off;
}

// Needs a hit that has a collider. A layer other than these two shows nothing, and a system is not
// created before the first hit of its kind.
void ShowBulletImpact(const RaycastHit& hit) {
    static Ref<ParticleSystem> dust;
    static Ref<ParticleSystem> ricochet;
    if (hit.collider->Layer() == LEVEL_LAYER) PlayShared(dust, DustEmitters, hit);
    if (hit.collider->Layer() == VEHICLE_LAYER) PlayShared(ricochet, RicochetEmitters, hit);
}

}  // namespace anvil
