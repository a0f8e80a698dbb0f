#include <thread>

#include "bench/memory.h"
#include "bench/room_load.h"
#include "engine/platform/log.h"
#include "net/online_battle.h"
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
    bool Play(double seconds, const std::function<bool()>& done = {}) {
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

    double startMegabytes = 0;
    Clock::duration longestFrame{};
};

TEST_F(LoadedRoom, TwoHundredMessagesASecondAreKeptUpWithAndTheScoreBehindThemComesAtOnce) {
    RoomLoad room({.behaviour = Behaviour::Steady, .rate = 200, .soldiers = 20});
    Join(room);
    Play(20);
    room.SendScore(3, 7);
    ASSERT_TRUE(Play(5, [] { return ScoreUi::instance->redScore == 7; }));
    const auto lag = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - room.ScoreSentAt());
    Log::Info("The score came {} ms after it was sent", lag.count());
    EXPECT_LT(lag, 1s);
    EXPECT_EQ(ScoreUi::instance->blueScore, 3);
    EXPECT_GT(room.Sent(), 3900);

    // The last status of the eleventh member put him in the second row, second column.
    EXPECT_TRUE(IsNear(Soldier(RoomLoad::FIRST_SOLDIER + 11).Position(), {3.5f, 0, 3}, 1));
    EXPECT_TRUE(BattleServer::IsNetwork());
    EXPECT_FALSE(ShowsNetworkError());
    ExpectTheGameToHaveHeld();
}

/// As fast as the client reads, and faster than a frame's share can apply.
class FloodingRoom : public LoadedRoom, public testing::WithParamInterface<RoomLoad::Plan> {};

TEST_P(FloodingRoom, DropsTheLinkAndTheBattleGoesOn) {
    RoomLoad room(GetParam());
    Join(room);
    EXPECT_TRUE(Play(10, ShowsNetworkError));
    EXPECT_EQ(log.Count("The room server's link is dropped"), 1);
    ExpectTheGameToHaveHeld();
}

INSTANTIATE_TEST_SUITE_P(Rates, FloodingRoom,
                         testing::Values(RoomLoad::Plan{.behaviour = Behaviour::Flood},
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
    ExpectTheGameToHaveHeld();
}

}  // namespace
}  // namespace anvil
