/*
 * Turns touches on the battle controls into pressed flags that other code polls. Fire and jump
 * follow the finger, while aim, run, crouch and prone flip with each new touch. The static helpers
 * that work through `ins` do nothing while no such control exists.
 */
#include "player/touch/touch_buttons.h"

#include "ads/ad_mgr_helper.h"
#include "engine/core.h"
#include "engine/widgets/image.h"
#include "net/web/config_dyncmic_client.h"
#include "player/touch/look_area.h"
#include "player/touch/sole_instance.h"

namespace anvil {

void InputFire::OnCreate() {
    ins = this;
    m_pImage = Object().Get<Image>();
}

void InputFire::Press(bool pressed) {
    isPressed = pressed;
    lastOpt = this;
    IsPressed = pressed;
}

void InputFire::OnDrag(const PointerEvent& event) {
    Press(true);
    if (m_pInputAimerAixs) m_pInputAimerAixs->OnDrag(event);
}

void InputFire::OnPointerUp(const PointerEvent& event) {
    isPressed = false;
    // Touch A, then B: lifting A leaves the shared flag set, because B was touched last, and
    // lifting B then clears it.
    if (lastOpt == this) IsPressed = false;
    if (m_pInputAimerAixs) m_pInputAimerAixs->OnPointerUp(event);
}

void InputFireStare::OnCreate() {
    Scenes::loaded.Subscribe(this, [this](const SceneInfo&) { setting_ok = false; });
}

void InputFireStare::OnPointerDown(const PointerEvent& /*event*/) {
    // The flag takes the call's answer, so after a false one the next touch tries again. The
    // toggle below flips either way.
    if (!setting_ok) setting_ok = AdMgrHelper::ShowADGeneral(ConfigDyncmicClient::ins().EnableADBattleUIAim);
    isPressed = !isPressed;
}

void InputRun::OnCreate() {
    ins = this;
    Set(false);
}

void InputRun::ForceEndStare() {
    if (ins) ins->Set(false);
}

void InputRun::OnPointerDown(const PointerEvent& /*event*/) {
    if (!setting_ok) setting_ok = AdMgrHelper::ShowADGeneral(ConfigDyncmicClient::ins().EnableADBattleUIRun);
    Set(!isPressed);
}

void InputRun::Set(bool on) {
    isPressed = on;
    img_active->SetActive(on);
    img_no_active->SetActive(!on);
}

void InputJump::OnPointerDown(const PointerEvent& event) {
    if (!setting_ok) setting_ok = AdMgrHelper::ShowADGeneral(ConfigDyncmicClient::ins().EnableADBattleUIJump);
    HeldButton::OnPointerDown(event);
}

void StanceToggle::Set(bool on) {
    isPressed = on;
    if (active) active->SetActive(on);
}

void StanceToggle::OnPointerDown(const PointerEvent& /*event*/) {
    const bool on = !isPressed;
    if (on) {
        // Must come before `Set(on)`: one of these calls reaches this very toggle, which is still
        // off here. Run afterwards, it would switch the toggle straight back off.
        InputSquat::ForceEnd();
        InputCreep::ForceEnd();
    }
    Set(on);
}

void InputSquat::ForceEnd() {
    if (ins) ins->Set(false);
}

void InputCreep::OnCreate() {
    // A later duplicate destroys itself and the first one stays, whereas for the crouch toggle the
    // latest one created takes over `ins`.
    BecomeSoleInstance(*this);
}

void InputCreep::ForceEnd() {
    if (ins) ins->Set(false);
}

void InputCreep::ForceEndStare() {
    if (ins) ins->isPressed = false;
}

void InputSwitchWeapon::OnCreate() {
    BecomeSoleInstance(*this);
}

void InputSwitchWeapon::SetSwitchIndex(int index) {
    if (ins) ins->switchIndex = index;
}

}  // namespace anvil
