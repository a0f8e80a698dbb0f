#pragma once

#include "engine/render/camera.h"

namespace anvil {

/// The view over the level until the local player first spawns. It opens on black, while the level settles.
class SceneryCamera : public Component {
public:
    static constexpr float BLACK_TIME = 0.5f;

    static inline Ref<SceneryCamera> instance;

    Ref<Camera> camera;
    /// The camera's authored mask.
    LayerMask cullingMask = 0;

    /// Restores the authored view.
    void Render();

    void OnCreate() override;
    void OnFirstFrame() override;
};

}  // namespace anvil
