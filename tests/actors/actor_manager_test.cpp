/*
 * Plays out small battles to check how soldiers are registered, spawned, grouped and warned.
 * `StartBattle` sets up a scene, its `build` callback adds points, walls or spawners, and the
 * tests then let time run and look at the `ActorManager`. Several checks depend on exact moments,
 * so the lengths of the runs matter as much as the expected values.
 */
#include <map>
#include <set>

#include "actors/spawners.h"
#include "ai/ai_actor_controller.h"
#include "ai/squad.h"
#include "engine/input/input.h"
#include "support/battle_test.h"
#include "weapons/projectile.h"

namespace anvil {
namespace {

using ActorManagerTest = BattleTest;

// For bots only: Require insists on a controller that soldiers from `AddSoldier` and
// `SpawnSoldier` need not have.
AiActorController& BotOf(const Actor& soldier) {
    return soldier.Object().Require<AiActorController>();
}

TEST_F(ActorManagerTest, BotsFirstComeWithTheThirdWaveAndFormSquadsOfTheirOwnSide) {
    StartBattle({.blueBots = 14, .redBots = 3, .navigation = true});
    // Nobody at 20.8 seconds and all 14 by 21.2 pins the wave down to a span of 0.4 seconds.
    RunSeconds(20.8f);
    EXPECT_TRUE(ActorManager::AliveActorsOnTeam(0).empty());
    ASSERT_TRUE(RunUntil([] { return !ActorManager::AliveActorsOnTeam(0).empty(); }, 0.4f));
    ASSERT_EQ(ActorManager::AliveActorsOnTeam(0).size(), 14u);
    EXPECT_EQ(ActorManager::AliveActorsOnTeam(1).size(), 3u);
    EXPECT_TRUE(ActorManager::instance->player->dead);

    std::map<int, const Squad*> squads;
    for (const Actor* bot : ActorManager::AliveActorsOnTeam(0)) {
        // Height is dropped, so the distance is measured along the ground.
        EXPECT_LT(Distance(bot->Position().WithY(0), BLUE_HOME), 3.1f);
        squads[BotOf(*bot).squad->number] = BotOf(*bot).squad.get();
    }
    // No time may pass between the wave and this line, as the first squad must be ready at this
    // very moment.
    float readyTime = Time::Now();
    for (const auto& [number, squad] : squads) {
        EXPECT_LE(squad->members.size(), 5u);
        // The map is sorted by number, so `rbegin` is the last squad, which may be a single
        // leftover bot.
        EXPECT_GE(squad->members.size(), number == squads.rbegin()->first ? 1u : 2u);
        EXPECT_NEAR(squad->readyTime, readyTime, 1e-3f);
        // Squads set out 0.3 seconds apart. Fourteen bots in squads of at most five make at least
        // three squads, ready after 0, 0.3 and 0.6 seconds.
        readyTime += 0.3f;
    }
}

TEST_F(ActorManagerTest, ASecondBattleStartsWithItsOwnSoldiersAndWaves) {
    StartBattle({.blueBots = 2, .redBots = 2});
    SpawnSoldier(1, {});
    // Puts the first battle's timer 7 seconds ahead of the second's, so that a leftover wave would
    // show up at the wrong time.
    RunSeconds(7);
    StartBattle({.blueBots = 1});
    // The single bot and the player; nobody is carried over from the first battle.
    EXPECT_EQ(ActorManager::instance->actors.size(), 2u);
    EXPECT_TRUE(ActorManager::AliveActorsOnTeam(1).empty());

    Actor& soldier = AddSoldier(0);
    RunSeconds(2);
    ScriptOf(soldier).spawnPoint = blueHome;
    // Ten seconds into the second battle its next wave is still to come, and it arrives within
    // another 1.1. A wave left from the first battle would fall 7 seconds sooner, inside this
    // wait.
    RunSeconds(8);
    EXPECT_TRUE(soldier.dead) << "the first battle's waves have stopped";
    RunSeconds(1.1f);
    EXPECT_FALSE(soldier.dead);
}

TEST_F(ActorManagerTest, FindsSpawnPointsByOwnerFrontAndDistance) {
    Ref<CapturePoint> front, neutral;
    StartBattle({.build = [&] {
        front = AddCapturePoint({0, 0, -50}, 0);
        neutral = AddCapturePoint({0, 0, 50}, -1);
        // Being linked to the neutral point, which its own side does not hold, is what puts
        // `front` on the front line.
        front->adjacentSpawnPoints = {blueHome, neutral};
    }});
    using Points = std::set<const SpawnPoint*>;
    const auto drawn = [](SpawnPoint* (*query)(int), int team) {
        Points points;
        // The queries draw at random. If two points are equally likely, the chance that 60 draws
        // miss one of them is 2 in 2 to the power of 60.
        for (int i = 0; i < 60; ++i) points.insert(query(team));
        return points;
    };
    EXPECT_EQ(drawn(ActorManager::RandomSpawnPointForTeam, 0), (Points{blueHome, front}));
    EXPECT_EQ(drawn(ActorManager::RandomFrontlineSpawnPointForTeam, 0), Points{front});
    EXPECT_EQ(drawn(ActorManager::RandomFrontlineSpawnPointForTeam, 1), Points{redHome});
    EXPECT_EQ(drawn(ActorManager::RandomEnemySpawnPoint, 0), (Points{redHome, neutral}));
    // Both capture points lie 50 units from the origin, and `front` was added first.
    EXPECT_EQ(ActorManager::ClosestSpawnPoint({}), front.Get()) << "the earlier of two equally near";

    // With no points left, the queries must answer none instead of failing.
    ActorManager::instance->spawnPoints.clear();
    EXPECT_FALSE(ActorManager::ClosestSpawnPoint({}));
    EXPECT_FALSE(ActorManager::RandomFrontlineSpawnPointForTeam(0));
    EXPECT_FALSE(ActorManager::HasSpawnPoint(0));
}

TEST_F(ActorManagerTest, TheServersRespawnCountsThroughTheTeamsOwnPoints) {
    constexpr Vector3 OUTPOST{60, 0, 0};
    StartBattle({.build = [&] { AddCapturePoint(OUTPOST, 0); }});
    const struct {
        int team, index;
        Vector3 place;
    } cases[] = {{0, 4, BLUE_HOME}, {0, 7, OUTPOST}, {1, 7, RED_HOME}, {1, -3, RED_HOME}, {-1, 5, OUTPOST}};
    for (const auto& test : cases) {
        Actor& soldier = AddSoldier(test.team);
        ActorManager::instance->SyncRespawnPlayer(&soldier, 1, test.index);
        // A repeated call must not move a soldier who is already alive; for team 0 the next index
        // would mean the other point.
        ActorManager::instance->SyncRespawnPlayer(&soldier, 1, test.index + 1);
        EXPECT_LT(Distance(soldier.Position().WithY(0), test.place), 3.1f) << test.index;
        EXPECT_EQ(soldier.health, 100);
    }
}

TEST_F(ActorManagerTest, AShotWarnsTheEnemyBotsItPassesButNoneBehindAWall) {
    StartBattle({.blueBots = 1, .redBots = 3, .build = [] { AddBlock({0, 2, 20}, {4, 4, 1}); }});
    Actor& shooter = SpawnSoldier(0, {});
    // The shot flies along z. The first bot stands closer to its path than the second but is on
    // the shooter's side; the third is 8 units off, and the last is hidden by the wall at 20.
    const struct {
        Vector3 position;
        bool warned;
    } bots[] = {{{2, 0, 10}, false}, {{3, 0, 18}, true}, {{8, 0, 10}, false}, {{0, 0, 40}, false}};
    ActorManager::ActorList placed = ActorManager::instance->actors;
    // Works on a copy, so the registry keeps the player and the shooter, who have no bot
    // controller.
    std::erase_if(placed, [](const Actor* actor) { return !actor->Object().Get<AiActorController>(); });
    for (std::size_t i = 0; i < std::size(bots); ++i) {
        placed.at(i)->SpawnAt(bots[i].position);
        // Keeps the bots where they were put; walking off would change their distance to the shot.
        BotOf(*placed[i]).StopAllRoutines();
    }

    SceneObject::Create("Shot", {0, 1.5f, 1}).Add<Projectile>().source = shooter;
    RunSeconds(1.5f);
    for (std::size_t i = 0; i < std::size(bots); ++i) EXPECT_EQ(BotOf(*placed[i]).IsTakingFire(), bots[i].warned) << i;
}

TEST_F(ActorManagerTest, ARankBeginsAboveItsThreshold) {
    // Thresholds belong to the lower rank: 100 is still "First Class" and 101 is the first
    // "corporal". The smallest int checks that the lowest rank has no lower end.
    const std::pair<int, std::string> cases[] = {{std::numeric_limits<int>::min(), "Shameless man"},
                                                 {-10, "Shameless man"},
                                                 {-9, "soldier"},
                                                 {100, "First Class"},
                                                 {101, "corporal"},
                                                 {12001, "marshal"}};
    for (const auto& [score, rank] : cases) {
        ActorManager::instance->m_iLocalPlayerScore = score;
        EXPECT_EQ(ActorManager::instance->GetMilitaryRank(), rank);
    }
}

TEST_F(ActorManagerTest, SpawnersMakeSquadsOnATimerAndCopiesOnAKey) {
    // The long spawn time keeps the battle's own waves out, so the newest soldiers come from the
    // spawner.
    StartBattle({.spawnTime = 1000, .build = [] {
                     ActorSpawner& squads = SceneObject::Create("Squads").Add<ActorSpawner>();
                     squads.template_ = ActorManager::instance->actorTemplate;
                     squads.superSpawn = 2;
                     squads.time = 1;
                     Spawner& crates = SceneObject::Create("Crates", {1, 2, 3}).Add<Spawner>();
                     crates.template_ = Template("Crate", [](SceneObject&) {});
                     crates.key = Key::K;
                 }});
    RunSeconds(1.5f);
    // Looks at 1.5, 4.5, 7.5 and 10.5 seconds; the last soldier registered belongs to the newest
    // squad, and the third look finds a larger one.
    for (const std::size_t size : {3u, 3u, 5u, 3u}) {
        EXPECT_EQ(BotOf(*ActorManager::instance->actors.back()).squad->members.size(), size);
        RunSeconds(3);
    }

    Input::PushKey(Key::K, true);
    RunFrames(2);
    // The lookup is by name, and the spawner itself is called "Crates", so this finds the copy.
    ASSERT_TRUE(Scenes::FindObject("Crate"));
    EXPECT_EQ(Scenes::FindObject("Crate")->Position(), Vector3(1, 2, 3));
}

TEST_F(ActorManagerTest, AManagerSpawnerReplacesTheRegistryBeforeTheBattleStarts) {
    const Ref<ActorManager> old = ActorManager::instance;
    StartBattle({.build = [] {
        SceneObject::Create("Spawner").Add<ManagerSpawner>().template_ = Template::Load("_Managers");
    }});
    // A Ref turns empty when its object is destroyed, which shows that the old manager is gone and
    // not merely replaced.
    EXPECT_FALSE(old);
    // The player and 16 bots for either side.
    EXPECT_EQ(ActorManager::instance->actors.size(), 1u + 16 + 16);
}

}  // namespace
}  // namespace anvil
