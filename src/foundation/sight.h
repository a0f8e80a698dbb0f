#pragma once

#include "engine/math/vector.h"
#include "engine/scene/scene_object.h"

namespace anvil {

/// How something lies to the view, the main camera: the local player's eyes, or whatever camera stands in for them.
/// It decides whether a thing may appear or vanish there without the player noticing. One asks it when such a change is
/// due, not every frame: it costs a test against the view's frame and at most one ray.
struct Sighting {
    /// Within this the player counts as seeing it, whatever lies between.
    static constexpr float CLOSE_BY = 100;
    /// Farther than this a thing in the frame counts as too small to notice.
    static constexpr float SIGHT_RANGE = 400;
    /// Level geometry, which hides what lies behind it.
    static constexpr LayerMask COVER_MASK = MaskOf(0);

    /// From the view to the thing's middle; infinite without a view.
    float distance = INFINITE;
    /// Close by, or in the view's frame with a clear line from the camera to its upper half.
    bool seen = false;

    /// Of a thing that fits in a ball of that radius round `center`.
    static Sighting Of(Vector3 center, float radius);
};

}  // namespace anvil
