/*
 * Assembles a bot from the common soldier body, a path seeker with two path modifiers, and an AI
 * controller that is wired to the body's parts. RegisterBots hands BuildBot to the template system
 * under BOT_TEMPLATE, so the assembly runs when a bot is instantiated, not at registration.
 */
#include "content/bots/bot.h"

#include "actors/actor.h"
#include "ai/ai_actor_controller.h"
#include "content/soldier/soldier.h"
#include "engine/navigation/path_modifiers.h"
#include "engine/navigation/seeker.h"
#include "engine/scene/template.h"

namespace anvil {
namespace {

/// Slow to notice and to settle on a target, and happy to fire wide: a newcomer has time to shoot back.
constexpr AiParameters EASY = {
    .LEAD_SWAY_MAGNITUDE = 0.3f,
    .LEAD_NOISE_MAGNITUDE = 0.15f,
    .SWAY_MAGNITUDE = 0.6f,
    .ACQUIRE_TARGET_OFFSET_PER_METER = 0.16f,
    .ACQUIRE_TARGET_DEPTH_EXTRA_OFFSET_PER_METER = 0.6f,
    .ACQUIRE_TARGET_DURATION_BASE = 2.4f,
    .ACQUIRE_TARGET_DURATION_PER_METER = 0.025f,
    .AIM_BASE_SWAY = 0.006f,
    .AIM_MAX_SWAY = 0.08f,
    .VISIBILITY_MULTIPLIER = 0.8f,
    .AI_FIRE_RECTANGLE_BOUND = 2.2f,
    .TAKING_FIRE_REACTION_TIME = 0.5f,
};

/// Deadly within a few seconds to anybody who stands in the open.
constexpr AiParameters NORMAL = {
    .LEAD_SWAY_MAGNITUDE = 0.1f,
    .LEAD_NOISE_MAGNITUDE = 0.05f,
    .SWAY_MAGNITUDE = 0.35f,
    .ACQUIRE_TARGET_OFFSET_PER_METER = 0.08f,
    .ACQUIRE_TARGET_DEPTH_EXTRA_OFFSET_PER_METER = 0.3f,
    .ACQUIRE_TARGET_DURATION_BASE = 1.1f,
    .ACQUIRE_TARGET_DURATION_PER_METER = 0.015f,
    .AIM_BASE_SWAY = 0.003f,
    .AIM_MAX_SWAY = 0.04f,
    .VISIBILITY_MULTIPLIER = 1.5f,
    .AI_FIRE_RECTANGLE_BOUND = 1.1f,
    .TAKING_FIRE_REACTION_TIME = 0.2f,
};

void BuildBot(SceneObject& root) {
    // Comes first because the controller below takes its eye, weapon mount and actor from the
    // returned parts.
    const SoldierParts soldier = BuildSoldier(root);
    root.Add<Seeker>();
    // Both modifiers start switched off, so they are there to be enabled later without adding
    // components to a live bot.
    root.Add<RadiusModifier>().SetEnabled(false);
    root.Add<AlternativePathModifier>().SetEnabled(false);

    auto& brain = root.Add<AiActorController>();
    // The controller carries both difficulty tables; nothing here chooses between them.
    brain.PARAMETERS_EASY = EASY;
    brain.PARAMETERS_NORMAL = NORMAL;
    brain.eyeTransform = soldier.eye;
    brain.weaponParent = soldier.weaponMount;
    brain.actor = soldier.actor;
    // The link runs both ways: the controller knows its actor and the actor its controller.
    soldier.actor.controller = brain;
    soldier.actor.autoMoveActor = true;
}

}  // namespace

void RegisterBots() {
    Template::Register(BOT_TEMPLATE, BuildBot);
}

}  // namespace anvil
