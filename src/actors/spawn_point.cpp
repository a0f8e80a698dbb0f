/*
 * Picks where soldiers appear: at a random marker if there is one, otherwise scattered round the
 * point and set on the ground. Markers lose only their renderers, since their positions are still
 * read at each spawn.
 */
#include "actors/spawn_point.h"

#include <algorithm>

#include "engine/core.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"

namespace anvil {
namespace {

constexpr Vector3 SCATTER{3, 0, 3};
constexpr float GROUND_PROBE_HEIGHT = 3;

}  // namespace

void SpawnPoint::OnCreate() {
    if (spawnpointContainer) HideMarkers(*spawnpointContainer);
}

void SpawnPoint::HideMarkers(const SceneObject& container) {
    for (Renderer* marker : container.GetAllInChildren<Renderer>()) marker->SetEnabled(false);
}

Vector3 SpawnPoint::GetSpawnPosition() {
    if (spawnpointContainer && !spawnpointContainer->Children().empty()) {
        const auto& markers = spawnpointContainer->Children();
        return markers[Random().RangeInt(0, static_cast<int>(markers.size()))]->Position();
    }
    const Vector3 candidate = Object().Position() + Scale(Random().InsideUnitSphere(), SCATTER);
    // The ray starts 3 above the candidate, so ground that rises a little above the point is still
    // found.
    const auto ground = Physics::Raycast({candidate + Vector3::UP * GROUND_PROBE_HEIGHT, Vector3::DOWN});
    return ground ? ground->point : candidate;
}

bool SpawnPoint::IsFrontLine() const {
    // Empty entries are skipped. An unowned neighbour differs too, so an owned point beside it is
    // on the front line.
    return std::ranges::any_of(adjacentSpawnPoints,
                               [&](const SpawnPoint* other) { return other && other->owner != owner; });
}

}  // namespace anvil
