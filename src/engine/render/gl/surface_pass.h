#pragma once

#include <map>
#include <span>

#include "engine/render/gl/lighting.h"
#include "engine/render/gl/shadow_map.h"

namespace anvil {

/// Draws meshes with their materials. Each combination of features has a program of its own, made on first use.
class SurfacePass {
public:
    /// `shadows` is null when there are none.
    void Draw(std::span<const DrawItem> items, const Lighting& lighting, const ShadowMap* shadows);

private:
    struct Variant {
        explicit Variant(unsigned features);

        Program program;
        GLint bones, wholeColor, dye, textureMapping, fogUse, lightCount, lightPlaces, lightColors;
    };

    Variant& Use(unsigned features, const ShadowMap* shadows);

    std::map<unsigned, Variant> variants;
    Variant* inUse = nullptr;
};

}  // namespace anvil
