#include "ads/ad_adapter.h"

#include <algorithm>
#include <stdexcept>

#include "ads/ad_mgr.h"
#include "ads/ad_mgr_listener.h"
#include "ads/ad_slots.h"
#include "engine/platform/log.h"

namespace anvil {

using Effect = AdReport::Effect;

EADStyle AdAdapter::ADStyle() const {
    return AdSlot::Of(type)->style;
}

const std::string& AdAdapter::ClassName() const {
    return AdSlot::Of(type)->className;
}

void AdAdapter::SetAPPKEY(const std::string&) {
    throw std::logic_error(ClassName() + ".SetAPPKEY is not implemented");
}

void AdAdapter::SetPOSID(const std::string&) {
    throw std::logic_error(ClassName() + ".SetPOSID is not implemented");
}

bool AdAdapter::ADShow() {
    m_IsCompleted = false;
    return false;
}

void AdAdapter::DebugLog(std::string_view line) const {
    if (m_IsDebug) Log::Info(line);
}

bool AdAdapter::Receive(std::string_view report, const std::string& text) {
    const std::span<const AdReport> reports = Reports();
    const auto row = std::ranges::find(reports, report, &AdReport::name);
    if (row == reports.end()) return false;
    Apply(*row, text);
    return true;
}

void AdAdapter::Apply(const AdReport& report, const std::string& text) {
    const auto fill = [&](const char* pattern) {
        return fmt::format(fmt::runtime(pattern), fmt::arg("name", report.name), fmt::arg("text", text));
    };
    const auto raise = [&](void (ADMgr::*trigger)(EADSDKType, const std::string&) const) {
        if (const ADMgr* mediator = ADMgr::Instance()) (mediator->*trigger)(type, fill(report.eventText));
    };
    const bool isLoadResult = report.effect == Effect::LoadOk || report.effect == Effect::LoadFail;
    if (report.debugLine && !isLoadResult) DebugLog(fill(report.debugLine));

    switch (report.effect) {
        case Effect::None:
            break;
        case Effect::Show:
            raise(&ADMgr::TriggerADShow);
            break;
        case Effect::Complete:
            raise(&ADMgr::TriggerADComplete);
            m_IsCompleted = true;
            break;
        case Effect::Skip:
            Apply(*std::ranges::find(Reports(), Effect::Complete, &AdReport::effect), text);
            break;
        case Effect::Close:
            raise(&ADMgr::TriggerADClose);
            break;
        case Effect::CloseAndReward:
            raise(&ADMgr::TriggerADClose);
            if (m_IsCompleted && ADMgrListener::Instance()) ADMgrListener::Instance()->RequestReward(type);
            m_IsCompleted = false;
            break;
        case Effect::LoadOk:
            raise(&ADMgr::TriggerADLoadOk);
            break;
        case Effect::LoadFail:
            if (m_WhenLoadFailIsReload) raise(&ADMgr::TriggerADLoadFail);
            break;
        case Effect::Error:
        case Effect::DebugError:
            if (report.effect == Effect::Error || m_IsDebug) Log::Error(text);
            break;
    }
    if (report.debugLine && isLoadResult) DebugLog(fill(report.debugLine));
}

}  // namespace anvil
