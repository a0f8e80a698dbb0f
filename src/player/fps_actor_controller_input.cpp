/*
 * Polls keys, mouse and touch controls once a frame and turns them into calls on the actor, the
 * movement controller and the first-person view parent. Beside that pass stand queries such as
 * Fire, Aiming and HelicopterInput, which answer from the current controls and from what the pass
 * left behind. AutoShot links the two: the automatic-fire and fire-on-release steps set it, and
 * Fire uses it up. Those two steps depend on their order, since the first may clear the flag just
 * before the second sets it.
 */
#include <utility>

#include "actors/actor.h"
#include "actors/hitbox.h"
#include "devtools/super_key.h"
#include "engine/core.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "net/room/battle_server.h"
#include "player/first_person_controller.h"
#include "player/fps_actor_controller.h"
#include "player/player_fp_parent.h"
#include "player/touch/input_canvas_root.h"
#include "player/touch/look_area.h"
#include "player/touch/player_operation.h"
#include "player/touch/touch_buttons.h"
#include "ui/battle/ingame_menu_ui.h"
#include "ui/battle/loadout_ui.h"
#include "ui/battle/minimap_ui.h"
#include "ui/battle/weapon_bag_ui.h"
#include "ui/options_ui.h"
#include "weapons/weapon.h"

namespace anvil {
namespace {

constexpr float FAST_MOVEMENT_FACTOR = 5;
constexpr float SUICIDE_DAMAGE = 200;
constexpr float AUTO_SHOT_RANGE = 200;
constexpr float AUTO_SHOT_RANGE_AIMING = 1000;
constexpr Vector2 HELICOPTER_LOOK_GAIN{20, 30};

}  // namespace

void FpsActorController::OnFrame() {
    if (Input::GetKeyDown(Key::F8)) RequestLeave();
    UpdateAutoShot();
    UpdateFireOnRelease();
    UpdateWalk();
    UpdateLook();
    if (Input::GetButtonDown("Loadout")) ToggleLoadout();
    if (Input::GetKeyDown(Key::K)) {
        // Online only the room kills, and it hears of a wound only from the one who dealt it: the player names
        // himself, or a life that a resupply gave back without weapons could never be given up.
        Actor* self = BattleServer::IsNetwork() ? actor.Get() : nullptr;
        actor->Damage(SUICIDE_DAMAGE, SUICIDE_DAMAGE, true, actor->CenterPosition(), Vector3::FORWARD, {}, self, 0);
    }
    if (inputEnabled) {
        UpdateWeaponChoice();
        UpdateSeatChoice();
        UpdateWheel();
    }
    UpdateSeatUse();
}

// While firing is blocked this returns before it touches AutoShot, so a pending shot is kept
// rather than spent. With automatic fire off it lasts only until the next UpdateAutoShot, which
// clears it.
bool FpsActorController::Fire() {
    if (IngameMenuUi::IsOpen() || IsSprinting() || !sprintCannotFireAction.TrueDone() || LoadoutUi::IsOpen()) {
        return false;
    }
    return std::exchange(AutoShot, false) || PlayerOperation::IsFirePressed();
}

Vector3 FpsActorController::SwimInput() {
    const SceneObject& view = tpCamera->Object();
    return view.Forward() * PlayerOperation::StickY() + view.Right() * PlayerOperation::StickX();
}

Vector2 FpsActorController::CarInput() {
    return {PlayerOperation::StickX(), PlayerOperation::StickY()};
}

Vector4 FpsActorController::HelicopterInput() {
    // The same look movement serves either the view or the flight controls: while aiming it counts
    // as zero here. Otherwise a look of (0.1, -0.2) gives (2, -6) in the last two components.
    const Vector2 look = Aiming() ? Vector2::ZERO : Scale(inputTmpForHelicopter, HELICOPTER_LOOK_GAIN);
    return {PlayerOperation::StickX(), PlayerOperation::StickY(), look.x, look.y};
}

float FpsActorController::Lean() {
    return IsSprinting() ? 0 : Input::GetAxis("Lean");
}

bool FpsActorController::Crouch() {
    return PlayerOperation::IsSquatPressed();
}

bool FpsActorController::Aiming() {
    return !LoadoutUi::IsOpen() && PlayerOperation::IsFireStarePressed();
}

bool FpsActorController::Reload() {
    return !LoadoutUi::IsOpen() && PlayerOperation::IsReloadPressed();
}

bool FpsActorController::IsSprinting() {
    return PlayerOperation::IsRunPressed() && !Crouch() && !Aiming() && !IsReloading() && !actor->IsSeated();
}

void FpsActorController::UpdateAutoShot() {
    if (!InputCancasRoot::ins || !InputCancasRoot::ins->IsAutoShot) {
        AutoShot = false;
        return;
    }
    autoShotTime += Time::Delta();
    const Weapon* weapon = actor->activeWeapon;
    if (!weapon || !weapon->configuration.autoFireSuport) return;
    if (autoShotTime <= weapon->configuration.autoFireInterval) return;
    // The wait restarts whether or not the cast below finds an enemy, so there is at most one cast
    // per interval. With an interval of 0.25 s and frames of 0.1 s, the sums 0.1 and 0.2 return
    // early and 0.3 casts; the extra 0.05 is dropped.
    autoShotTime = 0;

    const float range = PlayerOperation::IsFireStarePressed() ? AUTO_SHOT_RANGE_AIMING : AUTO_SHOT_RANGE;
    const auto hit = Hitbox::CastPast(actor, {weapon->MuzzlePosition(), FacingDirection()}, range, autoShotMask);
    const Actor* target = hit ? hit->collider->Object().Root().Get<Actor>() : nullptr;
    if (target && target->team != actor->team) AutoShot = true;
}

void FpsActorController::UpdateFireOnRelease() {
    const Weapon* weapon = actor->activeWeapon;
    const bool applies = InputCancasRoot::ins && !InputCancasRoot::ins->IsAutoShot && weapon && !IsReloading() &&
                         weapon->configuration.ConfigFireOnTouchUp && PlayerOperation::IsFireStarePressed();
    // stareSwitch still holds the previous frame's touch here, so this catches the one frame on
    // which the finger has lifted without the touch being cancelled. Updating stareSwitch first
    // would hide the release.
    if (applies && stareSwitch && !InputAimerAixs::IsTouch && !InputAimerAixs::TouchCancelled) AutoShot = true;
    stareSwitch = applies && InputAimerAixs::IsTouch;
}

void FpsActorController::UpdateWalk() {
    const Vector2 look = InputAimerAixs::GetAixsDelta();
    inputTmpForHelicopter = look;
    const bool fast = !actor->aiControlled && actor->HasControl && SuperKey::IsFastMovement();
    controller->SetPlayerInput(PlayerOperation::StickX(), PlayerOperation::StickY(), look.x, look.y,
                               PlayerOperation::IsJumpPressed(), fast ? FAST_MOVEMENT_FACTOR : 1);
    // Cleared only after the controller has been given it, so one press is not passed on again
    // next frame.
    PlayerOperation::SetIsJumpPressed(false);

    controller->sprinting = IsSprinting();
    // Called on every sprinting frame, and Fire refuses until this action is done, so the pause
    // before firing counts from the end of the sprint.
    if (controller->sprinting) sprintCannotFireAction.Start();
    fpParent->lean = Lean();
}

void FpsActorController::UpdateLook() {
    const bool aiming = actor->IsAiming();
    const bool fineAim =
        aiming && actor->HasUnholsteredWeapon() && actor->activeWeapon->configuration.aimFov < FINE_AIM_FOV;
    const OptionsUi::Options& options = OptionsUi::GetOptions();
    controller->SetMouseSensitivityMultiplier(options.mouseSensitivity * (fineAim ? options.sniperMultiplier : 1),
                                              false);

    if (aiming) {
        fpParent->Aim();
    } else {
        fpParent->StopAim();
    }

    // StartSeated sets this for a pilot's seat, where the view follows the look input only while
    // he aims. Once he stops aiming, the view swings back to straight ahead, by an angle capped in
    // proportion to the frame time.
    if (!mouseViewLocked) return;
    controller->SetMouseEnabled(aiming);
    if (!aiming) {
        fpCameraParent->SetLocalRotation(
            RotateTowards(fpCameraParent->LocalRotation(), Quaternion::IDENTITY, CAMERA_RETURN_SPEED * Time::Delta()));
    }
}

void FpsActorController::ToggleLoadout() {
    if (!LoadoutUi::IsOpen()) {
        OpenLoadout();
        return;
    }
    CloseLoadout();
    // As the deploy button does; the deploy screen's layout would leave the map stuck half off the HUD.
    if (MinimapUi::instance) MinimapUi::instance->ForceMiniMap();
}

void FpsActorController::UpdateWeaponChoice() {
    for (int slot = 0; slot < Actor::WEAPON_SLOTS; ++slot) {
        if (Input::GetKeyDown(KeyAfter(Key::Digit1, slot))) actor->SwitchWeapon(slot);
    }

    if (InGameWeaponBagUI* bag = InGameWeaponBagUI::ins) {
        // Taking the request and leaving NO_SLOT in its place makes one tap switch once; a
        // leftover value would switch again every frame.
        const int fixedSlot = std::exchange(bag->InputFixedSlot, InGameWeaponBagUI::NO_SLOT);
        if (fixedSlot == InGameWeaponBagUI::FIXED_SLOT_LARGE) actor->SwitchWeaponInternalLarge();
        if (fixedSlot == 0 || fixedSlot == 1) actor->SwitchWeapon(fixedSlot);

        const int slot = std::exchange(bag->InputSlot, InGameWeaponBagUI::NO_SLOT);
        if (slot >= 0) actor->SwitchWeapon(slot);
    }

    // The index is one-based, with 0 for no request: a 3 is reset to 0 and selects slot 2.
    if (const int index = InputSwitchWeapon::SwitchIndex(); index > 0) {
        InputSwitchWeapon::SetSwitchIndex(0);
        actor->SwitchWeapon(index - 1);
    }
}

void FpsActorController::UpdateWheel() {
    // On the deploy screen the wheel scrolls the weapon lists.
    if (LoadoutUi::IsOpen()) return;
    if (Input::MouseWheel() < 0) actor->NextWeapon();
    if (Input::MouseWheel() > 0) actor->PreviousWeapon();
}

}  // namespace anvil
