#pragma once

#include <memory>

#include "ads/ad_adapter.h"
#include "engine/platform/ad_sdk.h"

namespace anvil {

/// The body of the adapters that drive the in-process ad SDK. Each holds one of the SDK's ads at a time.
class AudienceAdapter : public AdAdapter {
public:
    /// A loaded ad waits to be shown.
    bool isLoaded = false;
    bool didClose = false;

    void InitSDK() override;
    bool HasCachedAll() override { return isLoaded; }

protected:
    using AdAdapter::AdAdapter;
    std::span<const AdReport> Reports() const override;

    /// The lines that tell the two full-screen kinds apart.
    struct VideoTexts {
        const char* adName;
        const char* activityName;
        const char* resumeLine;
    };

    /// Takes the new ad, attaches the callbacks that both full-screen kinds have, and loads it.
    void LoadVideo(Component& self, std::shared_ptr<SdkAd> video, VideoTexts texts);
    void DisposeAd() const;

    std::shared_ptr<SdkAd> ad;
};

class FBBanner final : public CADManager<FBBanner, EADSDKType::FBBanner, AudienceAdapter> {
public:
    AdPosition currentAdViewPosition = AdPosition::Custom;

    void InitSDK() override;
    void ADLoad(const std::string& userId) override;
    bool ADShow() override;
    bool Receive(std::string_view report, const std::string& text = {}) override;
    void SetAdViewPosition(AdPosition position);

    /// Places the banner again when the screen has been turned.
    void OnFrame() override;
    void OnDestroy() override;

private:
    enum class Orientation { Unknown, Landscape, Portrait };
    static Orientation ScreenOrientation();

    Orientation currentScreenOrientation = Orientation::Unknown;
    Vector2 screenSize;
};

class FBInterstitial final : public CADManager<FBInterstitial, EADSDKType::FBInterstitial, AudienceAdapter> {
public:
    void ADLoad(const std::string& userId) override;
    bool ADShow() override;
    void OnDestroy() override { DisposeAd(); }
};

class FBReward final : public CADManager<FBReward, EADSDKType::FBReward, AudienceAdapter> {
public:
    void ADLoad(const std::string& userId) override;
    bool ADShow() override;
    void OnDestroy() override;
};

}  // namespace anvil
