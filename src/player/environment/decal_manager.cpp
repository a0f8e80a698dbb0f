/*
 * Throws drops of blood from wounds and keeps a ring of quads for each type of mark. A wound's
 * damage becomes a number of drops, and each drop must then pass the quality, range and count
 * checks before it is taken from the cache and launched. The drop functions are static and reach
 * the scene through `instance`, which `OnCreate` sets; without it they do nothing.
 */
#include "player/environment/decal_manager.h"

#include "actors/body_effects.h"
#include "engine/math/random.h"
#include "engine/platform/log.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/scene/time.h"
#include "foundation/color_scheme.h"
#include "foundation/global_cache.h"
#include "player/fps_actor_controller.h"
#include "ui/quality_level_settings.h"

namespace anvil {
bool DecalManager::BloodDropAllowed() {
    // The first call in a new frame restarts the count, so no per-frame hook is needed.
    if (dropsFrame != Time::FrameCount()) {
        dropsFrame = Time::FrameCount();
        dropsInFrame = 0;
    }
    if (BloodParticle::Live() >= MAX_LIVE_BLOOD_DROPS || dropsInFrame >= MAX_BLOOD_DROPS_PER_FRAME) {
        tooMuchBlood.Warning("More blood than any battle sheds at once; not shown");
        return false;
    }
    ++dropsInFrame;
    return true;
}

void DecalManager::ResetStatics() {
    dropsFrame = -1;
    dropsInFrame = 0;
    tooMuchBlood.Reset();
}

void DecalManager::OnCreate() {
    const int quality = QualitySettings::Level();
    // Each size is a multiple of four, room for 200, 2000 or 16383 quads; `PushQuad` depends on
    // that.
    maxVerts = quality == 0 ? 800 : quality == 1 ? 8000 : MAX_VERTS_PER_MESH;
    instance = this;
    splatParticleSystem = Object().Get<ParticleSystem>();
}

void DecalManager::AllocBloodDrop(Vector3 point, Vector3 baseVelocity, int team) {
    if (QualityLevelSettings::IsLowLevel() || !instance || !FpsActorController::instance) return;
    const Vector3 away = Abs(FpsActorController::instance->Object().Position() - point);
    if (away.x > BLOOD_RANGE || away.y > BLOOD_RANGE) return;

    // Drawn also for a drop that is not shown, so that how much blood shows never changes the battle.
    const Vector3 spread = Random().InsideUnitSphere();
    if (!BloodDropAllowed()) return;

    SceneObject* drop = GlobalCache::bloodParticle.Alloc(instance->bloodDropTemplate);
    if (!drop) return;
    drop->SetPosition(point);
    auto& particle = drop->Require<BloodParticle>();
    // The spread lies within a unit sphere, so the upward part of the launch is between 0 and 4,
    // and the base velocity is added to it.
    particle.velocity = baseVelocity + (spread + Vector3::UP) * BLOOD_LAUNCH_SPEED;
    particle.team = team;
    drop->Require<Renderer>().OwnMaterial().color = ColorScheme::TeamColor(team);
}

int DecalManager::BloodDropsFor(float damage) {
    // Written as a negation so that a NaN, which fails every comparison, also gives 0.
    if (!(damage > 0)) return 0;
    // Capped before the conversion, so a huge damage cannot overflow the int. Damage 25 gives 2.5,
    // hence 3 drops; 5000 gives 500, hence 128.
    return CeilToInt(Min(damage / DAMAGE_PER_BLOOD_DROP, MAX_BLOOD_DROPS_PER_FRAME));
}

void DecalManager::Bleed(Vector3 point, Vector3 baseVelocity, int team, float damage) {
    for (int drops = BloodDropsFor(damage); drops > 0; --drops) AllocBloodDrop(point, baseVelocity, team);
}

void DecalManager::PushQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 normal, DecalType type) {
    MeshData& data = decalMeshData[type];
    // Changes the size only on the first quad of a type. `OnCreate` must have run: with `maxVerts`
    // at 0, `at` below throws.
    data.verts.resize(maxVerts);
    data.normals.resize(maxVerts);
    int& cursor = vertexIndex[type];
    for (const Vector3 corner : {a, b, c, d}) {
        data.verts.at(cursor) = corner;
        data.normals.at(cursor++) = normal;
    }
    // The cursor moves in fours and so meets `maxVerts` exactly between two quads, where it
    // returns to 0.
    cursor %= maxVerts;
    data.meshNeedsUpdating = true;
}

void DecalManager::MeshData::UpdateMesh() {
    // Copying whole arrays is costly, so it happens only after a quad was pushed.
    if (!meshNeedsUpdating) return;
    if (!mesh) mesh = std::make_shared<Mesh>();
    mesh->vertices = verts;
    mesh->normals = normals;
    mesh->uvs = uvs;
    mesh->MarkChanged();
    meshNeedsUpdating = false;
}

}  // namespace anvil
