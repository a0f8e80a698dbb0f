#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/platform/replaceable.h"

namespace anvil {

class SceneObject;

enum class AdPosition { Custom = 0, Top = 1, Bottom = 2 };

struct AdRewardData {
    std::string userId;
    std::string currency;
};

/// One banner view, interstitial or rewarded video, owned by whoever created it. Its callbacks are
/// optional and run on the game thread; a callback may dispose of the ad, or replace it.
/// The desktop's ad never loads.
class SdkAd {
public:
    virtual ~SdkAd() = default;

    virtual void Register(SceneObject& /*owner*/) {}
    virtual void Load();
    virtual bool IsValid() const { return false; }
    /// Shows an interstitial or a rewarded video.
    virtual bool Show() { return false; }
    /// Shows a banner at an edge of the screen, or at a vertical position.
    virtual bool ShowAt(AdPosition /*position*/) { return false; }
    virtual bool ShowAtHeight(double /*y*/) { return false; }
    virtual void Dispose() {}

    std::function<void()> onLoaded;
    std::function<void(const std::string& error)> onLoadFailed;
    std::function<void()> onImpression;
    std::function<void()> onClicked;
    std::function<void()> onClosed;
    std::function<void()> onActivityDestroyed;
    std::function<void()> onRewardValidated;
    std::function<void()> onRewardNotValidated;
};

/// The ad SDK that runs inside the game's process.
class AdSdk : public Replaceable<AdSdk> {
public:
    virtual void Initialize() { initialized = true; }
    virtual bool IsInitialized() const { return initialized; }

    virtual std::shared_ptr<SdkAd> CreateBanner(const std::string& placementId, int height);
    virtual std::shared_ptr<SdkAd> CreateInterstitial(const std::string& placementId);
    virtual std::shared_ptr<SdkAd> CreateRewardedVideo(const std::string& placementId, const AdRewardData& reward);

private:
    bool initialized = false;
};

}  // namespace anvil
