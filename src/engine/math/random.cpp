/*
 * Steps a 64-bit counter and scrambles it into 32 bits, from which the ranges, points and
 * rotations are made. Each draw moves the shared state on, so an added, dropped or reordered call
 * changes every later result.
 */
#include "engine/math/random.h"

namespace anvil {

std::uint32_t RandomStream::Bits() {
    // SplitMix64: neighbouring seeds give unrelated streams.
    std::uint64_t mixed = state += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((mixed ^ (mixed >> 31)) >> 32);
}

float RandomStream::Value() {
    // A float holds 24 bits exactly, so the result stops just short of 1.
    return static_cast<float>(Bits() >> 8) / (1 << 24);
}

int RandomStream::RangeInt(int low, int end) {
    if (end <= low) return low;
    const auto span = static_cast<std::uint64_t>(std::int64_t{end} - low);
    // The high half of the product scales the bits to the span: for 0 to 6, 0x80000000 gives 3.
    return static_cast<int>(low + static_cast<std::int64_t>(Bits() * span >> 32));
}

Vector2 RandomStream::InsideUnitCircle() {
    const float angle = Range(0, 2 * PI);
    // The root spreads points evenly by area: half the radius encloses only a quarter of it.
    return Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vector3 RandomStream::OnUnitSphere() {
    const float height = Range(-1, 1);
    const float angle = Range(0, 2 * PI);
    // Bands of equal height on a sphere have equal area, so an even height is an even spread.
    const float radius = std::sqrt(1 - Square(height));
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Vector3 RandomStream::InsideUnitSphere() {
    const Vector3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Quaternion RandomStream::Rotation() {
    const Quaternion look = Quaternion::Look(OnUnitSphere());
    return look * Quaternion::Euler(0, 0, Range(0, 360));
}

RandomStream& Random() {
    static RandomStream stream;
    return stream;
}

}  // namespace anvil
