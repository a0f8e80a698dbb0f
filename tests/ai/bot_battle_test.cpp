#include "bench/bot_battle.h"
#include "actors/actor_manager.h"
#include "bench/battle_meter.h"
#include "content/content.h"
#include "content/maps/maps.h"
#include "engine/core.h"
#include "support/engine/engine_test.h"

namespace anvil {
namespace {

/// Drawing them all would take minutes without a graphics card.
constexpr int FRAMES_PER_DRAW = 20;
/// Seconds beyond a full respawn wait that a soldier may stay dead: a frame's rounding, with room to spare.
constexpr float DEATH_MARGIN = 1;

/// Whole battles on the real maps, as the benchmark runs them.
class BotBattleTest : public EngineTest {
protected:
    BattleMeter Fight(const char* map, std::uint64_t seed, float seconds, bool draw = false) {
        engine.emplace(Engine::Options{.seed = seed});
        RegisterContent();
        BotBattle{.map = map, .bots = 40}.Load();
        RunFrames(2);
        BotCamera::Create();
        EXPECT_TRUE(RunUntil(BattleMeter::HasLivingBot, 60));
        BattleMeter meter;
        for (int frame = 0; frame < RoundToInt(seconds / Time::FIXED_STEP); ++frame) {
            engine->RunFrame(Time::FIXED_STEP, draw && frame % FRAMES_PER_DRAW == 0);
            meter.Observe();
        }
        return meter;
    }

    void ExpectALivelyBattle(const char* map) {
        const BattleMeter meter = Fight(map, 1, 150);
        EXPECT_GE(meter.deaths, 15);
        EXPECT_GE(meter.captures[0] + meter.captures[1], 2);
        EXPECT_GT(meter.AliveShare(), 0.5f);
        // A soldier who dies just after a wave waits out the least time dead, then the next wave; a team that holds a
        // point always has one to come back at.
        EXPECT_LE(meter.LongestDeath(), ActorManager::instance->spawnTime + ActorManager::MIN_DEAD_TIME + DEATH_MARGIN);
        EXPECT_LT(meter.StuckShare(), 0.02f);
        EXPECT_GT(meter.metres.car, 250);
        EXPECT_GT(meter.metres.tank, 75);
        EXPECT_GT(meter.metres.helicopter, 300);
        EXPECT_GT(meter.metres.boat, 150);
    }
};

TEST_F(BotBattleTest, TheIslandFightsByItself) {
    ExpectALivelyBattle(ISLAND_SCENE);
}

TEST_F(BotBattleTest, TheDesertFightsByItself) {
    ExpectALivelyBattle(DESERT_SCENE);
}

TEST_F(BotBattleTest, ASeedAlwaysGivesTheSameBattleDrawnOrNot) {
    const auto hashOf = [&](std::uint64_t seed, bool draw) {
        Fight(ISLAND_SCENE, seed, 45, draw);
        return BattleMeter::Hash();
    };
    const std::uint64_t first = hashOf(7, false);
    EXPECT_NE(hashOf(8, false), first);
    EXPECT_EQ(hashOf(7, true), first);
}

}  // namespace
}  // namespace anvil
