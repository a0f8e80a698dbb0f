#include <gmock/gmock.h>

#include <fstream>
#include <thread>

#include "foundation/color_scheme.h"
#include "foundation/pacing.h"
#include "net/online_battle.h"
#include "net/room/battle_sockets.h"
#include "net/room/public_data.h"
#include "player/touch/input_canvas_root.h"
#include "support/engine/fingers.h"
#include "ui/battle/score_ui.h"

namespace anvil {
namespace {

using Type = CustomMsgType;
using BattleRoomThreads = OnlineBattle;

/// How long the calling thread has been blocked since this was made: off the processor, and not for want of one. Time
/// lost to other work on a busy machine is not in it; a wait for a socket, a lock or a sleep is.
class ThreadWaits {
    using Clock = std::chrono::steady_clock;

public:
    ThreadWaits() : wall(Clock::now()), onProcessor(Read()) {}

    Clock::duration Blocked() const { return (Clock::now() - wall) - (Read() - onProcessor); }

private:
    /// The thread's time running and waiting to run, which the kernel keeps.
    static Clock::duration Read() {
        std::ifstream stats("/proc/thread-self/schedstat");
        long long running = 0, runnable = 0;
        if (!(stats >> running >> runnable)) ADD_FAILURE() << "no scheduler statistics of this thread";
        return std::chrono::nanoseconds(running + runnable);
    }

    Clock::time_point wall;
    Clock::duration onProcessor;
};

TEST_F(BattleRoomThreads, JoinsUploadsTheMapAndOpensTheSideChannel) {
    Enter(room.Server().Port());
    EXPECT_EQ(Hex(Sent(Type::join_room)),
              "01 07 05 03 00 00 00 37 37 00 08 07 06 05 04 03 02 01 09 00 00 00 01 01 00 01 00 00 00 01 00 01");
    EXPECT_EQ(Hex(Sent(Type::upload_capturepoint)),
              "01 07 21 02 00 00 00 00 00 00 00 00 00 00 16 c3 01 00 00 00 00 00 00 00 00 00 00 16 43 02");
    EXPECT_FALSE(ActorManager::instance->IsCallPending("SpawnWave"));
    RunSeconds(5);
    Sent(Type::upload_capturepoint, NetTransferrType::Tcp, 2);

    room.Send(0, Command(Type::join_room).WriteByte(ME).WriteByte(TEAM_RED).WriteByte(0));
    MsgStream spawners = Sent(Type::upload_vehiclespawnner);
    ASSERT_EQ(spawners.Byte(), 4);
    for (float x = 0; const int kind : {2, 1, 3, 0}) {
        EXPECT_EQ(spawners.Byte(), kind);
        EXPECT_TRUE(IsNear(spawners.Xyz(), {x += 32, 0, 0}, 1));
        EXPECT_EQ(spawners.Xyzw(), Quaternion::IDENTITY);
    }
    EXPECT_EQ(Soldier(ME).team, TEAM_RED);

    // The introduction is repeated while the server says nothing on the side channel.
    room.FallSilent();
    room.OfferUdp(0);
    EXPECT_EQ(Hex(Sent(Type::udp_info, NetTransferrType::Udp, 2)), "01 07 1a 00 00 00 00 82 23 00 00");
    EXPECT_THAT(room.Received(0, Type::player_status), testing::IsEmpty());
}

TEST_F(BattleRoomThreads, CapturePointsGoByTheIdsThatTheServerGives) {
    JoinAndSpawn();
    MsgStream ids = Command(Type::upload_capturepoint);
    ids.WriteByte(4).WriteByte(7).WriteXyz(Vector3::ZERO).WriteByte(8).WriteXyz(BLUE_HOME);
    Apply(ids.WriteByte(101).WriteXyz(BLUE_HOME).WriteByte(0).WriteXyz(RED_HOME));
    EXPECT_EQ(blueHome->syncID, 8);
    EXPECT_EQ(redHome->syncID, 7) << "the last of two that are equally near";

    MsgStream captures = Command(Type::sync_capture);
    captures.WriteByte(4).WriteByte(99).WriteInt16(0).WriteFloat(5).WriteByte(8).WriteInt16(2).WriteFloat(5);
    Apply(captures.WriteByte(8).WriteInt16(1).WriteFloat(NAN).WriteByte(7).WriteInt16(-1).WriteFloat(2.5f));
    EXPECT_EQ(blueHome->owner, TEAM_BLUE);
    EXPECT_EQ(redHome->owner, TEAM_NONE);
    EXPECT_EQ(redHome->capturing, 2.5f);
    EXPECT_EQ(log.Count("Skipped a sync_capture"), 2);
}

TEST_F(BattleRoomThreads, ABadMessageCostsOnlyItself) {
    JoinAndSpawn();
    for (const MsgType type : {MsgType::UPDATE_TRANSFORM, MsgType::PLAYER_ATTACK, MsgType{99}})
        room.Send(0, MsgStream::Create(type));
    room.Send(0, Command(Type::max));
    room.Send(0, Command(Type::spawn_vehicle).WriteByte(1).WriteByte(9).WriteInt16(1));
    room.Send(0, Command(Type::new_player_enter).WriteByte(3).WriteByte(2));
    room.Send(0, Command(Type::sync_score).WriteInt32(3).WriteInt32(4).WriteBool(false));

    EXPECT_TRUE(WaitUntil([] { return ScoreUi::instance->redScore == 4; }));
    EXPECT_FALSE(BattleServer::ins->GetSyncablePlayer(3));
    ExpectError("parse type:PLAYER_ATTACK");
    ExpectError("parse type:99");
    ExpectError("can not find spawn car spawnner-id 9");
}

/// Waits, without running a frame, until so many received messages wait for the client.
bool Arrive(int count) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (BattleServer::Backlog() < count && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return BattleServer::Backlog() == count;
}

MsgStream Score(int blue) {
    MsgStream msg = MsgStream::Create(Type::sync_score);
    msg.WriteInt32(blue).WriteInt32(0).WriteBool(false);
    return msg;
}

TEST_F(BattleRoomThreads, TheMainSocketsMessagesAreTakenFirst) {
    JoinAndSpawn();
    room.Send(0, Score(1), NetTransferrType::Udp);
    ASSERT_TRUE(Arrive(1));
    room.Send(0, Score(2));
    ASSERT_TRUE(Arrive(2));
    for (const int blue : {2, 1}) {
        std::optional<MsgStream> msg = BattleServer::PickOneMsg();
        ASSERT_TRUE(msg);
        EXPECT_EQ(msg->Int(), blue);
    }
    EXPECT_FALSE(BattleServer::PickOneMsg());
}

TEST_F(BattleRoomThreads, AFrameAppliesAFloorOfMessagesHoweverSlowThenWhatStartsWithinItsShare) {
    using std::chrono::microseconds;
    JoinAndSpawn();
    // Each message takes `each` on the client's clock; the score that it applies is its number.
    PacingClock::Clock::time_point start{};
    int from = 0;
    microseconds each{};
    PacingClock::Set([&] { return start + each * (ScoreUi::instance->blueScore - from); });
    struct Case {
        int sent;
        microseconds each;
        /// How many the first frame applies.
        int first;
    };
    const Case cases[] = {
        {300, microseconds(0), BattleServer::MAX_MESSAGES_PER_FRAME},
        {300, microseconds(5000), BattleServer::MIN_MESSAGES_PER_FRAME},  // a busy machine
        {300, microseconds(40), 125},                                     // the floor, then 5 ms' worth in all
    };
    for (const Case& test : cases) {
        start = PacingClock::Now();
        from = ScoreUi::instance->blueScore;
        each = test.each;
        for (int blue = from + 1; blue <= from + test.sent; ++blue) room.Send(0, Score(blue));
        ASSERT_TRUE(Arrive(test.sent));
        RunFrames();
        EXPECT_EQ(ScoreUi::instance->blueScore - from, test.first) << test.each.count() << " us a message";
        RunFrames(test.sent / BattleServer::MIN_MESSAGES_PER_FRAME);
        EXPECT_EQ(ScoreUi::instance->blueScore - from, test.sent);
    }
    EXPECT_FALSE(ShowsNetworkError());
}

/// Refused, and a port that no address can have, as a match answer may name.
class UnreachableRoomThreads : public OnlineBattle, public testing::WithParamInterface<int> {};

TEST_P(UnreachableRoomThreads, ShowTheNetworkErrorAtOnceAndTheBattleGoesOffline) {
    Enter(GetParam() ? GetParam() : LoopbackServer::ClosedPort());
    EXPECT_TRUE(WaitUntil(ShowsNetworkError));
    RunSeconds(13.5f);
    EXPECT_TRUE(BattleServer::IsNetwork());
    RunSeconds(1.5f);
    EXPECT_FALSE(BattleServer::IsNetwork());
}

INSTANTIATE_TEST_SUITE_P(Ports, UnreachableRoomThreads, testing::Values(0, 99999));

TEST_F(BattleRoomThreads, ARoomThatNeverAnswersHoldsNoFrameAndTheMenuAndAnOfflineBattleFollowItsError) {
    using Clock = std::chrono::steady_clock;
    // Its listener's queue is full, so the connect is left unanswered, as behind a firewall that drops the port.
    DeafListener deaf;
    deaf.Fill();
    const Clock::time_point start = Clock::now();
    // The dial begins in the battle's first frame, among those that the battle's start runs.
    ThreadWaits waits;
    Enter(deaf.Port());
    Clock::duration longestWait = waits.Blocked();
    // Frames at the clock's pace, while the dial waits and until the error is up.
    int whileDialling = 0;
    while (!ShowsNetworkError() && Clock::now() - start < 4 * TcpSocket::CONNECT_TIME_LIMIT) {
        const bool dialling = log.Count("timed out") == 0;
        const Clock::time_point begun = Clock::now();
        const ThreadWaits frame;
        engine->RunFrame(Time::FIXED_STEP);
        longestWait = std::max(longestWait, frame.Blocked());
        if (dialling) ++whileDialling;
        std::this_thread::sleep_until(begun + std::chrono::duration<float>(Time::FIXED_STEP));
    }
    ASSERT_TRUE(ShowsNetworkError());
    EXPECT_GE(Clock::now() - start, TcpSocket::CONNECT_TIME_LIMIT) << "not before the dial has run out of time";
    // A game thread that waits for the dial runs no frame while it waits, and a frame that waits at all is found by
    // its blocked time, which a busy machine does not lengthen.
    EXPECT_GE(whileDialling, 10);
    EXPECT_LT(longestWait, std::chrono::duration<float>(Time::FIXED_STEP)) << "the game thread waited";

    Tap(*engine, "Network Error Button");
    RunFrames(2);
    EXPECT_EQ(Scenes::Current().name, "GameLogin");
    BattleServer::SelectedNetworkMode = false;
    StartBattle({.blueBots = 1, .redBots = 1, .spawnTime = 1, .navigation = true});
    // Bots first come with the third wave.
    EXPECT_TRUE(RunUntil([] { return ActorManager::AliveActorsOnTeam(TEAM_RED).size() == 1; }, 40));
    EXPECT_EQ(ActorManager::AliveActorsOnTeam(TEAM_BLUE).size(), 1u);
    EXPECT_FALSE(BattleServer::HasInstance() || BattleServer::IsNetwork());
}

TEST_F(BattleRoomThreads, AnsweredPingsKeepTheLinkAndTheThirdUnansweredOneDropsIt) {
    JoinAndSpawn();
    for (int ping = 0; ping < 4; ++ping) {
        RunSeconds(5);
        ASSERT_TRUE(WaitUntil([] { return BattleServer::pingMsgNum == 0; }));
    }

    room.FallSilent();
    RunSeconds(9.5f);
    EXPECT_TRUE(BattleServer::IsNetwork());
    RunSeconds(6.5f);
    EXPECT_FALSE(BattleServer::IsNetwork());
    EXPECT_TRUE(ShowsNetworkError());
}

TEST_F(BattleRoomThreads, ARoomOnAnIpv6AddressHearsThePlayersStatusOnItsSideChannel) {
    RoomWire ipv6({}, Loopback::V6);
    Enter(ipv6.Server().Port(), "::1");
    ASSERT_TRUE(WaitUntil([&] { return !ipv6.Received(0, Type::join_room).empty(); }));
    ipv6.Send(0, Command(Type::join_room).WriteByte(ME).WriteByte(TEAM_BLUE).WriteByte(0));
    ipv6.Send(0, Command(Type::respawn_player).WriteByte(ME).WriteInt16(100).WriteInt32(0));
    ipv6.OfferUdp(0);
    EXPECT_TRUE(WaitUntil([&] { return !ipv6.Received(0, Type::player_status, NetTransferrType::Udp).empty(); }));
    EXPECT_TRUE(ipv6.HasUdp(0));
    EXPECT_EQ(log.Count("Address family"), 0);
}

TEST_F(BattleRoomThreads, AHangUpShowsTheNetworkErrorOnce) {
    JoinAndSpawn();
    room.Server().HangUp(0);
    EXPECT_TRUE(WaitUntil(ShowsNetworkError));

    InputCancasRoot::ins->neterr->SetActive(false);
    RunSeconds(2);
    EXPECT_FALSE(ShowsNetworkError());
}

TEST_F(BattleRoomThreads, TheVerdictEndsTheLinkWithoutANetworkError) {
    JoinAndSpawn();
    room.Send(0, Command(Type::sync_score).WriteInt32(1).WriteInt32(30).WriteBool(true).WriteByte(2));
    ASSERT_TRUE(WaitUntil([&] { return !room.Server().IsOpen(0); }));
    RunSeconds(2);
    EXPECT_TRUE(ScoreUi::instance->gameEnded);
    EXPECT_FALSE(ScoreUi::instance->blueWon);
    EXPECT_FALSE(ShowsNetworkError());

    Destroy(&BattleServer::ins->Object());
    RunFrames();
    EXPECT_EQ(PublicData::ins().port, 0);
}

}  // namespace
}  // namespace anvil
