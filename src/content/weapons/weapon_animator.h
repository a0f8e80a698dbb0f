#pragma once

#include "content/weapons/weapon_spec.h"
#include "engine/animation/animator_controller.h"

namespace anvil {

/// Where the node that shots leave from rests, relative to the camera; the animator moves it onto the line of sight
/// for aiming. It is not the barrel's tip, which may be behind a wall.
struct MuzzleRest {
    Vector3 position;
    Quaternion rotation;

    static MuzzleRest For(HandMove move);
};

/// Three layers: what the hands are doing; how an empty weapon looks; and the stance, at the hip, aimed or sprinting.
AnimatorControllerPtr MakeWeaponAnimator(const WeaponSpec& spec, const WeaponModel& model);

}  // namespace anvil
