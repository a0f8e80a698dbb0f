/*
 * Carries out the panel's operations: hiding itself at creation, speeding up time, toggling its
 * content and wiping the stored settings.
 */
#include "devtools/super_key.h"

#include "engine/platform/stored_settings.h"
#include "engine/scene/time.h"
#include "engine/widgets/text.h"

namespace anvil {

void SuperKey::OnCreate() {
    // The static queries read their flags through `ins`, so it is set even though the panel hides
    // at once.
    ins = this;
    Object().SetActive(false);
}

void SuperKey::SetFastTimeScale(bool on) {
    isfasttimes = on;
    Time::SetScale(on ? FAST_TIME_SCALE : 1);
}

void SuperKey::OnClickSwitchOpen() {
    const bool shown = !obj->IsActiveSelf();
    obj->SetActive(shown);
    // The caption names what the next click will do, not the present state.
    if (auto* caption = btn->GetInChildren<Text>()) caption->text = shown ? "关闭金手指" : "打开金手指";
}

void SuperKey::OnClickDelete() {
    StoredSettings::DeleteAll();
    StoredSettings::Save();
}

}  // namespace anvil
