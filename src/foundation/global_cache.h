#pragma once

#include "foundation/scene_object_pool.h"

namespace anvil {

class Camera;

/// What many objects ask for every frame. Lives for the whole process.
class GlobalCache {
public:
    static constexpr int BLOOD_POOL_SIZE = 30;

    /// The main camera or none, looked up once a frame.
    static Camera* mainCameraCache();
    /// Destroys the blood drops that wait in the pool.
    static void CleanWhenLevelChanged() { bloodParticle.Clean(); }

    static inline SceneObjectPoolLite bloodParticle{BLOOD_POOL_SIZE};
    /// Forgets the pool's objects and the camera, as a new process knows none.
    static void ResetStatics() {
        bloodParticle = SceneObjectPoolLite(BLOOD_POOL_SIZE);
        mainCamCache = nullptr;
        frameCount2 = 0;
    }

private:
    static inline Ref<Camera> mainCamCache;
    static inline int frameCount2 = 0;
};

}  // namespace anvil
