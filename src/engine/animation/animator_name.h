#pragma once

#include <cstdint>
#include <string_view>

namespace anvil {

/// The name of an animator's parameter or state. A literal is hashed by the compiler, so that setting a parameter on
/// every soldier in every frame handles no text.
class AnimatorName {
public:
    consteval AnimatorName(const char* literal) : AnimatorName(std::string_view(literal)) {}
    constexpr explicit AnimatorName(std::string_view text) {
        for (const char letter : text) hash = (hash ^ static_cast<unsigned char>(letter)) * FNV_PRIME;
    }

    constexpr bool operator==(const AnimatorName&) const = default;

private:
    static constexpr std::uint64_t FNV_PRIME = 0x100000001b3;

    std::uint64_t hash = 0xcbf29ce484222325;
};

}  // namespace anvil
