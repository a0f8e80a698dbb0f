#include "engine/render/gl/draw_list.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "engine/render/gl/device.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/terrain.h"

namespace anvil {

struct MergedMesh {
    Mesh mesh;
    std::vector<GpuVertex> vertices;

    /// Empty for the next frame, keeping the memory and the buffers.
    void Clear() {
        mesh.triangles.clear();
        mesh.bounds = Bounds();
        vertices.clear();
    }
};

namespace {

/// A renderer whose diagonal is a smaller share of its distance covers about a pixel.
constexpr float LEAST_APPARENT_SIZE = 0.003f;
constexpr float LEAST_CASTER_SIZE = 0.3f;
/// A caster whose diagonal is a smaller share of its distance, such as a gun beyond 20 m, throws a shadow no wider
/// than a texel.
constexpr float LEAST_APPARENT_CASTER_SIZE = 0.06f;
/// A shadow map's texel is about as large as a pixel is at this distance.
constexpr float CASTER_DETAIL_DISTANCE = 25;
/// How far what a renderer holds may reach out of its bounds: the muzzle of a rifle in the hands.
constexpr float HELD_REACH = 0.6f;
/// Below this height of the sun in the sky, a shadow's length is taken to be this one's.
constexpr float LOWEST_SUN = 0.1f;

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

/// Whether the renderer may show in the view at the detail chosen for `detailDistance(bounds)`, as far as the bounds
/// of what holds it tell. Without such bounds the answer is yes.
template <class DetailDistance>
bool MayShow(const Renderer& renderer, const Frustum& volume, DetailDistance&& detailDistance) {
    const Renderer* outer = renderer.boundedBy.Get();
    if (!outer || !outer->IsRunning()) return true;
    const Bounds bounds = outer->WorldBounds().Grown(HELD_REACH);
    if (!volume.Touches(bounds)) return false;
    const Vector3 scale = Abs(renderer.Object().WorldScale());
    return !renderer.mesh->AtDistance(detailDistance(bounds) / Max(scale.x, Max(scale.y, scale.z))).triangles.empty();
}

/// Adds the renderer with its mesh for that distance, unless that one is empty.
void AddItem(const Renderer& renderer, const Bounds& bounds, float detailDistance, DrawList& list) {
    const Vector3 scale = Abs(renderer.Object().WorldScale());
    const Mesh& mesh = renderer.mesh->AtDistance(detailDistance / Max(scale.x, Max(scale.y, scale.z)));
    if (!mesh.triangles.empty()) list.push_back({&mesh, renderer.sharedMaterial.get(), &renderer, bounds});
}

/// Where the shadow of what lies in `bounds` can reach: down the sunlight to the ground below, if there is any, and
/// no farther than `most`.
Vector3 ShadowReach(const Bounds& bounds, Vector3 toSun, float most) {
    const Vector3 center = bounds.Center();
    float ground = -INFINITE;
    RosterEntry<Terrain>::ForEachShown([&](const Terrain& terrain) {
        ground = Max(ground, Min(terrain.grid.HeightAt(center.x, center.z), bounds.min.y));
    });
    const float length = (bounds.max.y - ground) / Max(toSun.y, LOWEST_SUN);
    return toSun * -Min(length, most);
}

void WriteRows(const Matrix4& matrix, float* rows) {
    for (int index = 0; index < 12; ++index) rows[index] = matrix.At(index / 4, index % 4);
}

const SkinnedMeshRenderer* SkinOf(const DrawItem& item) {
    const auto* skin = dynamic_cast<const SkinnedMeshRenderer*>(item.renderer);
    return skin && !skin->bones.empty() ? skin : nullptr;
}

using Placements = std::array<Matrix4, SkinnedMeshRenderer::MAX_BONES>;

/// Where each bone, or the item's object, takes the mesh's vertices; returns how many there are.
int BonePlacements(const DrawItem& item, Placements& placements) {
    const SkinnedMeshRenderer* skin = SkinOf(item);
    if (!skin) {
        placements[0] = item.renderer ? item.renderer->Object().LocalToWorld() : Matrix4();
        return 1;
    }
    const int count = std::min(static_cast<int>(skin->bones.size()), SkinnedMeshRenderer::MAX_BONES);
    for (std::size_t bone = 0; bone < static_cast<std::size_t>(count); ++bone) {
        const Matrix4 pose = (skin->bones[bone] ? *skin->bones[bone] : skin->Object()).LocalToWorld();
        placements[bone] = bone < skin->bindPoses.size() ? pose * skin->bindPoses[bone] : pose;
    }
    return count;
}

void AppendPlaced(const Mesh& mesh, const Placements& placements, int count, bool skinned, MergedMesh& merged) {
    const int base = static_cast<int>(merged.vertices.size());
    for (std::size_t index = 0; index < mesh.vertices.size(); ++index) {
        const VertexTraits traits = index < mesh.traits.size() ? mesh.traits[index] : VertexTraits();
        const std::size_t bone = skinned ? traits.bone : 0;
        const Matrix4& placement = placements[bone < static_cast<std::size_t>(count) ? bone : 0];
        const Vector3 normal = index < mesh.normals.size() ? mesh.normals[index] : Vector3::UP;
        merged.vertices.push_back({placement.TransformPoint(mesh.vertices[index]), placement.TransformVector(normal),
                                   index < mesh.colors.size() ? mesh.colors[index] : Pixel{255, 255, 255, 255}, traits,
                                   index < mesh.uvs.size() ? mesh.uvs[index] : Vector2()});
    }
    for (const int index : mesh.triangles) merged.mesh.triangles.push_back(base + index);
}

/// Whether the item can be drawn in world space without its renderer: a mirrored one turns its faces inside out,
/// and one in first person has a depth range of its own.
bool CanDrawTogether(const DrawItem& item) {
    if (!item.mesh->drawnTogether || !item.renderer || item.renderer->viewModel) return false;
    const Vector3 scale = item.renderer->Object().WorldScale();
    return scale.x * scale.y * scale.z > 0;
}

/// Whether the surface pass draws the two alike. Each soldier has a copy of his team's material.
bool DrawnAlike(const Material& a, const Material& b) {
    return a.color == b.color && a.tintColor == b.tintColor && a.mainTexture == b.mainTexture &&
           a.mainTextureOffset == b.mainTextureOffset && a.mainTextureScale == b.mainTextureScale &&
           a.blend == b.blend && a.lit == b.lit && a.fog == b.fog && a.doubleSided == b.doubleSided &&
           a.depthTest == b.depthTest && a.Queue() == b.Queue();
}

}  // namespace

void MergeDrawnTogether(DrawList& list, MergedMeshes& store) {
    std::vector<DrawItem> merged;
    Placements placements;
    const auto kept = std::remove_if(list.begin(), list.end(), [&](const DrawItem& item) {
        if (!CanDrawTogether(item)) return false;
        auto into = std::ranges::find_if(
            merged, [&](const DrawItem& group) { return DrawnAlike(*group.material, *item.material); });
        if (into == merged.end()) {
            if (merged.size() == store.size()) store.push_back(std::make_unique<MergedMesh>());
            store[merged.size()]->Clear();
            merged.push_back({.mesh = &store[merged.size()]->mesh, .material = item.material});
            into = merged.end() - 1;
        }
        const int count = BonePlacements(item, placements);
        AppendPlaced(*item.mesh, placements, count, IsSkinned(item), *store[into - merged.begin()]);
        into->bounds.Include(item.bounds);
        return true;
    });
    list.erase(kept, list.end());
    for (std::size_t index = 0; index < merged.size(); ++index) {
        store[index]->mesh.bounds = merged[index].bounds;
        Upload(store[index]->mesh, store[index]->vertices);
        list.push_back(merged[index]);
    }
}

DrawList CollectVisible(const View& view) {
    const float bias = QualitySettings::Preset().detailBias;
    DrawList list;
    RosterEntry<Renderer>::ForEachShown([&](const Renderer& renderer) {
        if (!HasSomethingToDraw(renderer) || renderer.shadowCasting == ShadowCasting::ShadowsOnly) return;
        if (!view.Shows(renderer.Object())) return;
        const auto detailDistance = [&](const Bounds& box) { return view.ApparentDistance(box) / bias; };
        if (!renderer.viewModel && !MayShow(renderer, view.frustum, detailDistance)) return;
        const Bounds bounds = renderer.WorldBounds();
        if (renderer.viewModel) return AddItem(renderer, bounds, 0, list);
        const float distance = view.ApparentDistance(bounds);
        if (view.frustum.Touches(bounds) && bounds.Size().Length() >= distance * LEAST_APPARENT_SIZE) {
            AddItem(renderer, bounds, distance / bias, list);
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

    static MergedMeshes merged;
    MergeDrawnTogether(list, merged);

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

DrawList CollectMovingCasters(const Frustum& volume, const View& view, Vector3 toSun) {
    const float shadowDistance = QualitySettings::Preset().shadowDistance;
    const auto casterDetail = [&](const Bounds& box) {
        return CASTER_DETAIL_DISTANCE + 2 * view.ApparentDistance(box);
    };
    DrawList list;
    RosterEntry<Renderer>::ForEachShown([&](const Renderer& renderer) {
        if (!HasSomethingToDraw(renderer) || renderer.shadowCasting == ShadowCasting::Off || renderer.viewModel) return;
        const Material& material = *renderer.sharedMaterial;
        if (material.blend != Blend::Opaque || !material.lit || !view.Shows(renderer.Object())) return;
        if (!MayShow(renderer, volume, casterDetail)) return;
        const Bounds bounds = renderer.WorldBounds();
        if (!volume.Touches(bounds) || bounds.Size().Length() < LEAST_CASTER_SIZE) return;
        const float distance = Distance(view.position, bounds.ClosestPoint(view.position));
        if (distance > shadowDistance || bounds.Size().Length() < distance * LEAST_APPARENT_CASTER_SIZE) return;
        if (!view.frustum.Touches(bounds, ShadowReach(bounds, toSun, 2 * shadowDistance))) return;
        AddItem(renderer, bounds, casterDetail(bounds), list);
    });
    static MergedMeshes merged;
    MergeDrawnTogether(list, merged);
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
    Placements placements;
    float rows[SkinnedMeshRenderer::MAX_BONES][12];
    const int count = BonePlacements(item, placements);
    for (int bone = 0; bone < count; ++bone) WriteRows(placements[bone], rows[bone]);
    glUniform4fv(location, 3 * count, &rows[0][0]);
    const Vector3 scale = item.renderer ? item.renderer->Object().WorldScale() : Vector3::ONE;
    glFrontFace(scale.x * scale.y * scale.z < 0 ? GL_CCW : GL_CW);
}

}  // namespace anvil
