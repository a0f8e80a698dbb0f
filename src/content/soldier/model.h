#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"

/// What the soldier looks like. Everything here is built once and shared.
namespace anvil::soldier {

/// Metres from which he is drawn without small parts and without a face.
inline constexpr float PLAIN_DISTANCE = 24;

/// On the front of the face, in the body's space.
inline constexpr Vector3 EYES_POSITION{0, 1.675f, 0.112f};
inline constexpr Vector3 MOUTH_POSITION{0, 1.605f, 0.112f};

/// In the rest pose, each vertex bound to a `HumanBone`. Helmet and uniform take the material's colour.
const MeshPtr& BodyMesh();

/// A picture on the face.
struct FacePart {
    MeshPtr mesh;
    MaterialPtr material;
};

const FacePart& EyesPart(bool open);
const FacePart& MouthPart();

}  // namespace anvil::soldier
