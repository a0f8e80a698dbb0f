/*
 * Swaps the weapon's model for its scope view when aiming starts. `SetAiming` starts the blackout,
 * `OnFrame` makes the swap halfway through it and `OnGui` covers the swap with black; lowering the
 * weapon undoes it at once. `showingScope` keeps the swap to once per aim.
 */
#include "weapons/scoped_weapon.h"

#include "engine/platform/screen.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/gui.h"

namespace anvil {
namespace {

constexpr int BLACKOUT_TEXTURE_SIZE = 8;
constexpr float SCOPE_APPEARS_AT = 0.5f;  // share of the blackout's time

}  // namespace

void ScopedWeapon::OnCreate() {
    Weapon::OnCreate();
    static const TexturePtr white =
        MakeTexture(Bitmap(BLACKOUT_TEXTURE_SIZE, BLACKOUT_TEXTURE_SIZE, Pixel{255, 255, 255, 255}));
    blackoutTexture = white;
}

void ScopedWeapon::FindRenderers(bool thirdperson) {
    Weapon::FindRenderers(thirdperson);
    // The scope's own renderers leave the list, so that what is done to the weapon's renderers
    // does not touch them.
    if (scope)
        std::erase_if(renderers, [this](const Renderer* renderer) { return renderer->Object().IsUnder(*scope); });
    SetAiming(false);
}

void ScopedWeapon::Unholster() {
    Weapon::Unholster();
    SetAiming(false);
}

void ScopedWeapon::SetAiming(bool value) {
    Weapon::SetAiming(value);
    if (!HasActiveAnimator() || !scope) return;
    showingScope = false;
    if (value) {
        blackoutAction.Start();
        return;
    }
    blackoutAction.Stop();
    scope->SetActive(false);
    Show();
}

void ScopedWeapon::OnFrame() {
    Weapon::OnFrame();
    if (blackoutAction.Done() || blackoutAction.Ratio() <= SCOPE_APPEARS_AT || showingScope) return;
    showingScope = true;
    scope->SetActive(true);
    Hide();
}

void ScopedWeapon::OnGui() {
    if (!showingScope || blackoutAction.TrueDone() || !HasActiveAnimator()) return;
    const Rect screen{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    // Opaque until three quarters of the time, then clearing: at a ratio of 0.9 the alpha is 0.4.
    Gui::DrawTexture(screen, blackoutTexture, Color::BLACK.WithAlpha(Clamp01(4 - 4 * blackoutAction.Ratio())));
}

}  // namespace anvil
