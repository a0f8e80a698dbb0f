#include <chrono>
#include <functional>

#include "actors/actor_manager.h"
#include "actors/body_effects.h"
#include "bench/memory.h"
#include "engine/core.h"
#include "net/online_battle.h"
#include "net/room/room_quota.h"
#include "net/sync/syncable_scene_object.h"
#include "player/environment/decal_manager.h"
#include "ui/battle/score_ui.h"
#include "weapons/grenade_projectile.h"
#include "weapons/projectile.h"

namespace anvil {
namespace {

using Type = CustomMsgType;
using Clock = std::chrono::steady_clock;

/// What a room asks each second of game time, and how to count what the client holds of it.
struct Flood {
    const char* name;
    RoomQuota::Bounds bounds;
    std::function<std::vector<MsgStream>(int second)> send;
    std::function<int()> held;
    /// When the bound is not the point: how many are built.
    int exactly = 0;
};

/// Ids that no real room gives, far from those of the battle.
constexpr int FIRST_FOREIGN_ID = 1000;
constexpr int TANK = 1;
constexpr int JEEP_SPAWNER = 2;
constexpr int RECORDS = 255;
/// Orders of `RECORDS` vehicles: all in the first second, and of one id each second.
constexpr int ORDERS_AT_ONCE = 20;
constexpr int ORDERS_OF_ONE_ID = 4;
constexpr int SECONDS = 6;
constexpr int FRAMES_PER_SECOND = 30;
/// A shot flies for two seconds and a frame or two: that is within three seconds.
constexpr int SECONDS_IN_FLIGHT = 3;
/// The room's objects and the battle's own growth over a few seconds.
constexpr double MEMORY_SLACK_MB = 32;

int Live(const std::vector<Projectile*>& all) {
    return static_cast<int>(std::ssize(all));
}

/// Each order asks for as many vehicles as one message can.
std::vector<MsgStream> VehicleOrders(int count, int firstId, int step) {
    std::vector<MsgStream> orders;
    for (int message = 0; message < count; ++message) {
        MsgStream order = MsgStream::Create(Type::spawn_vehicle);
        order.WriteByte(RECORDS);
        for (int i = 0; i < RECORDS; ++i)
            order.WriteByte(JEEP_SPAWNER).WriteInt16(firstId + step * (message * RECORDS + i));
        orders.push_back(std::move(order));
    }
    return orders;
}

/// Two metres apart, in rows of ten.
Vector3 GroundPlace(int index) {
    const int column = index % 10;
    const int row = index / 10;
    return {40.0f + 2.0f * static_cast<float>(column), 0.5f, 20.0f + 2.0f * static_cast<float>(row)};
}

/// 100 a second, each under an id and on a place of its own.
std::vector<MsgStream> Throws(int second, SyncableSceneObject::Type kind) {
    std::vector<MsgStream> throws;
    for (int i = 0; i < 100; ++i) {
        MsgStream spawn = MsgStream::Create(Type::sync_sceneobject);
        spawn.WriteByte(static_cast<int>(SyncableSceneObject::Opt::spawn))
            .WriteInt16(FIRST_FOREIGN_ID + second * 100 + i);
        spawn.WriteByte(static_cast<int>(kind)).WriteInt32(-1).WriteXyz(GroundPlace(second * 100 + i)).WriteXyzw({});
        throws.push_back(std::move(spawn));
    }
    return throws;
}

const Flood FLOODS[] = {
    {"OneVehicleIdOrderedOverAndOver", RoomBounds::VEHICLES,
     [](int) { return VehicleOrders(ORDERS_OF_ONE_ID, FIRST_FOREIGN_ID, 0); },
     [] { return static_cast<int>(std::ssize(Scenes::FindAll<SyncableVehicle>())) - 1; }, 1},
    {"TwentyOrdersOf255Vehicles", RoomBounds::VEHICLES,
     [](int second) {
         return second == 0 ? VehicleOrders(ORDERS_AT_ONCE, FIRST_FOREIGN_ID, 1) : std::vector<MsgStream>{};
     },
     [] { return static_cast<int>(std::ssize(Scenes::FindAll<SyncableVehicle>())) - 1; }},
    {"MedicPacksAt100ASecond", RoomBounds::FIELD_ITEMS,
     [](int second) { return Throws(second, SyncableSceneObject::Type::medicpack); },
     [] { return static_cast<int>(std::ssize(Scenes::FindAll<SyncableSceneObject>())); }},
    {"GrenadesAt100ASecond", RoomBounds::FIELD_ITEMS,
     [](int second) { return Throws(second, SyncableSceneObject::Type::grenade); },
     [] { return static_cast<int>(std::ssize(Scenes::FindAll<GrenadeProjectile>())); }},
    {"MembersPastEveryRoomId", RoomBounds::SOLDIERS,
     [](int) {
         std::vector<MsgStream> members;
         for (int id = 1; id <= 255; ++id)
             members.push_back(std::move(MsgStream::Create(Type::new_player_enter).WriteByte(id).WriteByte(id % 2)));
         return members;
     },
     [] { return static_cast<int>(std::ssize(BattleServer::ins->syncs)) - 2; }},
    {"TankShotsAsFastAsTheyAreRead", RoomBounds::REPLAYED_SHOTS,
     [](int) {
         std::vector<MsgStream> shots;
         for (int i = 0; i < 2000; ++i) {
             MsgStream shot = MsgStream::Create(Type::vehicle_opt);
             shot.WriteByte(VehicleOptType::main_gun_shot).WriteInt16(TANK).WriteByte(SyncableVehicle::TANK_GUN);
             shots.push_back(std::move(shot.WriteInt32(0).WriteXyz({32, 10, 0}).WriteXyzw({}).WriteXyz({0, 0, 1})));
         }
         return shots;
     },
     [] { return Live(Scenes::FindAll<Projectile>()); }},
};

class RoomBoundsTest : public OnlineBattle, public testing::WithParamInterface<Flood> {
protected:
    RoomBoundsTest() {
        JoinAndSpawn();
        StopPingWatchdog();
        SpawnVehicle(TANK);
        Apply(Command(Type::upload_vehiclespawnner).WriteByte(1).WriteByte(JEEP_SPAWNER).WriteXyz({64, 0, 1}));
    }
};

TEST_P(RoomBoundsTest, WhatTheRoomHasBuiltStaysWithinItsBound) {
    const Flood& flood = GetParam();
    const double startMegabytes = HeldMegabytes();
    const Clock::time_point start = Clock::now();
    int most = 0;
    int mostInAFrame = 0;
    Clock::duration longestFrame{};
    for (int second = 0; second < SECONDS; ++second) {
        // Spread over the second, as a room sends them.
        const std::vector<MsgStream> batch = flood.send(second);
        for (int frame = 0, next = 0; frame < FRAMES_PER_SECOND; ++frame) {
            for (; next < std::ssize(batch) * (frame + 1) / FRAMES_PER_SECOND; ++next) room.Send(0, batch[next]);
            const int before = flood.held();
            const Clock::time_point frameStart = Clock::now();
            RunFrames();
            longestFrame = std::max(longestFrame, Clock::now() - frameStart);
            mostInAFrame = std::max(mostInAFrame, flood.held() - before);
            most = std::max(most, flood.held());
        }
    }
    // Behind all of it, a score shows that the client has read everything.
    room.Send(0, MsgStream::Create(Type::sync_score).WriteInt32(0).WriteInt32(77).WriteBool(false));
    ASSERT_TRUE(RunUntil([] { return ScoreUi::instance->redScore == 77; }, 30));
    most = std::max(most, flood.held());
    const Clock::time_point settled = Clock::now();
    RunFrames(FRAMES_PER_SECOND);
    const auto frameAfter =
        std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - settled) / FRAMES_PER_SECOND;

    const double growth = HeldMegabytes() - startMegabytes;
    const double wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    Log::Info("{}: {} at most, {} in one frame, {:.1f} MB more, the longest frame {} ms, then {} us a frame",
              flood.name, most, mostInAFrame, growth,
              std::chrono::duration_cast<std::chrono::milliseconds>(longestFrame).count(), frameAfter.count());
    EXPECT_GT(most, 0);
    if (flood.exactly) {
        EXPECT_EQ(most, flood.exactly);
    }
    EXPECT_LE(most, flood.bounds.atOnce);
    if (flood.bounds.perSecond != RoomQuota::UNBOUNDED) {
        EXPECT_LE(most, SECONDS_IN_FLIGHT * flood.bounds.perSecond);
    }
    EXPECT_LE(mostInAFrame, flood.bounds.perFrame);
    EXPECT_LT(growth, MEMORY_SLACK_MB);
    const int warnings = log.Count("than any battle has") + log.Count("again; refused");
    EXPECT_GE(warnings, 1);
    EXPECT_LE(warnings, 8 * (static_cast<int>(wallSeconds) + 1)) << "a few a second at most";
    EXPECT_TRUE(BattleServer::IsNetwork());
}

INSTANTIATE_TEST_SUITE_P(Floods, RoomBoundsTest, testing::ValuesIn(FLOODS),
                         [](const testing::TestParamInfo<Flood>& flood) { return std::string(flood.param.name); });

/// A room that wounds, blasts and respawns the same two soldiers in every frame: the player, and his foe beside him
/// (their homes differ only along z, which blood does not measure).
class RoomEffectsTest : public OnlineBattle {
protected:
    RoomEffectsTest() {
        JoinAndSpawn();
        StopPingWatchdog();
    }

    static std::vector<MsgStream> Carnage() {
        constexpr float DAMAGE = 1000;
        constexpr int VICTIMS = 69;
        std::vector<MsgStream> records;
        // The player's blast names his foe 69 times.
        MsgStream blast = Command(Type::explode_custom);
        blast.WriteXyz({}).WriteInt16(ME).WriteFloat(DAMAGE);
        for (int i = 0; i < VICTIMS; ++i) blast.WriteInt16(FOE).WriteInt16(0);
        records.push_back(std::move(blast.WriteInt16(0)));
        MsgStream grenade = Command(Type::grendade_explode);
        grenade.WriteXyz({});
        for (int i = 0; i < VICTIMS; ++i) grenade.WriteInt16(i % 2 ? ME : FOE);
        records.push_back(std::move(grenade.WriteInt16(0)));
        MsgStream wound = Command(Type::send_take_damage);
        wound.WriteByte(SyncablePlayer::PROJECTILE_HIT).WriteInt16(ME).WriteInt16(FOE).WriteFloat(DAMAGE);
        records.push_back(std::move(wound.WriteInt16(0).WriteShortXyz({0, 0, 1})));
        for (const int id : {ME, FOE})
            records.push_back(std::move(Command(Type::respawn_player).WriteByte(id).WriteInt16(100).WriteInt32(0)));
        return records;
    }
};

TEST_F(RoomEffectsTest, RecordsThatNameTheSameSoldiersOverAndOverShowNoMoreThanTheBounds) {
    const double startMegabytes = HeldMegabytes();
    const Clock::time_point start = Clock::now();
    const int startScore = ActorManager::instance->m_iLocalPlayerScore;
    const std::vector<MsgStream> carnage = Carnage();
    struct Lives {
        int id;
        bool dead = false;
        int deaths = 0;
        std::vector<double> revivals;

        void Observe() {
            const bool now = Soldier(id).dead;
            if (now && !dead) ++deaths;
            if (dead && !now) revivals.push_back(Time::PreciseReal());
            dead = now;
        }
    };
    Lives lives[] = {{ME}, {FOE}};
    int mostDrops = 0;
    int mostDropsInAFrame = 0;
    for (int frame = 0; frame < SECONDS * FRAMES_PER_SECOND; ++frame) {
        const int before = BloodParticle::Live();
        // Applied as they are read, in the frame's first step, so that each frame sees all of them.
        for (const MsgStream& record : carnage) {
            Apply(record);
            for (Lives& soldier : lives) soldier.Observe();
        }
        RunFrames();
        for (Lives& soldier : lives) soldier.Observe();
        mostDrops = std::max(mostDrops, BloodParticle::Live());
        mostDropsInAFrame = std::max(mostDropsInAFrame, BloodParticle::Live() - before);
    }
    const double growth = HeldMegabytes() - startMegabytes;
    const double wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    Log::Info("At most {} drops, {} more in one frame, {:.1f} MB more", mostDrops, mostDropsInAFrame, growth);

    EXPECT_EQ(mostDrops, DecalManager::MAX_LIVE_BLOOD_DROPS);
    EXPECT_LE(mostDropsInAFrame, DecalManager::MAX_BLOOD_DROPS_PER_FRAME);
    for (const Lives& soldier : lives) {
        // Each comes back once a second: no order is lost, and none is carried out sooner.
        EXPECT_GE(std::ssize(soldier.revivals), SECONDS - 1) << soldier.id;
        EXPECT_LE(soldier.deaths, std::ssize(soldier.revivals) + 1) << soldier.id;
        for (std::size_t i = 1; i < soldier.revivals.size(); ++i)
            EXPECT_GE(soldier.revivals[i] - soldier.revivals[i - 1], SyncablePlayer::RESPAWN_SPACING - 1e-6);
    }
    // A kill is counted once each time that the foe was alive to be killed.
    EXPECT_EQ(ActorManager::instance->m_iLocalPlayerScore - startScore, lives[1].deaths);
    EXPECT_LT(growth, MEMORY_SLACK_MB);
    EXPECT_GE(log.Count("victims of one"), 1);
    EXPECT_GE(log.Count("; deferred"), 1);
    const int warnings = log.Count("victims of one") + log.Count("; deferred") + log.Count("than any battle sheds");
    // Four subjects, each throttled.
    EXPECT_LE(warnings, 4 * 8 * (static_cast<int>(wallSeconds) + 1)) << "a few a second at most";
    EXPECT_TRUE(BattleServer::IsNetwork());
}

}  // namespace
}  // namespace anvil
