/*
 * Answers each query from the control's current state, without keeping a copy. Fire and aim are
 * static flags that need no instance; the other controls are checked first, since they may not
 * have been created. Die resets the toggles through their own static calls.
 */
#include "player/touch/player_operation.h"

#include "ads/ad_mgr_helper.h"
#include "net/web/config_dyncmic_client.h"
#include "player/touch/move_stick.h"
#include "player/touch/sole_instance.h"
#include "player/touch/touch_buttons.h"

namespace anvil {

void PlayerOperation::OnCreate() {
    BecomeSoleInstance(*this);
}

bool PlayerOperation::IsFirePressed() {
    return InputFire::IsPressed;
}

bool PlayerOperation::IsJumpPressed() {
    return InputJump::ins && InputJump::ins->isPressed;
}

void PlayerOperation::SetIsJumpPressed(bool value) {
    // Without a jump button the value is dropped, and IsJumpPressed goes on returning false.
    if (InputJump::ins) InputJump::ins->isPressed = value;
}

bool PlayerOperation::IsReloadPressed() {
    return InputReload::ins && InputReload::ins->isPressed;
}

bool PlayerOperation::IsFireStarePressed() {
    return InputFireStare::isPressed;
}

bool PlayerOperation::IsRunPressed() {
    return InputRun::ins && InputRun::ins->isPressed;
}

bool PlayerOperation::IsCreepPressed() {
    return InputCreep::ins && InputCreep::ins->isPressed;
}

bool PlayerOperation::IsSquatPressed() {
    return InputSquat::ins && InputSquat::ins->isPressed;
}

float PlayerOperation::StickX() {
    return InputJoyStick::ins ? InputJoyStick::ins->mStickX : 0;
}

float PlayerOperation::StickY() {
    return InputJoyStick::ins ? InputJoyStick::ins->mStickY : 0;
}

void PlayerOperation::Die() {
    // With no instance registered, nothing is released and the ad call is not made either.
    if (!ins) return;
    InputCreep::ForceEnd();
    InputSquat::ForceEnd();
    InputRun::ForceEndStare();
    InputFireStare::ForceEndStare();
    AdMgrHelper::ShowADGeneral(ConfigDyncmicClient::ins().EnableADBattleDie);
}

}  // namespace anvil
