/*
 * Keeps the picture's size in two plain variables, changed only through `SetSize`.
 */
#include "engine/platform/screen.h"

#include <algorithm>

namespace anvil::Screen {
namespace {

int currentWidth = REFERENCE_WIDTH;
int currentHeight = REFERENCE_HEIGHT;

}  // namespace

int Width() {
    return currentWidth;
}

int Height() {
    return currentHeight;
}

float Aspect() {
    return static_cast<float>(currentWidth) / static_cast<float>(currentHeight);
}

void SetSize(int width, int height) {
    // At least 1, so that `Aspect` cannot divide by zero: 800 by 0 becomes 800 by 1.
    currentWidth = std::max(width, 1);
    currentHeight = std::max(height, 1);
}

void ResetStatics() {
    SetSize(REFERENCE_WIDTH, REFERENCE_HEIGHT);
}

}  // namespace anvil::Screen
