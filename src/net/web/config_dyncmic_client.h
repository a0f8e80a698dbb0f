#pragma once

#include <map>
#include <string>
#include <vector>

namespace anvil {

/// The client configuration that the web server can change without a release. The fields are named
/// as the keys of its JSON document; a key that is missing leaves the default, but for the list of
/// ad limits (`FromJson`). Game thread only.
class ConfigDyncmicClient {
public:
    /// The views of a weapon that the document does not list.
    static constexpr int UNLISTED_LIMIT = 999;

    ConfigDyncmicClient();

    /// The current record: the defaults until one is installed.
    static const ConfigDyncmicClient& ins();
    /// Fills the record's table of ad limits and makes it the current one.
    static void Install(ConfigDyncmicClient config);
    /// The defaults are current again, as before the first download.
    static void ResetStatics();
    /// Throws std::runtime_error unless `json` is an object whose known keys have the right types.
    /// Its `weapon1_ad_list1` is what the document lists, none when it has no such key: a record
    /// whose list is empty is not to be installed.
    static ConfigDyncmicClient FromJson(const std::string& json);

    /// False only for a weapon that is listed with 0 views.
    bool WillWatchAD(const std::string& weaponName) const;
    /// The number of rewarded ads that unlock the weapon.
    int GetLimitTimes(const std::string& weaponName) const;

    /// Entries of the form "weapon:views".
    std::vector<std::string> weapon1_ad_list1 = {"ak:0"};
    /// One "name:flag" for each infantry class; the flag 1 locks it behind a rewarded ad.
    std::vector<std::string> unlock_ad_infantrys_list;
    /// The lead that wins a network battle.
    int victoryPoints = 0;
    bool NetworkMode = true;
    int NetworkModeUnlockMatchCount = 3;

    /// The newest build number, and what the forced-update overlay shows to older builds.
    int version = 0;
    std::string version_msg;
    bool show_close = false;
    std::string url;

    std::string str_loadout;
    std::string newGameImageURL;
    std::string newGameClickURL;

    bool EnableADBanner = true;
    bool EnableADFullScreen = true;
    bool EnableADReward = true;
    bool EnableAdAutoFire = true;
    bool EnableGameLoginAD = true;

    // The ad shown at each of these moments: 1 banner, 2 full-screen, 3 rewarded, else none.
    int EnableADSettingBtn = 0;
    int EnableADSceneLoading = 0;
    int EnableADBattleStart = 0;
    int EnableADMainSingle = 0;
    int EnableADMainReturn = 0;
    int EnableADMain = 0;
    int EnableADBattleSelect1 = 0;
    int EnableADBattleSelect2 = 0;
    int EnableADBattleSelect3 = 0;
    int EnableADBattleSelect4 = 0;
    int EnableADBattleSelect5 = 0;
    int EnableADBattleSelectUIOK = 0;
    int EnableADBattleSelectUIBack = 0;
    int EnableADBattleUIRun = 0;
    int EnableADBattleUISetting = 0;
    int EnableADBattleUIAim = 0;
    int EnableADBattleUIJump = 0;
    int EnableADBattleDie = 0;

    // The ad networks to try for each kind of ad, in order.
    std::vector<std::string> OrderADBanner;
    std::vector<std::string> OrderADFullScreen;
    std::vector<std::string> OrderADReward;

private:
    void Parse();

    std::map<std::string, int> weaponlist = {{"ak", 0}};
};

/// The base of authored configuration assets.
struct ConfigBase {};

struct ConfigGamingSettings : ConfigBase {};

}  // namespace anvil
