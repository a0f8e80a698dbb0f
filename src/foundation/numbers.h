#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace anvil {

/// Bit operations whose results are never negative: bit 31 is cleared. Bit numbers count modulo 32.
class LuaBits {
public:
    static constexpr int AND(int a, int b) { return Masked(a & b); }
    static constexpr int OR(int a, int b) { return Masked(a | b); }
    static constexpr int XOR(int a, int b) { return Masked(a ^ b); }
    static constexpr int NOT(int a) { return Masked(~a); }
    static constexpr int SHIFTR(int a, int bit_num) { return Masked(a >> (bit_num & 31)); }
    static constexpr int SHIFTL(int a, int bit_num) { return Masked(a << (bit_num & 31)); }
    static constexpr bool BitIsZero(int a, int bit_num) { return (a & Bit(bit_num)) == 0; }
    static constexpr int SetBitZero(int a, int bit_num) { return Masked(a & ~Bit(bit_num)); }
    static constexpr int SetBitOne(int a, int bit_num) { return Masked(a | Bit(bit_num)); }

private:
    static constexpr int Masked(int value) { return value & 0x7fffffff; }
    static constexpr int Bit(int number) { return 1 << (number & 31); }
};

/// Decimal digits, counted from 0 at the units. Those of a negative number are negative.
class LuaDecimal {
public:
    static constexpr int Get(int num, int idx) { return idx > HIGHEST_DIGIT ? 0 : num / PlaceValue(idx) % 10; }

    /// `num` with that digit replaced by `target`, 0 to 9; unchanged when the result would not fit an int.
    static constexpr int Set(int num, int idx, int target) {
        if (idx > HIGHEST_DIGIT || target < 0 || target > 9) return num;
        const std::int64_t change = (num < 0 ? -target : target) - Get(num, idx);
        const std::int64_t result = num + change * PlaceValue(idx);
        return result == static_cast<int>(result) ? static_cast<int>(result) : num;
    }

private:
    static constexpr std::array index{10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};
    static constexpr int HIGHEST_DIGIT = index.size();

    static constexpr int PlaceValue(int idx) { return idx <= 0 ? 1 : index[idx - 1]; }
};

namespace CellBlockUtils {

/// A cell of a 3D grid. Fractions round to the nearest cell, halves to the even one.
struct Coordinate {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Coordinate() = default;
    constexpr Coordinate(int x, int y, int z) : x(x), y(y), z(z) {}
    explicit Coordinate(anvil::Vector3 v) : x(RoundToInt(v.x)), y(RoundToInt(v.y)), z(RoundToInt(v.z)) {}

    static const Coordinate Zero;

    anvil::Vector3 Vector3() const { return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)}; }
    int Hash() const { return x ^ y ^ z; }
    bool Equals(Coordinate other) const { return *this == other; }

    static int ManhattanDistance(Coordinate c1, Coordinate c2) {
        return std::abs(c1.x - c2.x) + std::abs(c1.y - c2.y) + std::abs(c1.z - c2.z);
    }
    static float Distance(Coordinate c1, Coordinate c2) { return anvil::Distance(c1.Vector3(), c2.Vector3()); }

    constexpr Coordinate operator+(Coordinate c) const { return {x + c.x, y + c.y, z + c.z}; }
    constexpr Coordinate operator-(Coordinate c) const { return {x - c.x, y - c.y, z - c.z}; }
    Coordinate operator*(float m) const { return Coordinate(Vector3() * m); }
    constexpr bool operator==(const Coordinate&) const = default;
};

inline constexpr Coordinate Coordinate::Zero{};

}  // namespace CellBlockUtils

/// Marks an object as a block of the grid.
class CellBlock : public Component {};

}  // namespace anvil
