#pragma once

#include "content/weapons/models/weapon_model.h"
#include "engine/scene/scene_object.h"

namespace anvil {

inline constexpr const char* RIGHT_HAND_NODE = "Right Hand";
inline constexpr const char* LEFT_HAND_NODE = "Left Hand";

/// Gives a first-person weapon its child "Arms", and `gun` the hands that hold it. Animations move only the hands; the
/// forearms follow by themselves. The cuffs take the team's colour.
void AddArms(SceneObject& weapon, SceneObject& gun, HandPose rightHand, std::optional<HandPose> leftHand);

}  // namespace anvil
