/*
 * Keeps the state of the GAD slots from incoming reports alone. A load report sets `isLoaded`,
 * which is what ADShow and HasCachedAll return, and then takes the usual path through AdAdapter.
 * The slot's type selects both its ad unit and its report table.
 */
#include "ads/networks/gad.h"

#include "engine/engine.h"
#include "engine/platform/operator_settings.h"
#include "engine/scene/scenes.h"

namespace anvil {
namespace {

using enum AdReport::Effect;

// Shared by the tables and Receive, so the flag and the rows cannot drift apart.
constexpr std::string_view LOADED = "OnADLoadOk";

constexpr AdReport SHOWN = {"OnADShow", Show, AdText::SHOW};
constexpr AdReport COMPLETED = {"OnADComplete", Complete, AdText::COMPLETE};
constexpr AdReport SKIPPED = {"OnADVideoSkiped", Skip};
constexpr AdReport CLOSED = {"OnADClose", CloseAndReward, AdText::CLOSE};
constexpr AdReport CLICKED = {"OnADClicked"};
constexpr AdReport READY = {LOADED, LoadOk, AdText::LOAD_OK};
constexpr AdReport VIDEO_FAILED = {"OnADLoadFail", LoadFail, AdText::LOAD_FAIL, "{text}"};
constexpr AdReport BANNER_FAILED = {"OnADLoadFail", LoadFail, "ADVIDEO_LOAD_FAIL:{text}", "{text}"};

constexpr AdReport BANNER_REPORTS[] = {SHOWN, COMPLETED, CLOSED, CLICKED, READY, BANNER_FAILED};
// Lists the load report by name alone instead of READY; `isLoaded` is still set, since Receive
// compares the name itself.
constexpr AdReport INTERSTITIAL_REPORTS[] = {SHOWN, COMPLETED, SKIPPED, CLOSED, CLICKED, {LOADED}, VIDEO_FAILED};
constexpr AdReport REWARD_REPORTS[] = {SHOWN, COMPLETED, SKIPPED, CLOSED, CLICKED, READY, VIDEO_FAILED};

std::string AdUnit(EADSDKType type) {
    const ServiceIds& ids = OperatorSettings::Current().serviceIds;
    if (type == EADSDKType::GADBanner) return ids.gadBanner;
    // A type that is neither banner nor interstitial gets the reward unit.
    return type == EADSDKType::GADInterstitial ? ids.gadInterstitial : ids.gadReward;
}

}  // namespace

// The unit is const and read once, so the settings must be ready before construction.
GadAdapter::GadAdapter(EADSDKType type) : AdAdapter(type), ADUINTID(AdUnit(type)) {}

void GadAdapter::InitSDK() {
    m_IsDebug = Engine::IsDevelopmentBuild();
}

bool GadAdapter::Receive(std::string_view report, const std::string& text) {
    if (report == LOADED) isLoaded = true;
    return AdAdapter::Receive(report, text);
}

std::span<const AdReport> GadAdapter::Reports() const {
    if (SDKType() == EADSDKType::GADBanner) return BANNER_REPORTS;
    return SDKType() == EADSDKType::GADInterstitial ? INTERSTITIAL_REPORTS : REWARD_REPORTS;
}

void GADBanner::OnRuntimeMethodLoad() {
    Scenes::loaded.Subscribe(SceneLoaded);
}

}  // namespace anvil
