/*
 * Keeps the main camera for the rest of the frame; while there is none, each call looks again.
 */
#include "foundation/global_cache.h"

#include "engine/render/camera.h"
#include "engine/scene/time.h"

namespace anvil {

Camera* GlobalCache::mainCameraCache() {
    if (frameCount2 != Time::FrameCount() || !mainCamCache) {
        mainCamCache = Camera::Main();
        frameCount2 = Time::FrameCount();
    }
    return mainCamCache;
}

}  // namespace anvil
