#include "engine/render/material.h"

namespace anvil {

MaterialPtr LitMaterial(Color color) {
    auto material = std::make_shared<Material>();
    material->color = color;
    return material;
}

MaterialPtr UnlitMaterial(Color color, Blend blend) {
    MaterialPtr material = LitMaterial(color);
    material->lit = false;
    material->blend = blend;
    return material;
}

const MaterialPtr& DefaultMaterial() {
    static const MaterialPtr material = LitMaterial();
    return material;
}

Color Dye(Color color) {
    // The weak channels are lifted toward the strongest; blue needs the most green to stay readable in shadow.
    const float strongest = Max(color.r, Max(color.g, color.b));
    return {Lerp(color.r, strongest, 0.2f), Lerp(color.g, strongest, 0.23f + 0.22f * color.b),
            Lerp(color.b, strongest, 0.19f), color.a};
}

}  // namespace anvil
