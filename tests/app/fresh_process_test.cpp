/*
 * Checks that ResetGameState brings the process back to the state of a newly started one, so that
 * games run one after another in it do not affect each other. One test dirties static values
 * directly, resets once and looks at each of them. The other lets a whole engine live and die,
 * resets, and watches a second engine for traces of the first.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "actors/body_effects.h"
#include "ads/ad_mgr_listener.h"
#include "ads/networks/gad.h"
#include "content/soldier/soldier.h"
#include "engine/engine.h"
#include "engine/platform/java_bridge.h"
#include "engine/platform/window.h"
#include "foundation/utils.h"
#include "net/room/battle_sockets.h"
#include "player/environment/decal_manager.h"
#include "player/fps_actor_controller.h"
#include "player/mouse_look.h"
#include "player/touch/look_area.h"
#include "player/touch/touch_buttons.h"
#include "support/engine/engine_test.h"
#include "support/fresh_process.h"
#include "vehicles/water_level.h"

namespace anvil {
namespace {

// One piece of state that outlives a battle. The change must make isFresh false, or the case
// proves nothing; the name appears when the check fails.
struct Switch {
    std::string name;
    std::function<void()> change;
    std::function<bool()> isFresh;
};

// What a battle, a touch or a gateway's reply leaves behind, and a new process lacks.
TEST(FreshProcessTest, TheResetPutsBackWhatABattleAndTheGatewayLeave) {
    // The blood drop loop asks until the frame's allowance is used up, so its check passes only if
    // the reset has restored the allowance.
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
        // A drop that was never disabled, since the end of an engine disables those in its scenes.
        {"blood drops in flight", [] { BloodParticle().OnEnable(); }, [] { return BloodParticle::Live() == 0; }},
        {"blood drops begun in the frame",
         [] {
             while (DecalManager::BloodDropAllowed()) continue;
         },
         [] { return DecalManager::BloodDropAllowed(); }},
        {"complaints about a room's bytes",
         [] {
             // Five in one second, one more than the bound.
             const LogThrottle::Clock::time_point now{std::chrono::hours(1)};
             // All five lines carry the same time, so a slow machine cannot spread them over
             // several seconds. The last is held back, and that count must return to 0.
             for (int line = 0; line < 5; ++line) TcpSocket::UnexpectedBytesLog().Write(LogLevel::Info, "bytes", now);
         },
         [] { return TcpSocket::UnexpectedBytesLog().Suppressed() == 0; }},
    };
    // Every change is made before the single reset, so the cases are also tested together.
    for (const Switch& each : switches) each.change();
    ResetGameState();
    for (const Switch& each : switches) EXPECT_TRUE(each.isFresh()) << each.name;
}

/// Takes every message sent to its object.
class Mailbox : public Component {
public:
    std::vector<std::string> messages;

    // Accepts whatever name arrives, so a leftover message of any kind shows up in the list.
    bool OnMessage(std::string_view name, const std::string& /*argument*/) override {
        messages.emplace_back(name);
        return true;
    }
};

// The root is switched off before its parts are added, so the soldier is built without coming to
// life.
void BuildInactiveSoldier() {
    SceneObject& root = SceneObject::Create("Soldier");
    root.SetActive(false);
    BuildSoldier(root);
}

// What the objects of one engine leave behind when it ends, and the next one must not find.
TEST(FreshProcessTest, TheResetPutsBackWhatAGamesObjectsLeave) {
    // Declared outside the first engine's block, since the callback refers to it and a leftover
    // retry could fire during the second engine.
    bool retried = false;
    {
        const Engine engine(Engine::Options{});
        BuildInactiveSoldier();
        SceneObject::Create("Ads").Add<ADMgrListener>().Register([&](bool) { retried = true; });
        // No object of that name exists yet and no frame is run, so the message is still waiting
        // when the engine ends.
        JavaBridge::PostMessage("Mailbox", "Stale");
    }
    ResetGameState();

    // Watching starts before the second engine is made, so nothing it logs is missed.
    const LogWatch log;
    Engine engine(Engine::Options{});
    BuildInactiveSoldier();
    // The line is written for the first ragdoll only. The first engine's soldier has used it up,
    // so without the reset the count here would be 0.
    EXPECT_EQ(log.Count("Serialized trnasform list"), 1) << "the first ragdoll's line";
    // The object must bear the name the stale message was addressed to, or the message could not
    // reach it.
    const Mailbox& mailbox = SceneObject::Create("Mailbox").Add<Mailbox>();
    SceneObject::Create("Ads").Add<ADMgrListener>();
    // Twice as long as a retry waits.
    for (int frame = 0; frame < 60; ++frame) engine.RunFrame();
    EXPECT_THAT(mailbox.messages, testing::IsEmpty()) << "messages from Java";
    EXPECT_FALSE(retried) << "an ad's retry";
}

}  // namespace
}  // namespace anvil
