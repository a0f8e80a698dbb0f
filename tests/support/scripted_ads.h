#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/ad_sdk.h"
#include "engine/platform/java_bridge.h"
#include "engine/platform/telemetry.h"

namespace anvil {

/// Stands in for Android for as long as it lives: it records every static call and answers as the test says.
class ScriptedBridge : public JavaBridge {
public:
    ScriptedBridge() { Use(*this); }

    bool hasActivity = true;
    bool hasClasses = true;
    /// These methods answer true, and all others false. Name one alone ("showAd") or with its class
    /// ("CSJAdBridge.showAd").
    std::set<std::string> answersTrue;
    /// These throw; "*" stands for all.
    std::set<std::string> fails;

    /// The calls since the last time, as in "CSJAdBridge.loadAd(77, 2, UUID)".
    std::vector<std::string> TakeCalls();

    JavaObject CurrentActivity() override { return {hasActivity ? 1 : 0}; }
    bool HasClass(const std::string& /*className*/) override { return hasClasses; }
    JavaValue CallStatic(const std::string& className, const std::string& method,
                         const std::vector<JavaValue>& arguments) override;

private:
    std::vector<std::string> calls;
};

/// Stands in for the in-process ad SDK. The test fires the callbacks of the ads that it has handed out.
class ScriptedAdSdk : public AdSdk {
public:
    struct Ad : SdkAd {
        std::string description;
        bool valid = true;
        /// As in "load", "show", "show at 100", "dispose".
        std::vector<std::string> calls;

        void Load() override { calls.emplace_back("load"); }
        bool IsValid() const override { return valid; }
        bool Show() override { return Record("show"); }
        bool ShowAt(AdPosition position) override { return Record(position == AdPosition::Top ? "top" : "bottom"); }
        bool ShowAtHeight(double y) override { return Record("show at " + std::to_string(static_cast<int>(y))); }
        void Dispose() override { calls.emplace_back("dispose"); }

    private:
        bool Record(std::string call) { return !calls.emplace_back(std::move(call)).empty(); }
    };

    ScriptedAdSdk() { Use(*this); }

    /// Oldest first.
    std::vector<std::shared_ptr<Ad>> ads;

    std::shared_ptr<SdkAd> CreateBanner(const std::string& placementId, int height) override;
    std::shared_ptr<SdkAd> CreateInterstitial(const std::string& placementId) override;
    std::shared_ptr<SdkAd> CreateRewardedVideo(const std::string& placementId, const AdRewardData& reward) override;

private:
    std::shared_ptr<SdkAd> Create(std::string description);
};

/// Stands in for the analytics SDK, and keeps what it is told.
class RecordingAnalytics : public Analytics {
public:
    RecordingAnalytics() { Use(*this); }

    /// An event as its id, anything else as in "start App_Android" or "user level 3".
    std::vector<std::string> records;

    void Start(const std::string& /*appKey*/, const std::string& channel) override { Add("start " + channel); }
    void Event(const std::string& id) override { Add(id); }
    void LabelledEvent(const std::string& id, const std::string& label) override { Add(id + " " + label); }
    void SetUserLevel(int level) override { Add("user level " + std::to_string(level)); }
    void StartLevel(const std::string& name) override { Add("start level " + name); }
    void FinishLevel(const std::string& name) override { Add("finish level " + name); }
    void FailLevel(const std::string& name) override { Add("fail level " + name); }
    void UseItem(const std::string& item, int /*count*/, double /*price*/) override { Add("use " + item); }

private:
    void Add(std::string record) { records.push_back(std::move(record)); }
};

}  // namespace anvil
