#include <algorithm>
#include <cstdlib>
#include <set>

#include "actors/actor_manager.h"
#include "ads/ad_mgr.h"
#include "engine/core.h"
#include "engine/platform/credential_store.h"
#include "engine/platform/stored_settings.h"
#include "engine/render/font.h"
#include "net/dev_config.h"
#include "net/gateway/gateway_server.h"
#include "net/gateway/rpc_client.h"
#include "net/room/battle_server.h"
#include "player/touch/input_canvas_root.h"
#include "support/engine/fingers.h"
#include "support/engine/screenshot.h"
#include "support/engine/web_stand_in.h"
#include "support/held_clock.h"
#include "support/net/gateway_stand_in.h"
#include "ui/game_manager.h"
#include "ui/menu/infantry_classes.h"
#include "ui/menu/infantry_select_panel.h"
#include "ui/menu_test.h"

namespace anvil {
namespace {

/// One letter for each class: L for locked, o for open.
std::string Locks() {
    std::string locks;
    for (const auto& infantry : WeaponManager::instance->m_pInfantryEntryList)
        locks += infantry.m_bEnableAD ? 'L' : 'o';
    return locks;
}

class LobbyTest : public MenuTest {
protected:
    void Enter(const std::string& locks = "") {
        UseWeb(web);
        web.Serve(CONFIG_PATH,
                  Format(R"({{"weapon1_ad_list1": ["ak:0"], "victoryPoints": 25, "unlock_ad_infantrys_list": [{}]}})",
                         locks));
        VisitMenu();
        OpenLobby();
    }

    void Confirm() {
        RunSeconds(0.3f);
        Tap("Confirm Button");
        RunSeconds(0.3f);
    }

    WebStandIn web;
};

/// Logged in. A keyring that the machine may have is kept out of it.
class QueueTest : public LobbyTest {
protected:
    void SetUp() override {
        CredentialStore::Use(noKeyring);
        gateway.ListOn(web);
        Enter();
        // Logged in, not only connected: a test that holds the clock or silences the gateway next must not leave
        // the login's own answer on its way.
        ASSERT_TRUE(WaitUntil([&] { return RpcClient::ins().IsConnected() && log.Count("login ok") == 1; }));
    }

    /// Taps Match, which counts from the tap, and waits until the gateway has been asked for the `nth` time.
    void Match(std::size_t nth = 1) {
        Tap("Match Button");
        EXPECT_TRUE(Shows("匹配中(0)"));
        ASSERT_TRUE(WaitUntil([&] { return gateway.Calls("match.parkour_enqueue").size() == nth; }));
    }

    struct NoKeyring : CredentialStore {
        void Read(const std::string&, ReadCallback done) override { done(std::nullopt); }
        void Write(const std::string&, const std::string&, WriteCallback done) override { done(false); }
    } noKeyring;
    GatewayStandIn gateway;
};

/// Logged in, until the gateway refuses for longer than the watcher tries on its own.
class ReturningGatewayTest : public QueueTest {
protected:
    bool WatcherGivesUp() {
        // Its waits between tries count game time.
        Time::SetScale(50);
        const bool gaveUp =
            WaitUntil([] { return GatewayServer::ins->RetryTimes > GatewayServer::MAX_AUTO_RETRY_TIMES; });
        Time::SetScale(1);
        return gaveUp;
    }
};

/// The gateway refuses from the start, as for a phone in a tunnel.
class GatewayDownAtStartTest : public ReturningGatewayTest {
protected:
    void SetUp() override {
        CredentialStore::Use(noKeyring);
        gateway.Server().Refuse();
        gateway.ListOn(web);
        Enter();
    }
};

TEST(NicknamesTest, ThePoolHoldsDistinctNamesThatTheFontCanShow) {
    const std::vector<std::string>& names = RandomNames::RandomNameArray();
    EXPECT_EQ(names.size(), 3140u);
    EXPECT_EQ(std::set(names.begin(), names.end()).size(), names.size());
    for (const std::string& name : names) EXPECT_TRUE(std::ranges::all_of(DecodeUtf8(name), Font::HasGlyph)) << name;
}

TEST_F(LobbyTest, TheBundledDocumentsOpenEveryClassAndFindNoServer) {
    StoredSettings::SetInt("PlayerScore", 101);
    VisitMenu();
    OpenLobby();
    EXPECT_EQ(Locks(), "oooooooo");
    for (const auto& infantry : WeaponManager::instance->m_pInfantryEntryList)
        for (const auto& weapon : infantry.m_pWeaponEntryArray) EXPECT_TRUE(weapon) << infantry.m_sDisplayName;
    EXPECT_TRUE(Shows("corporal"));
    EXPECT_TRUE(Shows(ActorManager::instance->m_sLocalPlayerName));

    Tap("Left Arrow");
    EXPECT_TRUE(Shows("重型机枪兵"));
    EXPECT_EQ(BattleServer::SelectedArms, 7);
    Tap("Right Arrow");
    EXPECT_EQ(BattleServer::SelectedArms, 0);

    Tap("Match Button");
    EXPECT_TRUE(Shows(UIInfantrySelectPanel::NO_GATEWAY.Local()));
    EXPECT_FALSE(Reaches("Match Button"));
    Confirm();
    EXPECT_TRUE(Reaches("Match Button"));
}

TEST_F(LobbyTest, AClassWithoutAWellFormedEntryOrATodaysUnlockKeepsItsBuiltInLock) {
    StoredSettings::SetString("UnlockInfantry", "|6_2001-01-01|_|x_y|7");
    Enter(R"("a:1", "b:0", "c:2", "no flag", "e:", "f:x", "g:0:9", "h: 0 ")");
    EXPECT_EQ(Locks(), "LooLLLLo");
}

TEST_F(LobbyTest, ARewardedAdThatWasAskedForUnlocksTheClassForTheDay) {
    const auto complete = [](EADSDKType slot) { ADMgr::Instance()->TriggerADComplete(slot, ""); };
    Enter();
    Tap("Right Arrow");
    EXPECT_EQ(BattleServer::SelectedArms, 0);
    complete(EADSDKType::CSJReward);
    Tap("Match Button");
    EXPECT_TRUE(Shows("是否观看广告解锁这个兵种？"));
    RunSeconds(0.3f);
    Tap("Yes Button");
    complete(EADSDKType::CSJFullscreen);
    EXPECT_EQ(Locks(), "oLLLLLLL");

    complete(EADSDKType::GDTReward);
    RunSeconds(0.3f);
    EXPECT_EQ(BattleServer::SelectedArms, 1);
    EXPECT_FALSE(Reaches("Unlock Button"));
    Enter();
    EXPECT_EQ(Locks(), "ooLLLLLL");
}

TEST_F(QueueTest, RefusalsShowTheirDialogsAndFreeTheButton) {
    for (const auto& [answer, message] : {std::pair("3", "功能关闭"), std::pair("7", "服务器爆满")}) {
        gateway.Answer("match.parkour_enqueue", answer);
        Tap("Match Button");
        ASSERT_TRUE(WaitUntil([&] { return Shows(message); }));
        Confirm();
        EXPECT_EQ(UIInfantrySelectPanel::ins->m_eMatchState, EMatchState::None);
    }
}

TEST_F(QueueTest, AGatewayThatFallsSilentAfterTheLoginIsGivenUpAndDialledAgain) {
    HeldClock clock;
    gateway.FallSilent();
    Tap("Match Button");
    // A call has 10 s of the clock, and the watcher sweeps the calls each second of it.
    clock.Advance(std::chrono::seconds(9));
    RunSeconds(1);
    EXPECT_FALSE(Shows(UIInfantrySelectPanel::NO_GATEWAY.Local()));
    clock.Advance(std::chrono::seconds(2));
    ASSERT_TRUE(RunUntil([&] { return Shows(UIInfantrySelectPanel::NO_GATEWAY.Local()); }, 1));
    EXPECT_FALSE(Shows(UIInfantrySelectPanel::SERVER_FULL));
    EXPECT_TRUE(WaitUntil([&] { return !gateway.Server().IsOpen(0); })) << "the link is ended";
    Confirm();

    gateway.FallSilent(false);
    RunSeconds(15);
    ASSERT_TRUE(WaitUntil([&] { return log.Count("login ok") == 2 && RpcClient::ins().IsConnected(); }));
    Match(2);
}

TEST_F(QueueTest, AGatewayThatClosesWhileQueuedEndsTheWaitAtOnceAndMatchWorksAgain) {
    // Nothing that counts the clock runs out meanwhile: only the closed link ends the wait.
    HeldClock clock;
    Match();
    ASSERT_TRUE(WaitUntil([] { return UIInfantrySelectPanel::ins->IsQueued(); }));
    const int closedAt = Time::FrameCount();
    gateway.Server().HangUp(gateway.Server().Clients() - 1);
    ASSERT_TRUE(WaitUntil([] { return Shows(UIInfantrySelectPanel::NO_GATEWAY.Local()); }));
    Log::Info("The wait ended {} frames after the gateway closed", Time::FrameCount() - closedAt);
    EXPECT_TRUE(Shows("Cannot reach the server."));
    if (std::getenv("ANVIL_SHOTS")) Screenshot("lobby_gateway_closed");
    Confirm();
    EXPECT_TRUE(Shows("开始游戏"));
    Match(2);
}

TEST_F(QueueTest, AGatewayThatFallsSilentWhileQueuedEndsTheWaitWithinTheKeepAlivesLimit) {
    HeldClock clock;
    Match();
    // Every call so far has had its answer.
    ASSERT_TRUE(WaitUntil([&] { return log.Count("login ok") == 1 && UIInfantrySelectPanel::ins->IsQueued(); }));
    gateway.FallSilent();
    // The keep-alive goes out within its period, and goes unanswered for a call's budget.
    constexpr std::chrono::milliseconds STEP(1001);
    const auto limit = std::chrono::seconds(static_cast<int>(DevConfig::TimeTickForRPC) + 10) + 2 * STEP;
    std::chrono::milliseconds silent{};
    for (; silent < limit && !Shows(UIInfantrySelectPanel::NO_GATEWAY.Local()); silent += STEP) {
        clock.Advance(STEP);
        RunFrames(2);
    }
    EXPECT_TRUE(Shows(UIInfantrySelectPanel::NO_GATEWAY.Local())) << "not within " << silent.count() << " ms";
    EXPECT_GE(silent, std::chrono::seconds(10)) << "not before a call's budget";
    Log::Info("The wait ended {} ms of the clock after the gateway fell silent", silent.count());
    EXPECT_TRUE(WaitUntil([&] { return gateway.Calls("rpc.tick").size() == 1; })) << "the keep-alive went unanswered";
    Confirm();

    gateway.FallSilent(false);
    Match(2);
}

TEST_F(QueueTest, TheWaitIsCountedAndGivenUpAfterThreeMinutes) {
    Match();
    Tap("Match Button");
    RunSeconds(179);
    EXPECT_TRUE(Shows("匹配中(179)"));
    RunSeconds(1.5f);
    EXPECT_TRUE(Shows("匹配超时，请稍后再试，去玩玩单人版吧"));
    EXPECT_TRUE(Shows("开始游戏"));
    EXPECT_TRUE(WaitUntil([&] { return gateway.Calls("match.parkour_dequeue").size() == 1; }));
    EXPECT_EQ(gateway.Calls("match.parkour_enqueue").size(), 1u);
}

TEST_F(QueueTest, AnIgnoredRequestWaitsWithoutAClockUntilThePlayerGoesBack) {
    gateway.Answer("match.parkour_enqueue", "1");
    Match();
    ASSERT_TRUE(WaitUntil([] { return UIInfantrySelectPanel::ins->time == 0; }));
    RunSeconds(UIInfantrySelectPanel::MATCH_TIMEOUT + 2);
    EXPECT_TRUE(Shows("匹配中(0)")) << "the text that it had";
    EXPECT_FALSE(Reaches("Confirm Button"));
    EXPECT_EQ(UIInfantrySelectPanel::ins->m_eMatchState, EMatchState::Matching);
    Tap("Back Button");
    EXPECT_EQ(UIInfantrySelectPanel::ins->m_eMatchState, EMatchState::None);
    EXPECT_TRUE(WaitUntil([&] { return gateway.Calls("match.parkour_dequeue").size() == 1; }));
}

TEST_F(QueueTest, AMatchWhoseRoomCannotBeUsedEndsTheWaitWithTheNetworkErrorAtOnce) {
    const char* const matches[] = {
        R"({"ip": "127.0.0.1", "port": 0, "vid": 1, "rid": 77, "token": 9})",
        R"({"ip": "127.0.0.1", "port": "8200", "vid": 1, "rid": 77, "token": 9})",
    };
    for (std::size_t nth = 1; const char* match : matches) {
        Match(nth++);
        gateway.Push("lobby", "T1_ParkourMatchSuccess", match);
        ASSERT_TRUE(WaitUntil([] { return Scenes::Current().name == "Island"; })) << match;
        // At the battle's first look at its link, as for a room that is not there.
        EXPECT_TRUE(RunUntil([] { return InputCancasRoot::ins->neterr->IsActive(); }, 1)) << match;
        Tap("Network Error Button");
        RunFrames(2);
        OpenLobby();
    }
    EXPECT_EQ(log.Count("The match names no room"), 1);
    EXPECT_EQ(log.Count("The match does not map"), 1);
}

TEST_F(ReturningGatewayTest, WhileItIsDownMatchSaysWhyAndOnceItIsBackMatchReachesIt) {
    gateway.Server().Refuse();
    gateway.Server().HangUp(0);
    ASSERT_TRUE(WatcherGivesUp());

    Tap("Match Button");
    ASSERT_TRUE(WaitUntil([] { return Shows(UIInfantrySelectPanel::NO_GATEWAY.Local()); }));
    EXPECT_TRUE(Shows("Cannot reach the server."));
    EXPECT_EQ(GatewayServer::ins->RetryTimes, 1) << "dialled again";
    Confirm();

    gateway.Server().Refuse(false);
    Match();
}

TEST_F(GatewayDownAtStartTest, MatchShowsAtOnceThatItHasBegunAndGivesTheTryItsTimeOnTheClock) {
    ASSERT_TRUE(WatcherGivesUp());
    // Its last try may still be on its way to the refusal, and a tap would join it.
    ASSERT_TRUE(WaitUntil([] { return !GatewayServer::IsTrying(); }));
    HeldClock clock;
    // The next try reads the server list afresh, and hangs there.
    web.Hang("/kv//serverlist_3.json");
    Tap("Match Button");
    EXPECT_TRUE(Shows("匹配中(0)"));
    if (std::getenv("ANVIL_SHOTS")) Screenshot("lobby_dialling");

    // Frames that run ahead of the clock, as on a quick machine, do not use the wait up.
    // Half a second past 12, since game time has grown large enough by now to count 360 frames as a little less.
    const int frames = RoundToInt(12.5f / Time::MAX_DELTA);
    for (int frame = 0; frame < frames; ++frame) engine->RunFrame(Time::MAX_DELTA);
    EXPECT_TRUE(Shows("匹配中(12)"));
    EXPECT_FALSE(Shows(UIInfantrySelectPanel::NO_GATEWAY.Local()));
    clock.Advance(UIInfantrySelectPanel::GATEWAY_WAIT + std::chrono::milliseconds(1));
    RunFrames();
    EXPECT_TRUE(Shows(UIInfantrySelectPanel::NO_GATEWAY.Local()));
}

TEST_F(GatewayDownAtStartTest, TheWatcherGivesUpButTappingOnlineDialsAgain) {
    ASSERT_TRUE(WatcherGivesUp());
    gateway.Server().Refuse(false);
    RunSeconds(60);
    EXPECT_FALSE(RpcClient::ins().IsConnected()) << "the watcher keeps to its own limit";

    Tap("Back Button");
    OpenLobby();
    ASSERT_TRUE(WaitUntil([] { return RpcClient::ins().IsConnected(); }));
    Match();
}

TEST_F(LobbyTest, AMatchIsPlayedWithoutBotsOrModes) {
    Enter();
    GameManager::instance->nightMode = true;
    UIInfantrySelectPanel::SaveGameSettings();
    EXPECT_FALSE(GameManager::instance->nightMode);
    EXPECT_EQ(GameManager::instance->victoryPoints, 25);
    EXPECT_EQ(ActorManager::instance->team0Bots + ActorManager::instance->team1Bots, 0);
}

}  // namespace
}  // namespace anvil
