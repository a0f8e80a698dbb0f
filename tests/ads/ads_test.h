#pragma once

#include <gmock/gmock.h>

#include <utility>

#include "ads/ad_mgr.h"
#include "ads/ad_mgr_listener.h"
#include "ads/ad_slots.h"
#include "support/engine/engine_test.h"
#include "support/scripted_ads.h"

namespace anvil {

/// A started mediator and its listener, over a scripted bridge and SDK.
class AdsTest : public EngineTest {
protected:
    using Lines = std::vector<std::string>;

    AdsTest() {
        RunFrames();
        for (const auto& [name, event] : {std::pair{"show", &mediator.OnADShow},
                                          {"complete", &mediator.OnADComplete},
                                          {"close", &mediator.OnADClose},
                                          {"loaded", &mediator.OnADLoadOk},
                                          {"failed", &mediator.OnADLoadFail}}) {
            event->Subscribe([this, name = name](EADSDKType type, const std::string& text) {
                events.push_back(Format("{} {} {}", name, static_cast<int>(type), text));
            });
        }
    }

    /// The mediator's events since the last time, as in "show 401 ADVIDEO_SHOW".
    Lines TakeEvents() { return std::exchange(events, {}); }

    /// Sends a message the way Java does.
    void Report(const std::string& adapter, const std::string& message, const std::string& text = "") {
        JavaBridge::PostMessage(adapter, message, text);
        RunFrames();
    }

    ScriptedBridge bridge;
    ScriptedAdSdk sdk;
    ADMgr& mediator = SceneObject::Create("Ads").Add<ADMgr>();
    ADMgrListener& listener = mediator.Object().Add<ADMgrListener>();

private:
    Lines events;
};

}  // namespace anvil
