#pragma once

#include "engine/scene/scene_object.h"

namespace anvil {

/// Says that the level has water, up to the height at which this component's object is created.
class WaterLevel : public Component {
public:
    static constexpr bool WAKES_FIRST = true;

    static inline float height = 0;
    static void ResetStatics() { height = 0; }

    /// Under the surface; never in a level without water.
    static bool InWater(Vector3 position) { return instance && Depth(position) > 0; }
    /// Negative above the surface.
    static float Depth(Vector3 position) { return height - position.y; }

    void OnCreate() override {
        instance = this;
        height = Object().Position().y;
    }

private:
    static inline Ref<WaterLevel> instance;
};

}  // namespace anvil
