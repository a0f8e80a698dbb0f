#pragma once

#include <set>
#include <string>

#include "engine/scene/component.h"

namespace anvil {

/// The application object, which the first menu visit creates and which lives from then on. It runs the downloads that
/// must outlast a scene, and keeps what they have found out.
class RunForever : public Component {
public:
    static inline Ref<RunForever> ins;
    /// The client configuration has announced a newer version. Never cleared.
    static inline bool VersionOut = false;
    /// A configuration download or a connectivity probe has failed. Never cleared.
    static inline bool NetError = false;
    static inline int AILevel = 0;
    static inline bool IsFirstGameLogin = true;
    /// The weapons for which a rewarded ad has been watched since the last menu visit.
    static inline std::set<std::string> hasWatchAD;
    /// Back to what a new process knows: nothing.
    static void ResetStatics();

    /// The web server's base address, without a trailing slash.
    static std::string GetURLPre();
    /// Downloads and installs the client configuration. Does nothing before the application object exists.
    static void CheckWeaponConfig();
    /// Probes the connection, and sets `NetError` if there is none. Does nothing before the application object exists.
    static void CheckNetCondition();

    static void ClearHasWatchAD() { hasWatchAD.clear(); }
    /// Counts one watched ad, also in the stored settings.
    static void SetHasWatchAD(const std::string& weaponName);
    static bool GetHasWatchAD(const std::string& weaponName) { return hasWatchAD.contains(weaponName); }
    /// Whether enough ads have been watched, over all runs, to unlock the weapon.
    static bool HasTimesLimitUp(const std::string& weaponName);

    void OnCreate() override;

private:
    Routine CheckWeapon();
    void ApplyConfiguration(const std::string& document);
    void StartAds(const std::string& document);
    static Routine AsyncLoadAD();
    static Routine CheckNetError();
};

}  // namespace anvil
