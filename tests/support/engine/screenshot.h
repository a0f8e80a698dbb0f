#pragma once

#include <string>

#include "engine/math/vector.h"
#include "engine/render/bitmap.h"

namespace anvil {

class Camera;

/// Draws the frame off-screen. When the environment variable ANVIL_SHOTS names a folder, the picture is also kept
/// there as `name`.png, for a person to look at.
Bitmap Screenshot(const std::string& name);
/// Keeps any picture in the same way.
void KeepPicture(const Bitmap& picture, const std::string& name);

/// A main camera at `eye` that looks at `target`.
Camera& AddCamera(Vector3 eye, Vector3 target, float fieldOfView = 50);
/// An afternoon sun behind the left shoulder of a camera that looks along +z, and a lawn at height 0 to show its
/// shadows, which has no collider.
void AddSunAndLawn();

/// The share of the pixels that plainly differ between two pictures of one size.
float Difference(const Bitmap& a, const Bitmap& b);

}  // namespace anvil
