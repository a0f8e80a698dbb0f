/*
 * Turns what the game asks of Android and the ad SDK into short texts that a test can compare.
 * CallStatic logs the call and then throws or answers from the sets that the test has filled. The
 * ad factories describe each ad and share it with the test through `ads`.
 */
#include "support/scripted_ads.h"

#include <utility>

#include "engine/platform/log.h"

namespace anvil {
namespace {

struct Describe {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(JavaObject object) const { return object ? "activity" : "null"; }
    std::string operator()(const auto& value) const { return Format("{}", value); }
};

}  // namespace

std::vector<std::string> ScriptedBridge::TakeCalls() {
    return std::exchange(calls, {});
}

JavaValue ScriptedBridge::CallStatic(const std::string& className, const std::string& method,
                                     const std::vector<JavaValue>& arguments) {
    // "a.b.CSJAdBridge" becomes "CSJAdBridge". Without a dot, npos + 1 wraps to 0 and the whole
    // name stays.
    const std::string qualified = className.substr(className.rfind('.') + 1) + "." + method;
    std::string list;
    for (const JavaValue& argument : arguments)
        list += (&argument == arguments.data() ? "" : ", ") + std::visit(Describe(), argument);
    calls.push_back(qualified + "(" + list + ")");

    // The call is already in the log, so a failing one is seen too. Failure goes before any
    // answer.
    if (fails.contains("*") || fails.contains(method) || fails.contains(qualified)) throw JavaError("boom");
    return answersTrue.contains(method) || answersTrue.contains(qualified);
}

std::shared_ptr<SdkAd> ScriptedAdSdk::Create(std::string description) {
    ads.push_back(std::make_shared<Ad>());
    ads.back()->description = std::move(description);
    return ads.back();
}

std::shared_ptr<SdkAd> ScriptedAdSdk::CreateBanner(const std::string& placementId, int height) {
    return Create(Format("banner {} {}", placementId, height));
}

std::shared_ptr<SdkAd> ScriptedAdSdk::CreateInterstitial(const std::string& placementId) {
    return Create("interstitial " + placementId);
}

std::shared_ptr<SdkAd> ScriptedAdSdk::CreateRewardedVideo(const std::string& placementId, const AdRewardData& reward) {
    return Create(Format("video {} {} {}", placementId, reward.userId, reward.currency));
}

}  // namespace anvil
