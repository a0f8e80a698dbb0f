/*
 * Small components, independent of one another, that adjust a camera or place an object as the
 * game runs. Those that change a camera look it up once on their own object and need one there.
 */
#include "player/environment/camera_utilities.h"

#include <utility>

#include "engine/physics/physics.h"
#include "engine/platform/screen.h"
#include "engine/scene/time.h"
#include "foundation/global_cache.h"
#include "vehicles/water_level.h"

namespace anvil {

void UnderwaterCamera::OnCreate() {
    camera = Object().Require<Camera>();
}

void UnderwaterCamera::OnGui() {
    // Written at every call, so the tint also goes away once the camera surfaces or is disabled.
    camera->tint = camera->IsEnabled() && WaterLevel::InWater(Object().Position()) ? TINT : Color::CLEAR;
}

void CameraAutoClippingPlanes::OnFirstFrame() {
    cam = Object().Require<Camera>();
}

float CameraAutoClippingPlanes::DistanceAt(int x, int y) const {
    const Ray ray = cam->ScreenPointToRay({static_cast<float>(x), static_cast<float>(y)});
    const auto hit = Physics::Raycast(ray, maxDistance, clippingMask);
    // A miss gives 0, which cannot raise the maximum that the caller takes; a view of nothing but
    // sky ends at `LEAST_FAR_PLANE`.
    return hit ? hit->distance : 0;
}

void CameraAutoClippingPlanes::OnAfterFrame() {
    if (++frames <= SKIPPED_FRAMES) return;
    frames = 0;

    const int w = Screen::Width();
    const int h = Screen::Height();
    const std::pair<int, int> points[] = {{w / 2, h / 2}, {0, h},     {0, 0},         {w, h},        {w, 0},
                                          {0, h / 2},     {w, h / 2}, {w / 4, h / 2}, {w, 3 * h / 4}};
    float far = LEAST_FAR_PLANE;
    for (const auto& [x, y] : points) far = Max(far, DistanceAt(x, y));
    // On a screen of under ten pixels the step would be nothing.
    for (int x = w / 20; x < w; x += std::max(w / 10, 1)) {
        for (int y = h / 20; y < h; y += std::max(h / 10, 1)) far = Max(far, DistanceAt(x, y));
    }
    cam->farClipPlane = far;
}

void FollowMainCamera::OnAfterFrame() {
    if (const Camera* main = GlobalCache::mainCameraCache()) Object().SetPosition(main->Object().Position());
}

void CameraSway::OnFrame() {
    const float t = Time::Now() * 0.001f;
    // Offsets are taken from the start position, not added up, so the object never wanders off.
    // The three rates differ, which keeps the axes out of step.
    Object().SetPosition(startPosition + Vector3(std::sin(31 * t), std::sin(83 * t), std::sin(23 * t)) * AMPLITUDE);
}

void SpectatorCamera::OnFixedStep() {
    smoothVelocity.Tick(velocity);
    smoothAngularVelocity.Tick(angularVelocity);
}

}  // namespace anvil
