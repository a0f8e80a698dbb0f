#pragma once

#include <optional>

#include "engine/widgets/sprite.h"
#include "engine/widgets/widget.h"

namespace anvil {

/// Shows a sprite or, without one, a smooth-edged plate of its colour, which is crisp at any size.
class Image : public Graphic {
public:
    /// The outline of the plate. Lengths are canvas units.
    struct Shape {
        /// Half the shorter side or more gives a disc or a pill.
        float cornerRadius = 0;
        /// Cuts the corners straight instead of rounding them.
        bool bevelled = false;
        /// How far the top edge is pushed to the right of the bottom one.
        float slant = 0;
        /// Blurs the edge, for shadows and glows.
        float softness = 0;
        float borderWidth = 0;
        Color borderColor = Color::WHITE;
    };

    /// Blends the plate from `color`, at the top or the left, into another colour.
    struct Gradient {
        Color to;
        bool horizontal = false;
    };

    Sprite sprite;
    /// Fits the sprite into the rectangle instead of stretching it.
    bool preserveAspect = false;
    Shape shape;
    std::optional<Gradient> gradient;

    void Paint(Painter& painter, const Placement& placement, Color shade) const override;

private:
    void PaintPlate(Painter& painter, const Placement& placement, Color shade) const;
};

/// Shows a texture, or plain colour without one. A `uv` beyond 0 to 1 tiles a texture that repeats.
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    Rect uv{0, 0, 1, 1};

    void Paint(Painter& painter, const Placement& placement, Color shade) const override;
};

}  // namespace anvil
