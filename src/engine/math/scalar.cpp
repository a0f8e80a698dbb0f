/*
 * Converts floats to integers within the range of int, and shifts glm's noise to centre on 0.5.
 */
#include "engine/math/scalar.h"

#include <glm/gtc/noise.hpp>

namespace anvil {

int TruncateToInt(float value) {
    constexpr float INT_RANGE = 2147483648.0f;
    if (std::isnan(value)) return 0;
    // 2147483647 is no float, hence the limit one above.
    if (value >= INT_RANGE) return std::numeric_limits<int>::max();
    if (value <= -INT_RANGE) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

float PerlinNoise(float x, float y) {
    return 0.5f + 0.5f * glm::perlin(glm::vec2(x, y));
}

}  // namespace anvil
