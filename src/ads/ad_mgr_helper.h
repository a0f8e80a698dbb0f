#pragma once

#include "ads/ad_types.h"

namespace anvil {

/// How the game shows an ad. Each operation walks the configured order of networks, shows the first ad that is ready,
/// asks the networks before it to load one, and answers whether it showed any. An adapter's failure reaches the caller.
class AdMgrHelper {
public:
    /// What a placement of the client configuration can ask for; any other value shows nothing.
    static constexpr int BANNER = 1;
    static constexpr int FULL_SCREEN = 2;
    static constexpr int REWARD = 3;

    static bool ShowADGeneral(int placement);
    static bool ShowBanner();
    static bool ShowFullScreen();
    static bool ShowReward();

    /// Asks the slot's network for an ad, under a random user id.
    static void Load(EADSDKType type);
};

}  // namespace anvil
