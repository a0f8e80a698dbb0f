/*
 * Finds the closest free cover point to a spot, either any or only one facing a given threat.
 * StartGame first records the scene's points and their positions in two lists that share an index.
 * Both searches then go through one scan of the positions, so before StartGame they find nothing.
 */
#include "ai/cover_manager.h"

#include "engine/scene/scenes.h"
#include "foundation/geometry.h"

namespace anvil {

bool CoverPoint::CoversDirection(Vector3 direction) const {
    // Both vectors need unit length: 0.866 then allows them to be about 30 degrees apart.
    return Dot(direction, Object().Forward()) >= COS_MAX_COVER_ANGLE;
}

void CoverManager::StartGame() {
    coverPoints.clear();
    positions.clear();
    for (CoverPoint* point : Scenes::FindAll<CoverPoint>()) {
        coverPoints.emplace_back(point);
        positions.push_back(point->Object().Position());
    }
}

template <class Accept>
CoverPoint* CoverManager::Closest(Vector3 point, Accept accept) const {
    CoverPoint* closest = nullptr;
    // Distances stay squared, so the limit of 50 becomes 2500 and no root is taken.
    float best = Square(MAX_COVER_DISTANCE);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const float distance = (positions[i] - point).LengthSquared();
        if (distance >= best) continue;
        CoverPoint* candidate = coverPoints[i];
        if (!candidate || candidate->taken || !accept(*candidate)) continue;
        best = distance;
        closest = candidate;
    }
    return closest;
}

CoverPoint* CoverManager::ClosestVacant(Vector3 point) const {
    return Closest(point, [](const CoverPoint&) { return true; });
}

CoverPoint* CoverManager::ClosestVacantCoveringDirection(Vector3 point, Vector3 direction) const {
    const Vector3 threat = Extensions::ToGround(direction).Normalized();
    return Closest(point, [&](const CoverPoint& candidate) { return candidate.CoversDirection(threat); });
}

}  // namespace anvil
