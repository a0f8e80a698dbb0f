/*
 * Holds the one current configuration record and answers from it how many ads unlock a weapon. A
 * downloaded document becomes a separate record through FromJson, and Install then completes its
 * weapon list, parses the list into a lookup table and replaces the current record. The ad queries
 * read only that table, so a record that was never installed answers with the table's defaults.
 */
#include "net/web/config_dyncmic_client.h"

#include <utility>

#include "engine/platform/operator_settings.h"
#include "net/web/json_record.h"

namespace anvil {
namespace {

/// Appended last, so that no document can lock this rifle.
constexpr const char* ALWAYS_FREE_WEAPON = "RK-44:0";

ConfigDyncmicClient& CurrentRecord() {
    // Built on first use, so the operator settings are read then and not during static
    // initialisation.
    static ConfigDyncmicClient current;
    return current;
}

}  // namespace

ConfigDyncmicClient::ConfigDyncmicClient() : url(OperatorSettings::Current().updateUrl) {}

const ConfigDyncmicClient& ConfigDyncmicClient::ins() {
    return CurrentRecord();
}

void ConfigDyncmicClient::Install(ConfigDyncmicClient config) {
    config.weapon1_ad_list1.emplace_back(ALWAYS_FREE_WEAPON);
    // Has to follow the append, because the table is filled here and a later entry overrides an
    // earlier one.
    config.Parse();
    CurrentRecord() = std::move(config);
}

void ConfigDyncmicClient::ResetStatics() {
    CurrentRecord() = {};
}

ConfigDyncmicClient ConfigDyncmicClient::FromJson(const std::string& json) {
    const JsonRecord document(json);
    // Filled apart from the current record: if a key of the wrong type makes a Read throw, the
    // configuration in use is untouched.
    ConfigDyncmicClient config;
    // Empty unless the document lists some, so that one that lists none is not installed.
    config.weapon1_ad_list1.clear();
    document.Read("weapon1_ad_list1", config.weapon1_ad_list1);
    // A null clears a list, whereas for a number, text or flag it counts as a missing key and
    // leaves the default.
    document.Read("unlock_ad_infantrys_list", config.unlock_ad_infantrys_list);
    // Integers may be written with a fraction of zero: 5.0 reads as 5, while 5.5 throws.
    document.Read("victoryPoints", config.victoryPoints);
    document.Read("NetworkMode", config.NetworkMode);
    document.Read("NetworkModeUnlockMatchCount", config.NetworkModeUnlockMatchCount);
    document.Read("version", config.version);
    document.Read("version_msg", config.version_msg);
    document.Read("show_close", config.show_close);
    document.Read("str_loadout", config.str_loadout);
    // Without this key the address stays the operator's, set by the constructor.
    document.Read("url", config.url);
    document.Read("newGameImageURL", config.newGameImageURL);
    document.Read("newGameClickURL", config.newGameClickURL);
    document.Read("EnableADBanner", config.EnableADBanner);
    document.Read("EnableADFullScreen", config.EnableADFullScreen);
    document.Read("EnableADReward", config.EnableADReward);
    document.Read("EnableAdAutoFire", config.EnableAdAutoFire);
    document.Read("EnableGameLoginAD", config.EnableGameLoginAD);
    document.Read("EnableADSettingBtn", config.EnableADSettingBtn);
    document.Read("EnableADSceneLoading", config.EnableADSceneLoading);
    document.Read("EnableADBattleStart", config.EnableADBattleStart);
    document.Read("EnableADMainSingle", config.EnableADMainSingle);
    document.Read("EnableADMainReturn", config.EnableADMainReturn);
    document.Read("EnableADMain", config.EnableADMain);
    document.Read("EnableADBattleSelect1", config.EnableADBattleSelect1);
    document.Read("EnableADBattleSelect2", config.EnableADBattleSelect2);
    document.Read("EnableADBattleSelect3", config.EnableADBattleSelect3);
    document.Read("EnableADBattleSelect4", config.EnableADBattleSelect4);
    document.Read("EnableADBattleSelect5", config.EnableADBattleSelect5);
    document.Read("EnableADBattleSelectUIOK", config.EnableADBattleSelectUIOK);
    document.Read("EnableADBattleSelectUIBack", config.EnableADBattleSelectUIBack);
    document.Read("EnableADBattleUIRun", config.EnableADBattleUIRun);
    document.Read("EnableADBattleUISetting", config.EnableADBattleUISetting);
    document.Read("EnableADBattleUIAim", config.EnableADBattleUIAim);
    document.Read("EnableADBattleUIJump", config.EnableADBattleUIJump);
    document.Read("EnableADBattleDie", config.EnableADBattleDie);
    document.Read("OrderADBanner", config.OrderADBanner);
    document.Read("OrderADFullScreen", config.OrderADFullScreen);
    document.Read("OrderADReward", config.OrderADReward);
    return config;
}

void ConfigDyncmicClient::Parse() {
    for (const std::string& entry : weapon1_ad_list1) {
        const auto parts = SplitAt(entry, ':');
        // "ak:2" gives 2. "ak", "ak:1:2", "ak:x" and "ak:-1" all end up negative and are skipped
        // without an error, so one bad entry does not cost the rest of the list.
        const int views = parts.size() == 2 ? ParseInt32(parts[1]).value_or(-1) : -1;
        // Overwrites the default entry for "ak" if the document lists that weapon; otherwise its 0
        // stays.
        if (views >= 0) weaponlist[std::string(parts[0])] = views;
    }
}

bool ConfigDyncmicClient::WillWatchAD(const std::string& weaponName) const {
    const auto listed = weaponlist.find(weaponName);
    // The table holds no negative counts, so anything other than 0 means at least one ad.
    return listed == weaponlist.end() || listed->second != 0;
}

int ConfigDyncmicClient::GetLimitTimes(const std::string& weaponName) const {
    // No weapon name needs no ads; without this line an empty name would normally count as
    // unlisted and get 999.
    if (weaponName.empty()) return 0;
    const auto listed = weaponlist.find(weaponName);
    return listed == weaponlist.end() ? UNLISTED_LIMIT : listed->second;
}

}  // namespace anvil
