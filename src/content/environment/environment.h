#pragma once

#include <optional>

#include "engine/scene/scene_object.h"

namespace anvil {

/// The light and air of a scene.
enum class Climate {
    /// A clear blue afternoon by a turquoise sea.
    Coastal,
    /// A lower, warmer sun in dusty air, over greener water.
    Arid,
    /// A golden evening, for backdrops.
    Evening,
};

struct EnvironmentPlan {
    Climate climate = Climate::Coastal;
    /// The yaw that the sunlight travels along. The moon shines from the other side.
    float sunYaw = 60;
    /// None for a level without water.
    std::optional<float> waterHeight = 0.0f;
    /// The view that the battle opens with. The reflection probes stand there too.
    Vector3 overviewPosition{0, 60, -200};
    Vector3 overviewTarget;
};

/// Parents for what shows only by day or only by night: lamps, lit windows.
struct EnvironmentGroups {
    SceneObject& day;
    SceneObject& night;
};

/// Everything that a battle scene needs beside its ground: sun and moon, the two atmospheres, the water and its
/// `WaterLevel`, the reflection probes, the decal manager and the scenery camera.
EnvironmentGroups AddEnvironment(const EnvironmentPlan& plan);

/// Only a sun, a sky and fog, for a scene that is no battle. Answers the sun.
SceneObject& AddDaylight(Climate climate, float sunYaw);
/// The sound of the open air, the same everywhere.
void AddWind();
/// Only the look of a sea.
SceneObject& AddSea(Climate climate, float height);

}  // namespace anvil
