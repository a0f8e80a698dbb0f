#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace anvil {

class Camera;

/// Widens a camera's field of view while its owner runs. The owner runs the routines.
class FieldOfViewKick {
public:
    void Setup(Camera& view);
    Routine KickUp() { return Widen(0, increase, secondsUp); }
    Routine KickDown() { return Widen(increase, 0, secondsDown); }

    /// Degrees.
    float increase = 3;
    float secondsUp = 1;
    float secondsDown = 1;

private:
    Routine Widen(float from, float to, float seconds);

    Ref<Camera> camera;
    float originalFov = 0;
};

/// Sways the view with the steps: down and up once a step, and from side to side once in two.
class HeadBobCurve {
public:
    void Setup(Vector3 restPosition, float stepInterval);

    /// Advances by one step of game time at `speed`, and answers the view's local position.
    Vector3 Advance(float speed);

    /// Metres.
    float horizontalRange = 0.015f;
    float verticalRange = 0.02f;

private:
    Vector3 rest;
    float interval = 1;
    float steps = 0;
};

/// The view's sinking and return after a landing.
class LandingDip {
public:
    Routine Run();
    float Offset() const { return offset; }
    /// For when the routine is stopped before its end.
    void Reset() { offset = 0; }

    float depth = 0.1f;
    float seconds = 0.35f;

private:
    float offset = 0;
};

}  // namespace anvil
