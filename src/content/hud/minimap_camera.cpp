/*
 * Adds a camera that looks straight down on the battle scene and leaves out the layers of moving
 * things.
 */
#include "content/hud/minimap_camera.h"

#include "engine/core.h"
#include "engine/render/camera.h"
#include "player/environment/minimap_camera.h"

namespace anvil {
namespace {

constexpr float HEIGHT = 300;

/// The picture is taken once, so it leaves out soldiers and vehicles.
constexpr LayerMask MOVING_THINGS = MaskOf(8) | MaskOf(9) | MaskOf(10) | MaskOf(11) | MaskOf(12) | MaskOf(16);

}  // namespace

void AddMinimapCamera(Vector3 centre, float side) {
    SceneObject& object =
        SceneObject::Create("Minimap Camera", centre + Vector3::UP * HEIGHT, Quaternion::Euler(90, 0, 0));
    auto& camera = object.Add<Camera>();
    camera.orthographic = true;
    // The orthographic size is half the visible height, so a side of 200 needs 100.
    camera.orthographicSize = side / 2;
    camera.nearClipPlane = 1;
    // From 300 above the centre, this reaches 300 below it.
    camera.farClipPlane = 2 * HEIGHT;
    camera.cullingMask = ~MOVING_THINGS;
    camera.clear = CameraClear::SolidColor;
    camera.backgroundColor = Color::Hex(0x1d4a66);
    object.Add<MinimapCamera>();
}

}  // namespace anvil
