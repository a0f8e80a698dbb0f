#include <thread>

#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "foundation/color_scheme.h"
#include "net/online_battle.h"
#include "player/fps_actor_controller.h"
#include "support/engine/fingers.h"
#include "support/engine/screenshot.h"
#include "support/held_clock.h"

namespace anvil {
namespace {

using Type = CustomMsgType;

/// A network battle whose room has been dialled and asked to join, while the clock stands still: the waits for the
/// room's respawns count frame time, which the test gives each frame, so nothing here depends on the machine's speed.
/// Messages come through the room's socket, and each frame applies what had come before it.
class RoomWaitThreads : public OnlineBattle {
protected:
    static constexpr float LIMIT = BattleServer::RESPAWN_TIME_LIMIT.count();
    /// The link is checked that often, and the error shown at the next check.
    static constexpr float CHECK = 0.5f;

    explicit RoomWaitThreads(SystemLanguage language = SystemLanguage::English) {
        device.forcedLanguage = language;
        Device::Use(device);
        Enter(room.Server().Port());
        Sent(Type::join_room);
        // The room echoes each ping, but frames here run ahead of the echoes.
        StopPingWatchdog();
    }

    /// Has the room send it, and waits for it without a frame.
    void Deliver(const MsgStream& msg) {
        const int before = BattleServer::Backlog();
        room.Send(0, msg);
        ASSERT_TRUE(AwaitWithoutFrames([&] { return BattleServer::Backlog() > before; }));
    }

    /// Answers the join; the frame applies the answer.
    void Join() {
        Deliver(Command(Type::join_room)
                    .WriteByte(ME)
                    .WriteByte(TEAM_BLUE)
                    .WriteByte(1)
                    .WriteByte(FOE)
                    .WriteByte(TEAM_RED));
        RunFrames();
    }

    static MsgStream RespawnOrder(int id) {
        return std::move(Command(Type::respawn_player).WriteByte(id).WriteInt16(100).WriteInt32(0));
    }
    /// By the foe's hand, unless another is named.
    static MsgStream Kill(int id, int by = FOE, float damage = 100) {
        MsgStream msg = Command(Type::send_take_damage);
        return std::move(msg.WriteByte(1).WriteInt16(id).WriteInt16(by).WriteFloat(damage).WriteInt16(0));
    }
    static MsgStream HealthResupply() {
        return std::move(Command(Type::sync_sceneobject).WriteByte(3).WriteInt16(1).WriteByte(1).WriteInt16(100));
    }

    static bool AwaitWithoutFrames(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return done();
    }

    static Actor& Me() { return *FpsActorController::instance->actor; }

    Device device;
    HeldClock clock;
};

/// Still in the sky where the join left him, with nothing in his hands.
bool IsUnplaced(const Actor& soldier) {
    return soldier.Position().y > 900 && soldier.ActiveWeaponSlot() == -1;
}

TEST_F(RoomWaitThreads, ARespawnOrderThatFindsThePlayerRevivedByAResupplyLeavesTheWaitToItsLimit) {
    Join();
    Deliver(HealthResupply());
    Deliver(RespawnOrder(ME));
    RunFrames();
    EXPECT_FALSE(Me().dead) << "the resupply revives him";
    EXPECT_TRUE(IsUnplaced(Me())) << "and the order is refused";

    RunSeconds(LIMIT - CHECK);
    EXPECT_FALSE(ShowsNetworkError());
    RunSeconds(2 * CHECK);
    EXPECT_TRUE(ShowsNetworkError());
    EXPECT_EQ(log.Count("it has not respawned the player"), 1);
}

TEST_F(RoomWaitThreads, APlayerRevivedByAResupplyGivesUpThatLifeWithKAndTheRoomBringsHimBack) {
    Join();
    Deliver(HealthResupply());
    RunFrames();
    ASSERT_FALSE(Me().dead);

    // The room kills only whom it hears was wounded, and it hears it from him.
    Input::PushKey(Key::K, true);
    RunFrames();
    MsgStream report = Sent(Type::send_take_damage);
    EXPECT_EQ(report.Short(), ME);
    report.Byte();
    EXPECT_EQ(report.Float(), 200);

    Deliver(Kill(ME, ME, 200));
    RunFrames();
    ASSERT_TRUE(Me().dead);
    RunSeconds(6);
    Deliver(RespawnOrder(ME));
    RunFrames();
    EXPECT_FALSE(Me().dead);
    EXPECT_FALSE(IsUnplaced(Me())) << "placed at a spawn point, armed";
    RunSeconds(LIMIT);
    EXPECT_FALSE(ShowsNetworkError());
}

TEST_F(RoomWaitThreads, EveryDeathLeftWithoutARespawnEndsInTheNetworkErrorAtTheLimit) {
    Join();
    // A room that respawns him in time keeps its link, however long the battle.
    for (int life = 0; life < 3; ++life) {
        RunSeconds(LIMIT - 1);
        Deliver(RespawnOrder(ME));
        RunFrames();
        ASSERT_FALSE(Me().dead);
        RunSeconds(5);
        Deliver(Kill(ME));
        RunFrames();
        ASSERT_TRUE(Me().dead);
    }
    EXPECT_FALSE(ShowsNetworkError());

    RunSeconds(LIMIT - CHECK);
    EXPECT_FALSE(ShowsNetworkError());
    RunSeconds(2 * CHECK);
    EXPECT_TRUE(ShowsNetworkError());
    EXPECT_TRUE(Me().dead);
}

/// How the link of a room goes while a respawn that came too soon waits.
struct Loss {
    const char* name;
    std::function<void(RoomWire&)> cause;

    friend void PrintTo(const Loss& loss, std::ostream* out) { *out << loss.name; }
};

class LinkLostThreads : public RoomWaitThreads, public testing::WithParamInterface<Loss> {};

TEST_P(LinkLostThreads, TakesTheDeferredRespawnWithIt) {
    Join();
    Deliver(RespawnOrder(ME));
    RunFrames();
    Deliver(Kill(ME));
    Deliver(RespawnOrder(ME));
    RunFrames();
    ASSERT_EQ(log.Count("; deferred"), 1);

    GetParam().cause(room);
    ASSERT_TRUE(AwaitWithoutFrames([] { return !BattleServer::HasLink(); }));
    RunSeconds(2 * SyncablePlayer::RESPAWN_SPACING);
    EXPECT_TRUE(Me().dead);
    EXPECT_TRUE(ShowsNetworkError());
}

INSTANTIATE_TEST_SUITE_P(Losses, LinkLostThreads,
                         testing::Values(Loss{"TheRoomHangsUp", [](RoomWire& room) { room.Server().HangUp(0); }},
                                         Loss{"TheBattleGoesOffline",
                                              [](RoomWire&) { BattleServer::TryDisconnected(false); }}),
                         [](const testing::TestParamInfo<Loss>& loss) { return std::string(loss.param.name); });

/// The room's words for holding the round: players gather, the map loads.
class RoomThatWaitsThreads : public RoomWaitThreads, public testing::WithParamInterface<Type> {
protected:
    void Say() {
        Deliver(Command(GetParam()));
        RunFrames();
    }
};

TEST_P(RoomThatWaitsThreads, KeepsItsLinkWhileItSaysSoAndThePlayerSeesIt) {
    Join();
    RunSeconds(LIMIT - 1);
    EXPECT_FALSE(Shows("The room is waiting for players"));
    Say();
    EXPECT_TRUE(Shows("The room is waiting for players"));
    EXPECT_FALSE(Shows("Joining the next wave"));
    RunSeconds(LIMIT - CHECK);
    EXPECT_FALSE(ShowsNetworkError());
    EXPECT_TRUE(Shows("LEAVE"));

    // Then it falls silent.
    RunSeconds(2 * CHECK);
    EXPECT_TRUE(ShowsNetworkError());
    EXPECT_FALSE(Shows("The room is waiting for players"));
}

TEST_P(RoomThatWaitsThreads, ThatOnlyEverSaysSoEndsInTheNetworkErrorAtTheOverallBound) {
    Join();
    const float joined = Time::Now();
    const float bound = RespawnWait::OVERALL_LIMIT.count();
    while (Time::Now() - joined < bound - LIMIT) {
        Say();
        RunSeconds(LIMIT - 1);
    }
    Say();
    RunSeconds(bound - (Time::Now() - joined) - CHECK);
    EXPECT_FALSE(ShowsNetworkError());
    RunSeconds(2 * CHECK);
    EXPECT_TRUE(ShowsNetworkError());
    EXPECT_EQ(log.Count("it has kept the player waiting too long"), 1);
}

INSTANTIATE_TEST_SUITE_P(Words, RoomThatWaitsThreads,
                         testing::Values(Type::game_load_map_waiting, Type::game_preloading_map,
                                         Type::game_state_preloading),
                         [](const testing::TestParamInfo<Type>& type) {
                             return Format("Command{}", static_cast<int>(type.param));
                         });

/// Where the notice and its button are looked at in both languages.
class RoomNoticeThreads : public RoomWaitThreads, public testing::WithParamInterface<SystemLanguage> {
protected:
    RoomNoticeThreads() : RoomWaitThreads(GetParam()) {}

    static std::string Notice() {
        return GetParam() == SystemLanguage::Chinese ? "房间正在等待其他玩家" : "The room is waiting for players";
    }
};

TEST_P(RoomNoticeThreads, GoesOnceThePlayerIsPlacedAndLetsHimLeaveARoomThatWaits) {
    Join();
    Deliver(Command(Type::game_load_map_waiting));
    RunFrames();
    EXPECT_TRUE(Shows(Notice()));
    Deliver(RespawnOrder(ME));
    RunFrames();
    EXPECT_FALSE(Shows(Notice()));
    RunSeconds(LIMIT + 1);
    EXPECT_FALSE(ShowsNetworkError());

    // The word comes in the frame of his death.
    Deliver(Kill(ME));
    Deliver(Command(Type::game_load_map_waiting));
    RunSeconds(1);
    EXPECT_TRUE(Shows(Notice()));
    anvil::Screenshot(GetParam() == SystemLanguage::Chinese ? "room_waiting_zh" : "room_waiting_en");
    Tap(*engine, "Leave Button");
    RunFrames(2);
    EXPECT_EQ(Scenes::Current().name, "GameLogin");
}

INSTANTIATE_TEST_SUITE_P(Languages, RoomNoticeThreads,
                         testing::Values(SystemLanguage::English, SystemLanguage::Chinese),
                         [](const testing::TestParamInfo<SystemLanguage>& language) {
                             return language.param == SystemLanguage::Chinese ? "Chinese" : "English";
                         });

}  // namespace
}  // namespace anvil
