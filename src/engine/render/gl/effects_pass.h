#pragma once

#include <vector>

#include "engine/render/gl/device.h"
#include "engine/render/gl/lighting.h"
#include "engine/render/particle_system.h"

namespace anvil {

/// Draws all the particles of a view with one call, and the debug lines.
class EffectsPass {
public:
    EffectsPass();
    void DrawParticles(const View& view, const Lighting& lighting);
    void DrawDebugLines();

private:
    struct Vertex {
        Vector3 position;
        Vector2 uv;
        /// Premultiplied; with no alpha it only adds light.
        Pixel color;
    };
    struct Sprite {
        Vector3 center;
        Vector3 across;
        Vector3 up;
        float distance;
        ParticleShape shape;
        Pixel color;
    };

    void AddSprites(ParticleSystem& system, const View& view, const Lighting& lighting);
    void Submit(GLenum mode, Texture* texture);

    Program program;
    Texture shapes;
    StreamBuffer buffer;
    std::vector<Sprite> sprites;
    std::vector<Vertex> vertices;
};

}  // namespace anvil
