#pragma once

#include "engine/render/gl/device.h"
#include "engine/render/gl/lighting.h"

namespace anvil {

/// Fills what the solid things have left of the picture: the gradient with the sun or moon, then stars, then clouds.
class SkyPass {
public:
    SkyPass();
    void Draw(const View& view, const Lighting& lighting);

private:
    Program gradient;
    Program starlight;
    Program cloudlight;
    Mesh stars;
    Mesh clouds;
};

}  // namespace anvil
