#include <thread>

#include "bench/memory.h"
#include "bench/room_load.h"
#include "engine/platform/log.h"
#include "foundation/pacing.h"
#include "net/online_battle.h"
#include "player/fps_actor_controller.h"
#include "support/held_clock.h"
#include "ui/battle/score_ui.h"

namespace anvil {
namespace {

using namespace std::chrono_literals;
using Behaviour = RoomLoad::Behaviour;
using Clock = std::chrono::steady_clock;

/// A network battle against a room that is busy or hostile, played at the clock's pace of 30 frames a second, as a
/// phone plays it. The room writes its bytes without the client's codec.
class LoadedRoom : public OnlineBattle {
protected:
    static constexpr auto FRAME = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(1 / 30.0f));
    /// The room's messages, once the game has applied them, and the battle's own growth.
    static constexpr double MEMORY_SLACK_MB = 30;

    /// Plays for at most `seconds` of the clock, or until `done`; answers whether it came.
    virtual bool Play(double seconds, const std::function<bool()>& done = {}) {
        const Clock::time_point start = Clock::now();
        for (int frame = 1; Clock::now() - start < std::chrono::duration<double>(seconds); ++frame) {
            const Clock::time_point before = Clock::now();
            RunFrames();
            longestFrame = std::max(longestFrame, Clock::now() - before);
            if (done && done()) return true;
            std::this_thread::sleep_until(start + frame * FRAME);
        }
        return false;
    }

    void Join(const RoomLoad& room) {
        Enter(room.Port());
        startMegabytes = HeldMegabytes();
        ASSERT_TRUE(Play(10, [&] { return room.Admitted(); }));
    }

    /// The game still plays, in about the memory that it began with, and no frame held it for long.
    void ExpectTheGameToHaveHeld() {
        const int frames = Time::FrameCount();
        Play(1);
        const double growth = HeldMegabytes() - startMegabytes;
        const auto longest = std::chrono::duration_cast<std::chrono::milliseconds>(longestFrame);
        Log::Info("The game grew by {:.1f} MB, and its longest frame took {} ms", growth, longest.count());
        EXPECT_GT(Time::FrameCount(), frames + 20);
        EXPECT_LT(growth, MEMORY_SLACK_MB);
        EXPECT_LT(longestFrame, 1s);
    }

    /// The client's pacing follows frame time, not the machine's speed: within a frame its clock stands still.
    static void PaceByFrames() {
        PacingClock::Set([] {
            return PacingClock::Clock::time_point() + std::chrono::duration_cast<PacingClock::Clock::duration>(
                                                          std::chrono::duration<double>(Time::PreciseReal()));
        });
    }

    /// Runs `seconds` of frames as fast as they go, and while the link lasts waits after each ping for its echo, so
    /// that the ping watchdog cannot end the link however slow the machine is.
    void RunWithEchoes(float seconds) {
        for (int frames = RoundToInt(seconds / Time::FIXED_STEP); frames > 0; --frames) {
            RunFrames();
            ASSERT_TRUE(WaitUntil([] { return BattleServer::pingMsgNum == 0 || ShowsNetworkError(); }));
        }
    }

    double startMegabytes = 0;
    Clock::duration longestFrame{};
};

/// A room that goes on sending at 200 messages a second while the game runs no frames (in the background, or held up),
/// once, or twice with one frame between: then 4,200 messages, under 600 KiB, wait. The device's clock is held, and the
/// room keeps to it too: a frame moves it on by a frame's length, a pause by the pause's, and the next frame comes once
/// what the room sent in that time is in the client's queue. So the backlog is the same on a quick machine as on a busy
/// one, and nothing waits for the clock on the wall.
class PausedRoom : public LoadedRoom, public testing::WithParamInterface<std::vector<std::chrono::seconds>> {
protected:
    static constexpr int RATE = 200;

    /// Each frame in step with the room, and the echo of any ping that it sent in before the next.
    bool Play(double seconds, const std::function<bool()>& done = {}) override {
        for (int frames = RoundToInt(seconds / Time::FIXED_STEP); frames > 0; --frames) {
            Deliver(FRAME);
            const Clock::time_point before = Clock::now();
            RunFrames();
            longestFrame = std::max(longestFrame, Clock::now() - before);
            AwaitEcho();
            if (done && done()) return true;
        }
        return false;
    }

    void EnterAndJoin() {
        Enter(steadyRoom.Port());
        startMegabytes = HeldMegabytes();
        // The admission and the respawns behind it applied; the room sends nothing more until the clock moves on.
        ASSERT_TRUE(WaitUntil([&] { return steadyRoom.Admitted() && !FpsActorController::instance->actor->dead; }));
    }

    /// No frames for `seconds`, while the room goes on sending, and then one frame as long as the pause, as the game's
    /// frame pacer gives it.
    void Pause(std::chrono::seconds seconds) {
        Deliver(seconds);
        engine->RunFrame(std::chrono::duration<float>(seconds).count());
        AwaitEcho();
    }

    /// Ends the room's stream with the score, and waits until the client holds it.
    void SendScore(int blue, int red) {
        const int waiting = BattleServer::Backlog();
        steadyRoom.SendScore(blue, red);
        scored = true;
        ASSERT_TRUE(AwaitOtherThreads([&] { return BattleServer::Backlog() > waiting; }));
    }

    HeldClock clock;
    RoomLoad steadyRoom{
        {.behaviour = Behaviour::Steady, .rate = RATE, .soldiers = 20, .clock = [this] { return clock.Now(); }}};

private:
    /// Moves the clock on, and waits until what the room sends in that time has reached the client's queue.
    void Deliver(Clock::duration by) {
        const long sentBefore = steadyRoom.Sent();
        const int waiting = BattleServer::Backlog();
        clock.Advance(by);
        if (scored) return;
        sinceAdmission += by;
        const double due = RATE * std::chrono::duration<double>(sinceAdmission).count();
        ASSERT_TRUE(AwaitOtherThreads([&] { return static_cast<double>(steadyRoom.Sent()) >= due; }));
        const long sent = steadyRoom.Sent() - sentBefore;
        ASSERT_TRUE(AwaitOtherThreads([&] { return BattleServer::Backlog() >= waiting + sent; }));
    }

    /// The watchdog may not end the link because frames ran ahead of the room's echoes.
    void AwaitEcho() {
        ASSERT_TRUE(AwaitOtherThreads([] { return BattleServer::pingMsgNum == 0 || ShowsNetworkError(); }));
    }

    /// For the room's thread and the client's sockets, running no frames, and in vain once the link is dropped: at most
    /// 20 s of the clock.
    bool AwaitOtherThreads(const std::function<bool()>& done) const {
        const Clock::time_point deadline = Clock::now() + 20s;
        while (!done()) {
            if (Clock::now() > deadline || log.Count("link is dropped") > 0) return false;
            std::this_thread::sleep_for(100us);
        }
        return true;
    }

    Clock::duration sinceAdmission{};
    bool scored = false;
};

TEST_P(PausedRoom, IsCaughtUpWithAndKeepsItsLink) {
    EnterAndJoin();
    Play(5);
    std::chrono::seconds paused{};
    for (const std::chrono::seconds pause : GetParam()) {
        Pause(pause);
        paused += pause;
    }
    SendScore(3, 7);
    const int resumed = Time::FrameCount();
    ASSERT_TRUE(Play(5, [] { return ScoreUi::instance->redScore == 7; }));
    Log::Info("The score behind the backlog came {} frames after the game went on", Time::FrameCount() - resumed);
    EXPECT_LE(Time::FrameCount() - resumed, 30);
    EXPECT_EQ(ScoreUi::instance->blueScore, 3);
    EXPECT_GT(steadyRoom.Sent(), RATE * paused.count());

    // The last status of the eleventh member put him in the second row, second column.
    EXPECT_TRUE(IsNear(Soldier(RoomLoad::FIRST_SOLDIER + 11).Position(), {3.5f, 0, 3}, 1));
    EXPECT_TRUE(BattleServer::IsNetwork());
    EXPECT_FALSE(ShowsNetworkError());
    EXPECT_EQ(log.Count("link is dropped"), 0);
    ExpectTheGameToHaveHeld();
}

INSTANTIATE_TEST_SUITE_P(Pauses, PausedRoom, testing::Values(std::vector{15s}, std::vector{15s, 6s}),
                         [](const testing::TestParamInfo<std::vector<std::chrono::seconds>>& pauses) {
                             std::string name;
                             for (const std::chrono::seconds pause : pauses.param)
                                 name += Format("{}{}s", name.empty() ? "" : "Then", pause.count());
                             return name;
                         });

/// As fast as the client reads, and faster than a frame's share can apply.
class FloodingRoom : public LoadedRoom, public testing::WithParamInterface<RoomLoad::Plan> {};

TEST_P(FloodingRoom, DropsTheLinkAndTheBattleGoesOn) {
    RoomLoad room(GetParam());
    Join(room);
    // Judged over frames, however long they take on a busy machine: within two spans of them.
    const int joined = Time::FrameCount();
    EXPECT_TRUE(Play(120, ShowsNetworkError));
    EXPECT_LE(static_cast<float>(Time::FrameCount() - joined) * Time::FIXED_STEP,
              static_cast<float>(2 * BattleServer::DRAIN_TIME.count()));
    EXPECT_EQ(log.Count("link is dropped"), 1);
    ExpectTheGameToHaveHeld();
}

/// A frame applies at most 256 messages, 7,680 a second at 30 frames a second.
INSTANTIATE_TEST_SUITE_P(Rates, FloodingRoom,
                         testing::Values(RoomLoad::Plan{.behaviour = Behaviour::Flood},
                                         RoomLoad::Plan{.behaviour = Behaviour::Steady, .rate = 8000},
                                         RoomLoad::Plan{.behaviour = Behaviour::Steady, .rate = 20000}),
                         [](const testing::TestParamInfo<RoomLoad::Plan>& plan) {
                             return plan.param.behaviour == Behaviour::Flood ? std::string("AsFastAsItIsRead")
                                                                             : Format("{}ASecond", plan.param.rate);
                         });

TEST_F(LoadedRoom, ARoomThatPingsAndStopsReadingDropsTheLinkAndTheBattleGoesOn) {
    RoomLoad room({.behaviour = Behaviour::Deaf});
    Join(room);
    EXPECT_TRUE(Play(10, ShowsNetworkError));
    EXPECT_EQ(log.Count("the send queue is full"), 1);
    EXPECT_EQ(log.Count("link is dropped"), 1);
    ExpectTheGameToHaveHeld();
}

TEST_F(LoadedRoom, AJoinThatIsNeverAnsweredEndsInTheNetworkError) {
    RoomLoad room({.behaviour = Behaviour::Unjoinable});
    PaceByFrames();
    Enter(room.Port());
    RunWithEchoes(static_cast<float>(BattleServer::JOIN_TIME_LIMIT.count()) - 1);
    EXPECT_FALSE(ShowsNetworkError());
    RunWithEchoes(2);
    EXPECT_TRUE(ShowsNetworkError());
    EXPECT_EQ(log.Count("it has not answered the join"), 1);
}

TEST_F(LoadedRoom, ARoomThatNeverRespawnsThePlayerEndsInTheNetworkError) {
    RoomLoad room({.behaviour = Behaviour::Unrespawning});
    Enter(room.Port());
    ASSERT_TRUE(Play(10, [] { return BattleServer::ins->hasevet; }));
    RunWithEchoes(static_cast<float>(BattleServer::RESPAWN_TIME_LIMIT.count()) - 1);
    EXPECT_FALSE(ShowsNetworkError());
    EXPECT_TRUE(FpsActorController::instance->actor->dead);
    RunWithEchoes(2);
    EXPECT_TRUE(ShowsNetworkError());
    EXPECT_EQ(log.Count("it has not respawned the player"), 1);
}

TEST_F(LoadedRoom, EchoesOfPingsNeverSentDoNotHideARoomGoneSilent) {
    RoomLoad room({.behaviour = Behaviour::FalseEchoes});
    Join(room);
    // The echoes come before the score on the same stream, so they have all been counted once it is applied.
    room.SendScore(1, 2);
    ASSERT_TRUE(WaitUntil([] { return ScoreUi::instance->redScore == 2; }));
    const float silentFrom = Time::Now();
    ASSERT_TRUE(RunUntil([] { return !BattleServer::IsNetwork(); }, 30));
    EXPECT_LE(Time::Now() - silentFrom, 20);
    EXPECT_TRUE(RunUntil(ShowsNetworkError, 1));
}

}  // namespace
}  // namespace anvil
