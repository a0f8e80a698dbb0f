#pragma once

#include <optional>

#include "content/kit/mesh_builder.h"
#include "engine/math/quaternion.h"

namespace anvil {

/// Where a hand closes round a bar. The bar runs along the pose's y axis, with the thumb at its upper end, and the
/// knuckles point along z.
struct HandPose {
    Vector3 position;
    Quaternion rotation;

    HandPose Moved(Vector3 offset) const { return {position + offset, rotation}; }
};

/// The shape of one weapon and the places that its hands and animations need. The origin is the middle of the right
/// hand's grip, z runs along the barrel and y is up. First- and third-person model and picture are all made from it.
struct WeaponModel {
    MeshBuilder body;
    /// What a reload replaces: a magazine, a clip, a shell, a rocket, or the whole of a thing that is thrown.
    MeshBuilder magazine;
    /// What moves at each shot: a bolt, a slide or a pump.
    MeshBuilder action;

    Vector3 muzzle;
    Vector3 ejector{0.02f, 0.085f, 0.1f};
    /// On the line through the sights, which is parallel to z. Aiming puts the camera here.
    Vector3 eye;

    /// The pose in front of the camera while it is not aimed.
    Vector3 hip{0.16f, -0.205f, 0.35f};
    Vector3 hipAngles{0, -2, 0};

    HandPose rightHand{{}, Quaternion::Euler(14, -8, 0)};
    std::optional<HandPose> leftHand;
    /// The left hand on the magazine, and the way it pulls it out.
    HandPose magazineHand{{0, -0.03f, 0.13f}, Quaternion::Euler(-10, 30, 0)};
    Vector3 magazineOut{0, -0.1f, 0.01f};
    Vector3 actionHandle{-0.03f, 0.09f, 0.15f};
    float actionTravel = 0.07f;
};

}  // namespace anvil
