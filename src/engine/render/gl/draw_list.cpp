#include "engine/render/gl/draw_list.h"

#include <algorithm>
#include <tuple>

#include "engine/render/gl/device.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/terrain.h"

namespace anvil {
namespace {

/// A renderer whose diagonal is a smaller share of its distance covers about a pixel.
constexpr float LEAST_APPARENT_SIZE = 0.003f;
constexpr float LEAST_CASTER_SIZE = 0.3f;
/// A shadow map's texel is about as large as a pixel is at this distance.
constexpr float CASTER_DETAIL_DISTANCE = 25;

template <class Visit>
void ForEachBatch(LayerMask layers, Visit&& visit) {
    RosterEntry<Scenery>::ForEachShown([&](Scenery& scenery) {
        if (layers & MaskOf(scenery.Object().Layer())) visit(scenery);
    });
    RosterEntry<Terrain>::ForEachShown([&](Terrain& terrain) {
        if (terrain.drawTreesAndFoliage && (layers & MaskOf(terrain.Object().Layer()))) visit(terrain.trees);
    });
}

bool HasSomethingToDraw(const Renderer& renderer) {
    return renderer.mesh && renderer.sharedMaterial;
}

DrawItem ItemOf(const Renderer& renderer, const Bounds& bounds, float detailDistance) {
    const Vector3 scale = Abs(renderer.Object().WorldScale());
    const Mesh& mesh = renderer.mesh->AtDistance(detailDistance / Max(scale.x, Max(scale.y, scale.z)));
    return {&mesh, renderer.sharedMaterial.get(), &renderer, bounds};
}

void WriteRows(const Matrix4& matrix, float* rows) {
    for (int index = 0; index < 12; ++index) rows[index] = matrix.At(index / 4, index % 4);
}

const SkinnedMeshRenderer* SkinOf(const DrawItem& item) {
    const auto* skin = dynamic_cast<const SkinnedMeshRenderer*>(item.renderer);
    return skin && !skin->bones.empty() ? skin : nullptr;
}

}  // namespace

DrawList CollectVisible(const View& view) {
    const float bias = QualitySettings::Preset().detailBias;
    DrawList list;
    RosterEntry<Renderer>::ForEachShown([&](const Renderer& renderer) {
        if (!HasSomethingToDraw(renderer) || renderer.shadowCasting == ShadowCasting::ShadowsOnly) return;
        if (!view.Shows(renderer.Object())) return;
        const Bounds bounds = renderer.WorldBounds();
        if (renderer.viewModel) return list.push_back(ItemOf(renderer, bounds, 0));
        const float distance = view.ApparentDistance(bounds);
        if (view.frustum.Touches(bounds) && bounds.Size().Length() >= distance * LEAST_APPARENT_SIZE) {
            list.push_back(ItemOf(renderer, bounds, distance / bias));
        }
    });
    ForEachBatch(view.cullingMask, [&](MeshBatch& batch) {
        for (auto& [place, cell] : batch.Cells()) {
            if (!view.frustum.Touches(cell.bounds)) continue;
            list.push_back(
                {.mesh = &cell.AtDistance(view.ApparentDistance(cell.bounds) / bias), .bounds = cell.bounds});
        }
    });
    RosterEntry<Terrain>::ForEachShown([&](Terrain& terrain) {
        if (view.Shows(terrain.Object())) CollectTerrain(terrain, view, list);
    });

    for (DrawItem& item : list) item.distance = Distance(view.position, item.bounds.Center());
    const auto order = [](const DrawItem& item) {
        const int queue = item.material->Queue();
        return std::tuple(queue, item.ground, queue < Material::TRANSPARENT_QUEUE ? item.distance : -item.distance);
    };
    std::stable_sort(list.begin(), list.end(),
                     [&](const DrawItem& a, const DrawItem& b) { return order(a) < order(b); });
    return list;
}

DrawList CollectStaticCasters(const Frustum& volume, float distance, Vector3 toSun) {
    DrawList list;
    RosterEntry<Terrain>::ForEachShown([&](Terrain& terrain) { CollectShadedSlopes(terrain, volume, toSun, list); });
    ForEachBatch(ALL_LAYERS, [&](MeshBatch& batch) {
        for (auto& [place, cell] : batch.Cells()) {
            if (volume.Touches(cell.bounds)) list.push_back({.mesh = &cell.AtDistance(distance)});
        }
    });
    return list;
}

DrawList CollectMovingCasters(const Frustum& volume, const View& view) {
    DrawList list;
    RosterEntry<Renderer>::ForEachShown([&](const Renderer& renderer) {
        if (!HasSomethingToDraw(renderer) || renderer.shadowCasting == ShadowCasting::Off || renderer.viewModel) return;
        const Material& material = *renderer.sharedMaterial;
        if (material.blend != Blend::Opaque || !material.lit || !view.Shows(renderer.Object())) return;
        const Bounds bounds = renderer.WorldBounds();
        if (!volume.Touches(bounds) || bounds.Size().Length() < LEAST_CASTER_SIZE) return;
        list.push_back(ItemOf(renderer, bounds, CASTER_DETAIL_DISTANCE + 2 * view.ApparentDistance(bounds)));
    });
    return list;
}

StaticCasters StaticCasters::Survey() {
    StaticCasters all;
    RosterEntry<Terrain>::ForEachShown([&](const Terrain& terrain) {
        const int last = terrain.grid.Cells();
        all.version = all.version * 31 + static_cast<unsigned>(terrain.Id());
        for (int corner = 0; corner < 4; ++corner)
            all.bounds.Include(terrain.grid.Point(corner % 2 * last, corner / 2 * last));
    });
    ForEachBatch(ALL_LAYERS, [&](MeshBatch& batch) {
        all.version = all.version * 31 + batch.Version();
        for (const auto& [place, cell] : batch.Cells()) all.bounds.Include(cell.bounds);
    });
    return all;
}

bool IsSkinned(const DrawItem& item) {
    return SkinOf(item);
}

void SetPlacement(const DrawItem& item, int location) {
    float rows[SkinnedMeshRenderer::MAX_BONES][12];
    int count = 1;
    if (const SkinnedMeshRenderer* skin = SkinOf(item)) {
        count = std::min(static_cast<int>(skin->bones.size()), SkinnedMeshRenderer::MAX_BONES);
        for (std::size_t bone = 0; bone < static_cast<std::size_t>(count); ++bone) {
            const Matrix4 pose = (skin->bones[bone] ? *skin->bones[bone] : skin->Object()).LocalToWorld();
            WriteRows(bone < skin->bindPoses.size() ? pose * skin->bindPoses[bone] : pose, rows[bone]);
        }
    } else {
        WriteRows(item.renderer ? item.renderer->Object().LocalToWorld() : Matrix4(), rows[0]);
    }
    glUniform4fv(location, 3 * count, &rows[0][0]);
    const Vector3 scale = item.renderer ? item.renderer->Object().WorldScale() : Vector3::ONE;
    glFrontFace(scale.x * scale.y * scale.z < 0 ? GL_CCW : GL_CW);
}

}  // namespace anvil
