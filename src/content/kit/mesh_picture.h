#pragma once

#include <optional>

#include "engine/math/color.h"
#include "engine/render/bitmap.h"
#include "engine/render/mesh.h"

namespace anvil {

struct PictureOptions {
    int width = 256;
    int height = 128;
    /// Euler angles of the view. The default shows the model's right side, its front (+z) pointing right;
    /// {90, 0, 0} shows it from above, its front pointing up.
    Vector3 viewAngles{0, -90, 0};
    /// Pixels left free round the model, which is fitted into the rest.
    float margin = 4;
    /// The material colour that tintable parts take.
    Color tint{1, 1, 1, 1};
    /// Multiplies the lighting; dark models need more than 1 on a dark panel.
    float brightness = 1;
    /// Fills the shape with this colour instead of shading it.
    std::optional<Color> silhouette = {};
    /// A line round the shape, in pixels; keep it within `margin`.
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};
};

/// An anti-aliased orthographic picture of the mesh on a transparent ground, drawn without a graphics context.
Bitmap MeshPicture(const Mesh& mesh, const PictureOptions& options = {});

}  // namespace anvil
