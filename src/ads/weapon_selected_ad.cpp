/*
 * Decides in every frame whether the weapon still needs rewarded views, and shows or hides the
 * parts of the badge to match. The object's name is the key to both the stored view count and the
 * configured limit.
 */
#include "ads/weapon_selected_ad.h"

#include "engine/core.h"
#include "engine/platform/stored_settings.h"
#include "engine/widgets/text.h"
#include "net/web/config_dyncmic_client.h"
#include "ui/run_forever.h"

namespace anvil {

void WeaponSelectedAD::Sync() {
    const std::string& weapon = Object().name;
    adtxt->text =
        Format("{}/{}", StoredSettings::GetInt("wp_ad_" + weapon), ConfigDyncmicClient::ins().GetLimitTimes(weapon));
}

void WeaponSelectedAD::SetVisible(bool visible) {
    for (const Ref<SceneObject>& part : _objs) part->SetActive(visible);
}

bool WeaponSelectedAD::GetVisible() const {
    // SetVisible switches the parts together, so the first one speaks for all.
    return !_objs.empty() && _objs.front()->IsActiveSelf();
}

void WeaponSelectedAD::OnFrame() {
    if (!IsInit) return;
    const ConfigDyncmicClient& config = ConfigDyncmicClient::ins();
    const std::string& weapon = Object().name;
    const bool needsViews = config.EnableADReward && config.WillWatchAD(weapon) && !RunForever::HasTimesLimitUp(weapon);
    // With 2 views stored and a limit of 5 the text reads "2/5".
    if (needsViews) Sync();
    SetVisible(needsViews);
}

}  // namespace anvil
