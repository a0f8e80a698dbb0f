#pragma once

#include <cstdint>

#include "engine/math/quaternion.h"

namespace anvil {

/// A seeded stream of random numbers, the same on every machine.
///
/// Whatever can change a battle draws from `Random()`. Generated content, and anything that runs only when a frame is
/// drawn or heard, keeps a stream of its own, so that it leaves the battle's sequence alone.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : state(seed) {}

    std::uint32_t Bits();
    /// 0 to 1.
    float Value();
    float Range(float low, float high) { return low + (high - low) * Value(); }
    /// Leaves out `end`; answers `low` when the range is empty.
    int RangeInt(int low, int end);

    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();
    Quaternion Rotation();

private:
    std::uint64_t state;
};

/// The game's one random source, seeded when the engine starts. Game thread only.
RandomStream& Random();

}  // namespace anvil
