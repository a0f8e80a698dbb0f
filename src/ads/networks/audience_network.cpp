#include "ads/networks/audience_network.h"

#include <utility>

#include "engine/platform/log.h"
#include "engine/platform/operator_settings.h"
#include "engine/platform/screen.h"

namespace anvil {
namespace {

using enum AdReport::Effect;

constexpr int BANNER_HEIGHT = 50;
constexpr double CUSTOM_BANNER_Y = 100;

constexpr AdReport SHOWN = {"OnADShow", Show, AdText::SHOW};
constexpr AdReport COMPLETED = {"OnADComplete", Complete, AdText::COMPLETE};
constexpr AdReport CLOSED = {"OnADClose", CloseAndReward, AdText::CLOSE};
constexpr AdReport CLICKED = {"OnADClicked"};
constexpr AdReport FAILED = {"OnADLoadFail", LoadFail, AdText::LOAD_FAIL, "{text}"};
constexpr AdReport LOADED = {"OnADLoadOk", LoadOk, AdText::LOAD_OK};

constexpr AdReport REPORTS[] = {SHOWN, COMPLETED, CLOSED, CLICKED, FAILED, LOADED};
constexpr AdReport REWARD_REPORTS[] = {SHOWN, COMPLETED, CLOSED, CLICKED, FAILED, {LOADED.name}};

const ServiceIds& Ids() {
    return OperatorSettings::Current().serviceIds;
}

/// The SDK may keep an ad, and call back, after its adapter has gone.
template <class Callback>
auto WhileAlive(Component& adapter, Callback callback) {
    return [owner = Ref(&adapter), callback](const auto&... arguments) {
        if (owner) callback(arguments...);
    };
}

}  // namespace

void AudienceAdapter::InitSDK() {
    m_IsDebug = true;
    AdSdk::Current().Initialize();
}

std::span<const AdReport> AudienceAdapter::Reports() const {
    return SDKType() == EADSDKType::FBReward ? REWARD_REPORTS : REPORTS;
}

void AudienceAdapter::LoadVideo(Component& self, std::shared_ptr<SdkAd> video, VideoTexts texts) {
    ad = video;
    video->Register(self.Object());
    video->onLoaded = WhileAlive(self, [this, texts] {
        Log::Info("{} ad loaded.", texts.adName);
        isLoaded = true;
        didClose = false;
        Receive(LOADED.name);
    });
    video->onLoadFailed = WhileAlive(self, [this, texts](const std::string& error) {
        Log::Info("{} ad failed to load with error: {}", texts.adName, error);
        Receive(FAILED.name, error);
    });
    video->onImpression = [texts] { Log::Info("{} ad logged impression.", texts.adName); };
    video->onClicked = WhileAlive(self, [this, texts] {
        Log::Info("{} ad clicked.", texts.adName);
        Receive(CLICKED.name);
    });
    video->onClosed = WhileAlive(self, [this, texts, weakVideo = std::weak_ptr(video)] {
        // The completion loads the next ad, which lets go of this one and of this very callback.
        const std::shared_ptr<SdkAd> closed = weakVideo.lock();
        Log::Info("{} ad did close.", texts.activityName);
        didClose = true;
        if (closed) closed->Dispose();
        Receive(COMPLETED.name);
        Receive(CLOSED.name);
    });
    video->onActivityDestroyed = WhileAlive(self, [this, texts] {
        if (didClose) return;
        Log::Info("{} activity destroyed without being closed first.", texts.activityName);
        Log::Info(texts.resumeLine);
    });
    video->Load();
}

void AudienceAdapter::DisposeAd() const {
    if (ad) ad->Dispose();
}

void FBBanner::InitSDK() {
    m_IsDebug = true;
    if (!AdSdk::Current().IsInitialized()) AdSdk::Current().Initialize();
}

void FBBanner::ADLoad(const std::string&) {
    DisposeAd();
    const std::shared_ptr<SdkAd> view = ad = AdSdk::Current().CreateBanner(Ids().audienceBanner, BANNER_HEIGHT);
    view->Register(Object());
    currentAdViewPosition = AdPosition::Top;
    view->onLoaded = WhileAlive(*this, [this] {
        currentScreenOrientation = ScreenOrientation();
        const bool valid = ad->IsValid();
        if (valid) {
            didClose = false;
            Receive(LOADED.name);
        }
        DebugLog(Format("Banner loaded and is {}.", valid ? "valid" : "invalid"));
    });
    view->onLoadFailed = WhileAlive(*this, [this](const std::string& error) {
        const std::shared_ptr<SdkAd> failed = ad;  // A reload replaces it while this callback runs.
        Receive(FAILED.name, error);
        DebugLog("Banner failed to load with error: " + error);
    });
    view->onImpression = WhileAlive(*this, [this] { DebugLog("Banner logged impression."); });
    view->onClicked = WhileAlive(*this, [this] {
        Receive(CLICKED.name);
        DebugLog("Banner clicked.");
    });
    view->Load();
}

bool FBBanner::Receive(std::string_view report, const std::string& text) {
    if (report == LOADED.name) isLoaded = true;
    return AdAdapter::Receive(report, text);
}

bool FBBanner::ADShow() {
    if (!isLoaded || !ad) return false;
    isLoaded = false;
    Receive(SHOWN.name);
    return ad->ShowAtHeight(CUSTOM_BANNER_Y);
}

void FBBanner::SetAdViewPosition(AdPosition position) {
    if (!ad) return;
    if (position == AdPosition::Custom)
        ad->ShowAtHeight(CUSTOM_BANNER_Y);
    else if (position == AdPosition::Top || position == AdPosition::Bottom)
        ad->ShowAt(position);
    else
        return;
    currentAdViewPosition = position;
}

FBBanner::Orientation FBBanner::ScreenOrientation() {
    return Screen::Width() >= Screen::Height() ? Orientation::Landscape : Orientation::Portrait;
}

void FBBanner::OnFrame() {
    const Vector2 size(Screen::Width(), Screen::Height());
    const Vector2 previous = std::exchange(screenSize, size);
    if (previous == Vector2::ZERO || previous == size || !ad || currentScreenOrientation == ScreenOrientation()) return;
    SetAdViewPosition(currentAdViewPosition);
    currentScreenOrientation = ScreenOrientation();
}

void FBBanner::OnDestroy() {
    DisposeAd();
    Log::Info("AdViewTest was destroyed!");
}

void FBInterstitial::ADLoad(const std::string&) {
    LoadVideo(*this, AdSdk::Current().CreateInterstitial(Ids().audienceInterstitial),
              {"Interstitial", "Interstitial", "Game should resume."});
}

bool FBInterstitial::ADShow() {
    if (!isLoaded) return false;
    ad->Show();
    isLoaded = false;
    Receive(SHOWN.name);
    return true;
}

void FBReward::ADLoad(const std::string& userId) {
    const std::shared_ptr<SdkAd> video = AdSdk::Current().CreateRewardedVideo(Ids().audienceReward, {userId, userId});
    video->onRewardValidated = [] { Log::Info("Rewarded video ad validated by server"); };
    video->onRewardNotValidated = [] { Log::Info("Rewarded video ad not validated, or no response from server"); };
    LoadVideo(*this, video, {"RewardedVideo", "Rewarded video", "Game should resume. User should not get a reward."});
}

bool FBReward::ADShow() {
    if (!isLoaded) return false;
    ad->Show();
    Receive(SHOWN.name);
    isLoaded = false;
    return true;
}

void FBReward::OnDestroy() {
    DisposeAd();
    Log::Info("RewardedVideoAdTest was destroyed!");
}

}  // namespace anvil
