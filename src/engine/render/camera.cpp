/*
 * Finds the main camera and converts between points in the world, places in the picture and rays.
 * Both directions measure from the middle of the picture in units of half the view's height, which
 * is fixed when orthographic and grows with distance otherwise.
 */
#include "engine/render/camera.h"

#include "engine/platform/screen.h"
#include "engine/render/texture.h"
#include "engine/render/view.h"

namespace anvil {

Camera* Camera::Main() {
    Camera* main = nullptr;
    RosterEntry<Camera>::ForEachShown([&](Camera& camera) {
        if (!main && camera.Object().tag == MAIN_TAG) main = &camera;
    });
    return main;
}

Vector2 Camera::PixelSize() const {
    return {static_cast<float>(targetTexture ? targetTexture->Width() : Screen::Width()),
            static_cast<float>(targetTexture ? targetTexture->Height() : Screen::Height())};
}

float Camera::Aspect() const {
    return aspect > 0 ? aspect : PixelSize().x / PixelSize().y;
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
    const Vector3 local = Object().InverseTransformDirection(point - Object().Position());
    // At 60 degrees and 10 metres ahead this is 10 * tan(30°), about 5.77 metres. Behind a
    // perspective camera it is negative and mirrors x and y, so check that z is positive before
    // using them.
    const float halfHeight = orthographic ? orthographicSize : local.z * std::tan(fieldOfView * DEG_TO_RAD / 2);
    // A point level with a perspective camera has no place in the picture; the middle stands in
    // for a division by zero.
    if (halfHeight == 0) return {0.5f, 0.5f, local.z};
    return {0.5f + local.x / (2 * halfHeight * Aspect()), 0.5f + local.y / (2 * halfHeight), local.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    return Scale(WorldToViewportPoint(point), {PixelSize().x, PixelSize().y, 1});
}

Ray Camera::ScreenPointToRay(Vector2 pixel) const {
    const float halfHeight = orthographic ? orthographicSize : nearClipPlane * std::tan(fieldOfView * DEG_TO_RAD / 2);
    const Vector3 onNearPlane((2 * pixel.x / PixelSize().x - 1) * halfHeight * Aspect(),
                              (2 * pixel.y / PixelSize().y - 1) * halfHeight, nearClipPlane);
    const Vector3 offset = Object().TransformDirection(onNearPlane);
    return {Object().Position() + offset, orthographic ? Object().Forward() : offset};
}

}  // namespace anvil
