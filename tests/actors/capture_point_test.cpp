/*
 * Plays out captures of a flag point in a running battle and reads back its owner, flag height,
 * spawn places and the score counters. A test places the point while the battle is being built,
 * adds soldiers near it, lets game time run and then looks. Team 0 is blue, team 1 is red, and an
 * owner of -1 means that nobody holds the point. The fixture's point is set by StartWithPoint, so
 * that call has to come before any use of it.
 */
#include <set>

#include "engine/render/renderer.h"
#include "net/room/battle_server.h"
#include "support/battle_test.h"
#include "ui/battle/score_ui.h"
#include "ui/game_manager.h"

namespace anvil {
namespace {

class CapturePointTest : public BattleTest {
protected:
    void StartWithPoint(
        int owner, const std::function<void()>& furnish = [] {}) {
        StartBattle({.build = [&] {
            point = AddCapturePoint({}, owner);
            furnish();
        }});
    }
    void Gather(int blue, int red) {
        // Indices below the blue count join team 0 and the rest team 1: Gather(3, 2) makes 0 to 2
        // blue, 3 and 4 red.
        for (int i = 0; i < blue + red; ++i) SpawnSoldier(i >= blue, {static_cast<float>(i), 0, 2});
    }
    static std::pair<int, int> Flags() { return {ScoreUi::instance->blueFlags, ScoreUi::instance->redFlags}; }

    Ref<CapturePoint> point;
};

TEST_F(CapturePointTest, AMajorityOfOnePullsTheFlagDownInTwentySecondsAndRaisesItsOwn) {
    StartWithPoint(1);
    Gather(3, 2);
    EXPECT_EQ(Flags(), std::pair(1, 2));

    // The two waits bracket the change of owner: at 19.3 s the flag is low but still red's, at
    // 20.3 s it is blue's.
    RunSeconds(19.3f);
    EXPECT_EQ(point->owner, 1);
    EXPECT_FALSE(point->IsSafe());
    EXPECT_LT(point->flagParent->LocalPosition().y, 1.7f);
    RunSeconds(1);
    EXPECT_EQ(point->owner, 0);
    EXPECT_EQ(Flags(), std::pair(2, 1));
    EXPECT_EQ(point->flagRenderer->sharedMaterial->color, Color(0, 0, 0.8f));

    for (Actor* defender : ActorManager::ActorList(ActorManager::AliveActorsOnTeam(1))) defender->Die({});
    RunSeconds(9);
    EXPECT_NEAR(point->flagParent->LocalPosition().y, 6, 0.05f);
    EXPECT_FALSE(point->IsSafe());
    RunSeconds(1);
    EXPECT_TRUE(point->IsSafe());
}

TEST_F(CapturePointTest, EqualSidesChangeNothingButANeutralPointGoesToBlue) {
    Ref<CapturePoint> neutral;
    StartWithPoint(1, [&] { neutral = AddCapturePoint({0, 0, 4}, -1); });
    RunSeconds(1.1f);
    EXPECT_FALSE(neutral->flagRenderer->IsEnabled());

    // The soldiers stand at z = 2, midway between the points at z = 0 and z = 4, so both points
    // see the same two against two.
    Gather(2, 2);
    RunSeconds(3);
    EXPECT_EQ(point->control, 1);
    EXPECT_EQ(neutral->owner, 0);
    EXPECT_TRUE(neutral->flagRenderer->IsEnabled());
}

TEST_F(CapturePointTest, ReverseAndAssaultModesChangeTheFirstOwners) {
    // Set before the battle starts, because the modes act on the owners that the points begin
    // with.
    GameManager::instance->reverseMode = GameManager::instance->assaultMode = true;
    StartWithPoint(-1);
    EXPECT_EQ(blueHome->owner, 1);
    EXPECT_EQ(redHome->owner, 0);
    EXPECT_EQ(point->owner, 1);
    EXPECT_EQ(Flags(), std::pair(1, 2));
}

TEST_F(CapturePointTest, WhileContestedItSpawnsSoldiersAwayFromTheAttackers) {
    StartWithPoint(0, [&] {
        point->spawnpointContainer = point->Object().AddChild("Spawns");
        point->spawnpointContainer->AddChild("Home", {0, 0, 1});
        point->contestedSpawnpointContainer = point->Object().AddChild("Contested");
        for (const float z : {20.0f, -20.0f}) point->contestedSpawnpointContainer->AddChild("Outside", {0, 0, z});
    });
    const auto spawnPlaces = [&] {
        RunSeconds(1.1f);
        std::set<float> places;
        // Forty draws into a set bring out the places that chance may pick, where a single draw
        // would show just one.
        for (int i = 0; i < 40; ++i) places.insert(point->GetSpawnPosition().z);
        return places;
    };
    EXPECT_EQ(spawnPlaces(), (std::set<float>{1}));
    SpawnSoldier(1, {2, 0, 6});
    EXPECT_EQ(spawnPlaces(), (std::set<float>{-20}));
    SpawnSoldier(1, {-2, 0, -6});
    EXPECT_EQ(spawnPlaces(), (std::set<float>{-20, 20}));
}

TEST_F(CapturePointTest, OnlineItShowsWhatTheServerSays) {
    StartWithPoint(0, [] { BattleServer::SetIsNetwork(true); });
    EXPECT_EQ(Flags(), std::pair(0, 0));
    SpawnSoldier(1, {});
    // A lone attacker stays longer than the twenty seconds that a majority of one needs offline,
    // yet the owner must not change.
    RunSeconds(25);
    EXPECT_EQ(point->owner, 0);

    point->SyncStatus(2.5f, 1);
    RunSeconds(3);
    EXPECT_EQ(point->owner, 1);
    EXPECT_EQ(Flags().second, 1);
    EXPECT_NEAR(point->flagParent->LocalPosition().y, 3.6f, 0.01f);
}

}  // namespace
}  // namespace anvil
