#pragma once

#include "engine/scene/scene_object.h"

namespace anvil {

class Actor;

/// What a soldier's template needs to wire its controller.
struct SoldierParts {
    Actor& actor;
    /// In the right hand: its origin is the grip, z runs along the barrel and y points up.
    SceneObject& weaponMount;
    /// Between the eyes, facing the way the head does.
    SceneObject& eye;
};

/// Makes `root` a soldier whose feet are at its origin: the `Actor` with its rigid body, the animated body with its
/// hitboxes, and the ragdoll. Only for a template that is being built. The caller adds the controller and sets
/// `actor.controller`, the controller's `actor`, and `actor.autoMoveActor`.
SoldierParts BuildSoldier(SceneObject& root);

/// Only his bones and looks, for a soldier who takes no part in a battle. Answers the weapon mount.
SceneObject& BuildSoldierFigure(SceneObject& root);

}  // namespace anvil
