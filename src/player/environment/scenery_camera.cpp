/*
 * Blanks the level's view to plain black at creation and brings the authored mask back, with a
 * skybox, shortly after the first frame.
 */
#include "player/environment/scenery_camera.h"

namespace anvil {

void SceneryCamera::OnCreate() {
    instance = this;
    camera = Object().Require<Camera>();
    cullingMask = camera->cullingMask;
    // Saved above first, since zeroing destroys the authored value.
    camera->cullingMask = 0;
    camera->clear = CameraClear::SolidColor;
    camera->backgroundColor = Color::BLACK;
    camera->SetEnabled(true);
}

void SceneryCamera::OnFirstFrame() {
    CallLater("Render", BLACK_TIME, [this] { Render(); });
}

void SceneryCamera::Render() {
    camera->cullingMask = cullingMask;
    camera->clear = CameraClear::Skybox;
}

}  // namespace anvil
