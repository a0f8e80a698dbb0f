#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ads/networks/gad.h"
#include "engine/platform/window.h"
#include "foundation/utils.h"
#include "player/fps_actor_controller.h"
#include "player/mouse_look.h"
#include "player/touch/look_area.h"
#include "player/touch/touch_buttons.h"
#include "support/fresh_process.h"
#include "vehicles/water_level.h"

namespace anvil {
namespace {

struct Switch {
    std::string name;
    std::function<void()> change;
    std::function<bool()> isFresh;
};

// What a battle, a touch or a gateway's reply leaves behind, and a new process lacks.
TEST(FreshProcessTest, TheResetPutsBackWhatABattleAndTheGatewayLeave) {
    const std::vector<Switch> switches = {
        {"player's team", [] { FpsActorController::playerTeam = 1; },
         [] { return FpsActorController::playerTeam == -1; }},
        {"look paused", [] { MouseLook::paused = true; }, [] { return !MouseLook::paused; }},
        {"look area touched", [] { InputAimerAixs::IsTouch = InputAimerAixs::TouchCancelled = true; },
         [] { return !InputAimerAixs::IsTouch && !InputAimerAixs::TouchCancelled; }},
        {"fire pressed", [] { InputFire::IsPressed = true; }, [] { return !InputFire::IsPressed; }},
        {"aim pressed", [] { InputFireStare::isPressed = true; }, [] { return !InputFireStare::isPressed; }},
        {"server time", [] { Utils::SetCurrentServerTime(1000); },
         [] { return Utils::ServerTime == 0 && Utils::ServerTimeDelta == 0; }},
        {"water height", [] { WaterLevel::height = 12; }, [] { return WaterLevel::height == 0; }},
        {"banner open", [] { GADBanner::isOpen = true; }, [] { return !GADBanner::isOpen; }},
        {"frame rate", [] { Window::SetTargetFrameRate(60); }, [] { return Window::TargetFrameRate() == 30; }},
    };
    for (const Switch& each : switches) each.change();
    ResetGameState();
    for (const Switch& each : switches) EXPECT_TRUE(each.isFresh()) << each.name;
}

}  // namespace
}  // namespace anvil
