#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/render/texture.h"

namespace anvil {

enum class Blend { Opaque, Alpha, Additive };

/// How a surface is drawn, shared by the renderers that use it.
struct Material {
    static constexpr int OPAQUE_QUEUE = 2000;
    static constexpr int TRANSPARENT_QUEUE = 3000;
    static constexpr int OVERLAY_QUEUE = 4000;

    /// Multiplies the whole mesh. If the mesh marks some vertices as tintable, it dyes only those instead, and a pure
    /// primary is toned down to what cloth or paint would show.
    Color color{1, 1, 1, 1};
    /// Multiplies the whole mesh in either case; for fading an effect.
    Color tintColor{1, 1, 1, 1};

    TexturePtr mainTexture;
    Vector2 mainTextureOffset{0, 0};
    Vector2 mainTextureScale{1, 1};

    Blend blend = Blend::Opaque;
    /// False shows the colours as they are, without light or shadow.
    bool lit = true;
    bool fog = true;
    bool doubleSided = false;
    /// False draws over whatever is nearer.
    bool depthTest = true;
    /// Lower queues are drawn first. Negative takes the queue that goes with `blend`.
    int renderQueue = -1;

    // Read only of the material that is RenderSettings::skybox. The horizon has the fog's colour.
    /// The colour straight up.
    Color skyTint{0.25f, 0.5f, 0.88f, 1};
    float exposure = 1;
    /// Share of the sky's clouds and stars that show, 0 to 1.
    float clouds = 1;
    float stars = 0;

    int Queue() const {
        return renderQueue >= 0 ? renderQueue : blend == Blend::Opaque ? OPAQUE_QUEUE : TRANSPARENT_QUEUE;
    }
};

using MaterialPtr = std::shared_ptr<Material>;

MaterialPtr LitMaterial(Color color = {1, 1, 1, 1});
MaterialPtr UnlitMaterial(Color color = {1, 1, 1, 1}, Blend blend = Blend::Opaque);
/// Plain white and lit: what a renderer starts with. Never change it.
const MaterialPtr& DefaultMaterial();

/// The colour that tintable vertices are multiplied by, for a material of that colour.
Color Dye(Color color);

}  // namespace anvil
