#pragma once

/// The size of the picture in pixels. It is defined with or without a window, so that layout and hit-testing work the
/// same in a run that never draws. Screen positions count from the bottom left corner, y up.
namespace anvil::Screen {

/// The size that screens are laid out for, and the size until something sets another.
constexpr int REFERENCE_WIDTH = 1136;
constexpr int REFERENCE_HEIGHT = 640;

int Width();
int Height();

/// Width divided by height.
float Aspect();

/// Follows the window when there is one; a run without a window calls it itself. Sizes below 1 count as 1.
void SetSize(int width, int height);
/// Back to the reference size, as a new process has it.
void ResetStatics();

}  // namespace anvil::Screen
