/*
 * Computes three view effects over game time: a widening field of view, a sway with the steps and
 * a dip on landing. The first writes to its camera itself; the other two hand their result to the
 * caller.
 */
#include "player/view_motion.h"

#include "engine/render/camera.h"
#include "engine/scene/time.h"

namespace anvil {

void FieldOfViewKick::Setup(Camera& view) {
    camera = view;
    originalFov = view.fieldOfView;
}

Routine FieldOfViewKick::Widen(float from, float to, float seconds) {
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        camera->fieldOfView = originalFov + SmoothStep(from, to, elapsed / seconds);
        co_await WaitNextFrame();
    }
    // The loop stops short of the full time, so this sets the exact end value. With zero seconds
    // it is the whole effect.
    camera->fieldOfView = originalFov + to;
}

void HeadBobCurve::Setup(Vector3 restPosition, float stepInterval) {
    rest = restPosition;
    interval = stepInterval;
}

Vector3 HeadBobCurve::Advance(float speed) {
    // Wraps at 2 because the sideways sine needs two steps for a full turn. At 0.5 the view is
    // fully to one side and level; `interval` must not be zero.
    steps = Repeat(steps + speed * Time::Delta() / interval, 2);
    return rest + Vector3(std::sin(PI * steps) * horizontalRange, std::sin(2 * PI * steps) * verticalRange, 0);
}

Routine LandingDip::Run() {
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        // The root puts the lowest point early: a quick drop and a slow recovery.
        offset = depth * std::sin(PI * std::sqrt(elapsed / seconds));
        co_await WaitNextFrame();
    }
    // The lowest point came at a quarter of the time, where the root is 0.5: about 0.09 of 0.35
    // seconds.
    offset = 0;
}

}  // namespace anvil
