#pragma once

#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/scene/component.h"
#include "foundation/action.h"

namespace anvil {

class AudioSource;
class Canvas;
class Image;
class RawImage;
class SoundBank;
class Text;
class Weapon;

/// The battle HUD: health, ammunition, the weapon in hand, hit feedback, resupply signs and the vehicle's health bar.
/// It only displays what it is told. One lives in each battle, visible while the local player is alive.
class IngameUi : public Component {
public:
    static inline Ref<IngameUi> instance;

    void Show();
    void Hide();

    void SetHealth(float value);
    /// -1 stands for no figure; a `spare` of -2 for an endless supply.
    void SetAmmoText(int current, int spare);
    void SetWeapon(Weapon* inHand);

    /// `angle` is in degrees, anticlockwise from straight ahead.
    void ShowDamageIndicator(float angle, bool onlyBalanceDamage);
    void ShowVignette(float intensity, float duration);
    void ShowHitmarker();
    /// The notice of a hit dealt by the player. The HUD gives no sign of it.
    static void Hit() {}

    void Heal();
    void Resupply();

    /// Amounts run from 0 to 1.
    void ShowVehicleBar(float amount, bool stopFlash);
    void HideVehicleBar(bool stopFlash);
    void SetVehicleBarAmount(float amount);
    /// Shows the bar for a moment.
    void FlashVehicleBar(float amount);

    void OnCreate() override;
    void OnFrame() override;
    void OnAfterFrame() override;

    Ref<Text> currentAmmo;
    Ref<Text> spareAmmo;
    Ref<Text> health;
    Ref<Image> weapon;
    Ref<RawImage> hitmarker;
    Ref<RawImage> damageIndicator;
    Ref<RawImage> damageVignette;
    Curve vignetteIntensityCurve;
    Ref<RawImage> resupplyHealthIndicator;
    Ref<RawImage> resupplyAmmoIndicator;
    Ref<SoundBank> healSounds;
    Ref<SoundBank> resupplySounds;
    Ref<RawImage> vehicleHealthBackground;
    Ref<RawImage> vehicleHealth;

private:
    void SetVehicleBarShown(bool shown, bool stopFlash);
    Routine VehicleBarFlash(float amount);
    Color VignetteColor();

    Ref<Canvas> canvas;
    Ref<AudioSource> hitmarkerSound;
    Action hitmarkerAction{0.15f};
    Action damageIndicatorAction{1.5f};
    Action resupplyHealthAction{1.5f};
    Action resupplyAmmoAction{1.5f};
    Action vignetteAction{1};
    Color damageIndicatorColor = Color::RED;
    float vignetteIntensity = 0;
    RoutineId vehicleBarFlash = RoutineId::None;
};

}  // namespace anvil
