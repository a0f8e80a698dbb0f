#pragma once

#include "engine/render/gl/device.h"
#include "engine/render/gl/draw_list.h"

namespace anvil {

/// The sun's shadows: one depth texture with two squares side by side, so that a pixel needs one look-up.
///
/// The far square holds the whole level's scenery and is drawn once. The near one follows the camera in steps; its
/// scenery is drawn when it steps and kept aside, so a frame draws only what moves.
class ShadowMap {
public:
    /// What a shader needs to find a point in the texture.
    struct Lookup {
        /// To -1..1 across the near square, and to depth from 0 to 1.
        Matrix4 worldToShadow;
        /// From those coordinates to the texture's: the scales in x and y, then the offsets.
        float near[4];
        float far[4];
        /// The least x of the far square in the texture.
        float farStart = 0;
    };

    ShadowMap();

    /// Leaves another framebuffer bound.
    void Update(const View& view, Vector3 toSun);
    const Lookup& Current() const { return lookup; }
    GLuint DepthTexture() const { return atlas.texture; }

private:
    /// A square across the sunlight.
    struct Area {
        Vector2 center;
        float halfSize = 0;

        bool operator==(const Area&) const = default;
    };

    void DrawLevel(const Bounds& bounds);
    Matrix4 WorldToClip(const Area& area) const;
    void Draw(const DrawList& casters, const Area& area);

    Program rigid;
    Program skinned;
    GpuTexture atlas;
    GpuTexture nearScenery;
    int nearResolution = 0;

    Vector3 sunDirection;
    unsigned sceneryVersion = 0;
    Matrix4 worldToSun;
    float nearestDepth = 0;
    float farthestDepth = 0;
    Area farArea;
    Area nearArea;
    Lookup lookup;
};

}  // namespace anvil
