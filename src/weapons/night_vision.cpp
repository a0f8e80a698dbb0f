/*
 * Switches the player's night-vision view on and off and covers the change with a black overlay.
 * `Toggle` flips the state and starts a half-second timer, which both blocks another toggle and
 * drives the fade in `OnAfterFrame`.
 */
#include "weapons/night_vision.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "player/environment/time_of_day.h"
#include "player/fps_actor_controller.h"

namespace anvil {
namespace {

// The level and the player may be gone already when the goggles go, at the end of a battle.
void RestoreSight() {
    if (TimeOfDay::instance) TimeOfDay::instance->ResetAtmosphere();
    if (FpsActorController::instance) FpsActorController::instance->DisableNoise();
}

void AmplifySight() {
    if (TimeOfDay::instance) TimeOfDay::instance->ApplyNightvision();
    if (FpsActorController::instance) FpsActorController::instance->EnableNoise();
}

}  // namespace

void NightVision::OnCreate() {
    ToggleableItem::OnCreate();
    canvas = Object().GetInChildren<Canvas>();
}

void NightVision::Equip(Actor* newUser) {
    ToggleableItem::Equip(newUser);
    canvas->SetEnabled(userIsPlayer);
}

void NightVision::Toggle() {
    if (!userIsPlayer || !toggleAction.TrueDone()) return;
    enabled = !enabled;
    if (enabled) {
        AmplifySight();
    } else {
        RestoreSight();
    }
    toggleAction.Start();
    audio->PlayOneShot(enabled ? enableClip : disableClip);
}

void NightVision::OnAfterFrame() {
    if (!userIsPlayer) return;
    canvas->Object().Parent()->SetPose(Vector3::ZERO, Quaternion::IDENTITY);
    blackOverlay->SetEnabled(!toggleAction.TrueDone());
    // Full black for the first half of the timer, then a fade: at a ratio of 0.75 the alpha is
    // 0.5.
    blackOverlay->color = Color::BLACK.WithAlpha(Clamp01((1 - toggleAction.Ratio()) * 2));
}

void NightVision::OnDisable() {
    // Goggles that are off, or worn by a bot, have nothing to undo.
    if (enabled && userIsPlayer) RestoreSight();
}

}  // namespace anvil
