#pragma once

#include <optional>

#include "engine/scene/scene_object.h"

namespace anvil {

/// Says that the level has water, up to the height at which this component's object is created.
class WaterLevel : public Component {
public:
    static constexpr bool WAKES_FIRST = true;
    /// Soldiers stand or wade in water up to this deep: as far as the walkers' ground reaches into it.
    static constexpr float WADING_DEPTH = 0.6f;
    /// A boat's hull floats in water at least this deep.
    static constexpr float FLOATING_DEPTH = 0.3f;

    static inline float height = 0;
    static void ResetStatics() { height = 0; }

    /// What a sounding found under a point: the bed, and the water standing over it.
    struct Sounding {
        /// None where no ground lies within reach below.
        std::optional<Vector3> bed;
        /// 0 on land and in a level without water; infinite over water with no bed within reach.
        float depth = 0;
    };

    /// Under the surface; never in a level without water.
    static bool InWater(Vector3 position) { return instance && Depth(position) > 0; }
    /// Negative above the surface.
    static float Depth(Vector3 position) { return height - position.y; }
    /// Sounds the bed under `point` from above the surface, or from above the point where that is higher, so that a
    /// point inside a bank or a beach finds its top.
    static Sounding Sound(Vector3 point);

    void OnCreate() override {
        instance = this;
        height = Object().Position().y;
    }

private:
    static inline Ref<WaterLevel> instance;
};

}  // namespace anvil
