/*
 * Draws the battle HUD from values that other code pushes in. Calls such as `Heal` or
 * `ShowVignette` mostly start a timer and store a colour or strength; the frame methods then turn
 * each timer's progress into visibility, position and opacity. The vehicle bar has two sources:
 * explicit calls, and the local player's own vehicle, read every frame while he is seated.
 * `OnCreate` must have run before the other methods, as it finds the canvas and the sound they
 * use.
 */
#include "ui/battle/ingame_ui.h"

#include <string>

#include "actors/actor.h"
#include "engine/audio/audio_source.h"
#include "engine/core.h"
#include "engine/input/input.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "player/environment/sound_bank.h"
#include "player/fps_actor_controller.h"
#include "ui/battle/weapon_bag_ui.h"
#include "vehicles/seat.h"
#include "vehicles/vehicle.h"
#include "weapons/weapon.h"

namespace anvil {
namespace {

constexpr float RESUPPLY_RISE = 30;
/// The bar's texture repeats this often across a full bar, so that its segments keep their size as it shrinks.
constexpr float VEHICLE_BAR_SEGMENTS = 6;
constexpr float VEHICLE_BAR_FLASH_SECONDS = 2;

/// Opaque until the last of `parts` equal parts of the timer, which it fades out in.
float FadeInLastPart(const Action& timer, float parts) {
    // With 3 parts, a ratio of 0.5 gives 1.5, clamped to 1, and a ratio of 0.9 gives 0.3. Fading
    // thus starts at two thirds of the timer.
    return Clamp01(parts * (1 - timer.Ratio()));
}

void AnimateResupplySign(RawImage& sign, const Action& timer) {
    sign.SetEnabled(!timer.TrueDone());
    // Rises from 0 to `RESUPPLY_RISE` over the timer, staying opaque for the first half.
    sign.Layout().SetAnchoredPosition({0, RESUPPLY_RISE * timer.Ratio()});
    sign.color = Color::WHITE.WithAlpha(FadeInLastPart(timer, 2));
}

}  // namespace

void IngameUi::OnCreate() {
    instance = this;
    canvas = Object().Require<Canvas>();
    hitmarkerSound = hitmarker->Object().Get<AudioSource>();
    damageVignette->color = Color::CLEAR;
    Hide();
}

void IngameUi::Show() {
    canvas->SetEnabled(true);
}

void IngameUi::Hide() {
    canvas->SetEnabled(false);
}

void IngameUi::SetHealth(float value) {
    // Rounds up, so that a soldier with 0.3 health left reads 1 and not 0.
    health->text = std::to_string(CeilToInt(value));
}

void IngameUi::SetAmmoText(int current, int spare) {
    currentAmmo->text = current == Weapon::BOTTOMLESS ? "" : std::to_string(current);
    // A negative `spare` other than the two named constants leaves the old text standing.
    if (spare >= 0) {
        spareAmmo->text = Format("/{}", spare);
    } else if (spare == Weapon::INFINITE_SPARE_AMMO) {
        spareAmmo->text = "/∞";
    } else if (spare == Weapon::NO_RESUPPLY) {
        spareAmmo->text.clear();
    }
}

// Null means empty hands: the picture is cleared and hidden, and the weapon bag is told as well.
void IngameUi::SetWeapon(Weapon* inHand) {
    weapon->sprite = inHand ? inHand->uiSprite : Sprite();
    // Without a sprite the image would be a plain plate.
    weapon->SetEnabled(static_cast<bool>(weapon->sprite));
    InGameWeaponBagUI::TrySetWeapon(inHand);
}

void IngameUi::ShowDamageIndicator(float angle, bool onlyBalanceDamage) {
    // A new hit restarts the timer, so the one indicator jumps to the latest direction and becomes
    // opaque again. The stored colour takes effect in `OnAfterFrame`, which adds the opacity.
    damageIndicatorAction.Start();
    damageIndicator->Object().SetLocalEulerAngles({0, 0, angle});
    damageIndicatorColor = onlyBalanceDamage ? Color::YELLOW : Color::RED;
}

void IngameUi::ShowVignette(float intensity, float duration) {
    vignetteIntensity = intensity;
    vignetteAction.StartLifetime(duration);
}

void IngameUi::ShowHitmarker() {
    // Hits that land while the marker's timer still runs are dropped: they neither prolong the
    // marker nor play the sound again.
    if (!hitmarkerAction.TrueDone()) return;
    hitmarkerAction.Start();
    hitmarkerSound->Play();
}

void IngameUi::Heal() {
    healSounds->PlayRandom();
    resupplyHealthAction.Start();
}

void IngameUi::Resupply() {
    resupplySounds->PlayRandom();
    resupplyAmmoAction.Start();
}

void IngameUi::ShowVehicleBar(float amount, bool stopFlash) {
    SetVehicleBarShown(true, stopFlash);
    SetVehicleBarAmount(amount);
}

void IngameUi::HideVehicleBar(bool stopFlash) {
    SetVehicleBarShown(false, stopFlash);
}

void IngameUi::SetVehicleBarShown(bool shown, bool stopFlash) {
    // The flash routine passes false here so as not to stop itself. A caller that passes true
    // keeps a pending flash from hiding the bar later.
    if (stopFlash) StopRoutine(vehicleBarFlash);
    vehicleHealthBackground->SetEnabled(shown);
    vehicleHealth->SetEnabled(shown);
}

void IngameUi::SetVehicleBarAmount(float amount) {
    // The right edge and the texture width shrink together: at 0.5 the bar is half as wide and
    // shows 3 of its 6 segments.
    vehicleHealth->Layout().SetAnchorMax({amount, 1});
    vehicleHealth->uv = {0, 0, amount * VEHICLE_BAR_SEGMENTS, 1};
}

void IngameUi::FlashVehicleBar(float amount) {
    // Otherwise the earlier flash would reach its hide first and cut this one short.
    StopRoutine(vehicleBarFlash);
    vehicleBarFlash = StartRoutine(VehicleBarFlash(amount));
}

Routine IngameUi::VehicleBarFlash(float amount) {
    ShowVehicleBar(amount, false);
    co_await WaitSeconds(VEHICLE_BAR_FLASH_SECONDS);
    HideVehicleBar(false);
}

void IngameUi::OnFrame() {
    AnimateResupplySign(*resupplyHealthIndicator, resupplyHealthAction);
    AnimateResupplySign(*resupplyAmmoIndicator, resupplyAmmoAction);
    if (Input::GetKeyDown(Key::End)) canvas->SetEnabled(!canvas->IsEnabled());

    const FpsActorController* player = FpsActorController::instance;
    // Updates the amount only; whether the bar is visible is left to the show and hide calls.
    if (player && player->actor->IsSeated()) SetVehicleBarAmount(player->actor->seat->vehicle->GetHealthRatio());
}

void IngameUi::OnAfterFrame() {
    hitmarker->SetEnabled(!hitmarkerAction.Done());
    damageVignette->color = VignetteColor();
    damageIndicator->color = damageIndicatorColor.WithAlpha(FadeInLastPart(damageIndicatorAction, 3));
}

Color IngameUi::VignetteColor() {
    if (vignetteAction.Done()) return Color::WHITE.WithAlpha(0);
    const float elapsed = vignetteAction.Ratio();
    // The first tenth of its life is flushed red.
    const float flush = Lerp(0.5f, 0, 10 * elapsed);
    // Green and blue drop by the flush: at 0.05 of the life it is 0.25, which leaves both at 0.75.
    // Opacity follows the curve, scaled by the intensity.
    return {1, 1 - flush, 1 - flush, Lerp(0, vignetteIntensity, vignetteIntensityCurve.Evaluate(elapsed))};
}

}  // namespace anvil
