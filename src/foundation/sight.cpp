#include "foundation/sight.h"

#include "engine/physics/physics.h"
#include "engine/render/view.h"
#include "foundation/global_cache.h"

namespace anvil {

Sighting Sighting::Of(Vector3 center, float radius) {
    const Camera* camera = GlobalCache::mainCameraCache();
    if (!camera) return {};
    const Vector3 eye = camera->Object().Position();
    Sighting sighting{.distance = Distance(eye, center)};
    if (sighting.distance < CLOSE_BY) {
        sighting.seen = true;
    } else if (sighting.distance < SIGHT_RANGE &&
               View::Of(*camera).frustum.Touches(Bounds::Around(center, Vector3::ONE * (2 * radius)))) {
        // The hull of a boat may lie below the bank, while what stands on its deck shows over it.
        sighting.seen = !Physics::Linecast(eye, center + Vector3::UP * (radius / 2), COVER_MASK);
    }
    return sighting;
}

}  // namespace anvil
