#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "bench/memory.h"
#include "engine/core.h"
#include "engine/platform/operator_settings.h"
#include "foundation/main_thread.h"
#include "net/gateway/gateway_server.h"
#include "net/gateway/rpc_client.h"
#include "support/engine/engine_test.h"
#include "support/engine/web_stand_in.h"
#include "support/net/gateway_stand_in.h"

namespace anvil {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto FRAME = std::chrono::duration<float>(1.0f / 30);

/// A gateway that pushes far faster than any game could take it: small calls to services that do not exist, calls to
/// one that does whose JSON inflates from a few kilobytes to a megabyte, and match errors. The client plays at 30
/// frames a second of the clock, as the game does, and loses and regains the link as often as the flood overflows it.
class GatewayFloodTest : public EngineTest {
protected:
    GatewayFloodTest() {
        OperatorSettings::Current().webBase = web.Base();
        gateway.ListOn(web);
        // The waits between connects count game time.
        Time::SetScale(10);
        SceneObject& object = SceneObject::Create("Gateway");
        object.Add<MainThread>();
        object.Add<GatewayServer>();
    }
    ~GatewayFloodTest() override { engine.reset(); }

    /// Plays for that long on the clock.
    void Play(Clock::duration length) {
        for (const auto end = Clock::now() + length; Clock::now() < end;) {
            const auto start = Clock::now();
            engine->RunFrame(FRAME.count());
            longestFrame = std::max(longestFrame, Clock::now() - start);
            mostMegabytes = std::max(mostMegabytes, HeldMegabytes());
            std::this_thread::sleep_until(start + FRAME);
        }
    }

    bool PlayUntil(const std::function<bool()>& done) {
        for (int second = 0; second < 60 && !done(); ++second) Play(1s);
        return done();
    }

    WebStandIn web;
    GatewayStandIn gateway;
    Clock::duration longestFrame{};
    double mostMegabytes = 0;
    bool answered = false;
};

TEST_F(GatewayFloodTest, TheGameKeepsItsPaceAndItsMemoryAndComesBackOnline) {
    ASSERT_TRUE(PlayUntil([&] { return log.Count("login ok") == 1; }));
    Play(1s);
    const double before = HeldMegabytes();
    mostMegabytes = before;
    longestFrame = {};

    std::vector<Bytes> flood;
    for (int i = 0; i < 400; ++i) flood.push_back(GatewayPushFrame(Format("Nobody{}", i % 40), "Call", "{}"));
    std::string huge = R"({"list": [)";
    while (huge.size() < 1000000) huge += R"("0123456789abcdef",)";
    huge += "0]}";
    for (int i = 0; i < 20; ++i) flood.push_back(GatewayPushFrame("Room", "Test1", huge));
    flood.push_back(GatewayPushFrame("lobby", "T1_ParkourMatchError", "{}"));
    ASSERT_LT(flood.back().size() + flood[400].size(), 8000);
    gateway.Flood(flood);
    Play(15s);
    const int complaints = log.Count("UnKnown services:");
    // It is cut off and comes back more than once: within those 15 s on a quick machine, later on a slow one such as
    // the thread checker's, since the client dials again only after some seconds of game time, counted in frames.
    const bool cutOffAndBack =
        PlayUntil([&] { return log.Count("The gateway link is dropped") >= 2 && gateway.Server().Clients() >= 3; });
    gateway.Flood({});

    EXPECT_TRUE(cutOffAndBack) << log.Count("The gateway link is dropped") << " cuts, " << gateway.Server().Clients()
                               << " connections";
    EXPECT_LT(complaints, 100);
    EXPECT_LT(longestFrame, 1s);
    EXPECT_LT(mostMegabytes - before, 40) << before << " MB at first";

    // What the gateway then answers, it gets, once what was under way has drained.
    EXPECT_TRUE(PlayUntil([&] {
        const auto answer = [this](const RpcRespone& reply) { answered = answered || reply.ok; };
        if (RpcClient::ins().IsConnected()) RpcClient::ins().SendRequest("test", "after", "", answer);
        return answered;
    }));
}

}  // namespace
}  // namespace anvil
