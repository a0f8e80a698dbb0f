#pragma once

#include <array>
#include <string_view>

namespace anvil {

/// The bones of a humanoid skeleton, each after its parent. A skeleton is a tree of objects with these names, built
/// with every bone's axes along the body's own: y up, z to the front.
enum class HumanBone {
    Hips,
    Spine,
    Chest,
    Head,
    LeftUpperArm,
    LeftLowerArm,
    LeftHand,
    RightUpperArm,
    RightLowerArm,
    RightHand,
    LeftUpperLeg,
    LeftLowerLeg,
    LeftFoot,
    RightUpperLeg,
    RightLowerLeg,
    RightFoot,
};

inline constexpr int HUMAN_BONE_COUNT = 16;

inline constexpr std::array<std::string_view, HUMAN_BONE_COUNT> HUMAN_BONE_NAMES = {
    "Hips",     "Spine",         "Chest",         "Head",      "LeftUpperArm", "LeftLowerArm",
    "LeftHand", "RightUpperArm", "RightLowerArm", "RightHand", "LeftUpperLeg", "LeftLowerLeg",
    "LeftFoot", "RightUpperLeg", "RightLowerLeg", "RightFoot"};

constexpr int IndexOf(HumanBone bone) {
    return static_cast<int>(bone);
}
constexpr std::string_view NameOf(HumanBone bone) {
    return HUMAN_BONE_NAMES[IndexOf(bone)];
}

}  // namespace anvil
