#pragma once

#include "engine/render/gl/device.h"
#include "engine/render/gl/lighting.h"

namespace anvil {

class Water;

/// Draws the scene's water over the bed and the sky.
class WaterPass {
public:
    WaterPass();
    void Draw(Water& water, const View& view, const Lighting& lighting);

private:
    Program program;
    Mesh sheet;
    Texture ripples;
};

}  // namespace anvil
