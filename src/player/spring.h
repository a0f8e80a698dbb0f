#pragma once

#include "engine/math/vector.h"

namespace anvil {

/// A damped spring in three dimensions that pulls `position` back to zero and keeps it inside a box.
class Spring {
public:
    Spring(float spring, float drag, Vector3 min, Vector3 max, int iterations)
        : spring(spring), drag(drag), min(min), max(max), iterations(iterations) {}

    void AddVelocity(Vector3 delta) { velocity += delta; }

    /// Advances by the frame's time, in `iterations` sub-steps so that a stiff spring stays stable.
    void Update();

    float spring;
    float drag;
    float maxDelta = 0;
    Vector3 position;
    Vector3 velocity;
    Vector3 min;
    Vector3 max;
    int iterations;
};

}  // namespace anvil
