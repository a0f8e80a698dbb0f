#pragma once

#include <array>

#include "engine/animation/humanoid.h"
#include "engine/math/quaternion.h"

/// The soldier's proportions, which his mesh, his poses and his ragdoll share. At rest he stands at the origin, 1.83 m
/// tall with his helmet, faces +z and lets his arms hang.
namespace anvil::soldier {

struct Bone {
    HumanBone parent;  ///< The hips name themselves.
    Vector3 rest;      ///< The joint, in the body's space.
};

inline constexpr std::array<Bone, HUMAN_BONE_COUNT> BONES = {{
    {HumanBone::Hips, {0, 0.98f, 0}},
    {HumanBone::Hips, {0, 1.08f, 0}},
    {HumanBone::Spine, {0, 1.25f, 0}},
    {HumanBone::Chest, {0, 1.54f, 0}},
    {HumanBone::Chest, {-0.225f, 1.45f, 0}},
    {HumanBone::LeftUpperArm, {-0.225f, 1.16f, 0}},
    {HumanBone::LeftLowerArm, {-0.225f, 0.9f, 0}},
    {HumanBone::Chest, {0.225f, 1.45f, 0}},
    {HumanBone::RightUpperArm, {0.225f, 1.16f, 0}},
    {HumanBone::RightLowerArm, {0.225f, 0.9f, 0}},
    {HumanBone::Hips, {-0.1f, 0.93f, 0}},
    {HumanBone::LeftUpperLeg, {-0.1f, 0.51f, 0}},
    {HumanBone::LeftLowerLeg, {-0.1f, 0.09f, 0}},
    {HumanBone::Hips, {0.1f, 0.93f, 0}},
    {HumanBone::RightUpperLeg, {0.1f, 0.51f, 0}},
    {HumanBone::RightLowerLeg, {0.1f, 0.09f, 0}},
}};

constexpr Vector3 RestOf(HumanBone bone) {
    return BONES[IndexOf(bone)].rest;
}
constexpr HumanBone ParentOf(HumanBone bone) {
    return BONES[IndexOf(bone)].parent;
}
/// From the parent's joint; for the hips, from the origin.
constexpr Vector3 OffsetOf(HumanBone bone) {
    return bone == HumanBone::Hips ? RestOf(bone) : RestOf(bone) - RestOf(ParentOf(bone));
}
/// The next bone along an arm or a leg.
constexpr HumanBone Below(HumanBone bone) {
    return static_cast<HumanBone>(IndexOf(bone) + 1);
}

/// A side is also the sign of its x.
inline constexpr float LEFT = -1;
inline constexpr float RIGHT = 1;
constexpr HumanBone ArmOf(float side) {
    return side < 0 ? HumanBone::LeftUpperArm : HumanBone::RightUpperArm;
}
constexpr HumanBone LegOf(float side) {
    return side < 0 ? HumanBone::LeftUpperLeg : HumanBone::RightUpperLeg;
}

/// The middle of the fist, in a hand's space.
inline constexpr Vector3 FIST{0, -0.055f, 0};
/// Turns a hanging hand so that the forearm's line runs along a weapon's barrel.
inline constexpr Vector3 GRIP_ANGLES{-90, 0, 0};

}  // namespace anvil::soldier
