/*
 * Integrates the spring in equal sub-steps, velocity before position. The box clamps position but
 * leaves velocity; without iterations the state stays untouched.
 */
#include "player/spring.h"

#include "engine/scene/time.h"

namespace anvil {

void Spring::Update() {
    if (iterations <= 0) return;
    const float step = Time::Delta() / static_cast<float>(iterations);
    for (int iteration = 0; iteration < iterations; ++iteration) {
        const Vector3 force = position * spring + velocity * drag;
        velocity -= force * step;
        position = Max(min, Min(max, position + velocity * step));
    }
}

}  // namespace anvil
