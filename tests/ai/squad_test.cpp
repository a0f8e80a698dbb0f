/*
 * Plays out squads in small battles: who leads, where the squad is sent, how it walks, takes cover
 * and asks for paths. Tests that need exact positions or orders spawn puppets and call the squad
 * or controller directly, while the others spawn bots and run the battle until a condition holds
 * or its time is up. Walking tests ask StartBattle for navigation.
 */
#include <map>

#include "ai/bot_test.h"
#include "ai/cover_manager.h"

namespace anvil {
namespace {

using SquadTest = BotTest;

TEST_F(SquadTest, LeadershipPassesOnAndGroupingNeedsTwoCloseMembers) {
    StartBattle();
    AiActorController& first = SpawnPuppet(TEAM_BLUE, {});
    AiActorController& second = SpawnPuppet(TEAM_BLUE, {13, 0, 0});
    // The first member given becomes the leader. Holding the squad here keeps it alive to be read
    // after its last member has left.
    const std::shared_ptr<Squad> squad = Group({&first, &second});
    squad->Update();
    EXPECT_EQ(first.actor->GetTargetType(), TargetType::InfantryGroup);
    EXPECT_TRUE(first.squadLeader && !second.squadLeader);
    // At 13 m the two counted as a group and at 15 m they no longer do; the verdict is refreshed
    // by Update.
    second.Object().SetPosition({15, 0, 0});
    squad->Update();
    EXPECT_FALSE(squad->IsGroupedUp());

    first.actor->Die({});
    EXPECT_TRUE(second.IsSquadLeader() && second.squadLeader && !first.squadLeader);
    second.CreateRougeSquad();
    EXPECT_TRUE(squad->members.empty());
    EXPECT_TRUE(second.IsSquadLeader() && !second.squad->Ready());
}

TEST_F(SquadTest, AnEnemyNeighbourIsAttackedTwiceAsOftenAsANeutralOne) {
    Ref<CapturePoint> neutral;
    StartBattle({.build = [&] {
        neutral = AddCapturePoint({100, 0, 0}, TEAM_NONE);
        blueHome->adjacentSpawnPoints = {redHome, neutral, AddCapturePoint({-100, 0, 0}, TEAM_BLUE)};
    }});
    Squad& squad = *SpawnPuppet(TEAM_BLUE, BLUE_HOME).squad;
    std::map<SpawnPoint*, int> chosen;
    // Weights of 2 to 1 give 600 of 900 orders, with a standard deviation near 14, so a margin of
    // 60 hardly fails by chance. That both counts add up to 900 shows the squad's own neighbour is
    // never picked.
    for (int order = 0; order < 900; ++order) {
        squad.NewAttackOrder();
        ++chosen[squad.targetSpawnPoint];
    }
    EXPECT_NEAR(chosen[redHome], 600, 60);
    EXPECT_EQ(chosen[redHome] + chosen[neutral], 900);
}

TEST_F(SquadTest, ASquadWalksRoundAHouseAndTakesThePointBehindIt) {
    Ref<CapturePoint> point;
    StartBattle({.navigation = true, .build = [&] {
                     point = AddCapturePoint({0, 0, 30}, TEAM_NONE);
                     AddBlock({0, 3, 0}, {16, 6, 10});
                 }});
    Watch({0, 60, -40}, {});
    const Squad::Members bots = {SpawnBot(TEAM_BLUE, {0, 0, -20}), SpawnBot(TEAM_BLUE, {1, 0, -21})};
    const std::shared_ptr<Squad> squad = Group(bots);
    // Centred at y 0 rather than the block's 3, so that a bot's position on the ground would fall
    // well inside and not on the lower face.
    const Bounds house = Bounds::Around({}, {16, 6, 10});
    ASSERT_TRUE(RunUntil(
        [&] {
            for (const auto& bot : bots) EXPECT_FALSE(house.Contains(bot->actor->Position()));
            return point->owner == TEAM_BLUE;
        },
        45));
    // Once the point has been safe for ten seconds it needs them no more: the leader's next pass sends them on.
    EXPECT_TRUE(RunUntil([&] { return squad->targetSpawnPoint == redHome.Get() && bots[0]->hasPath; }, 12));
}

TEST_F(SquadTest, UnderFireASquadDigsInFacingItAndMovesOnAfterwards) {
    StartBattle({.navigation = true, .build = [] { AddBlock({0, 0.5f, 5}, {8, 1, 0.6f}); }});
    AiActorController& leader = SpawnBot(TEAM_BLUE, {0, 0, -8});
    AiActorController& mate = SpawnBot(TEAM_BLUE, {2, 0, -8});
    const std::shared_ptr<Squad> squad = Group({&leader, &mate});
    // The condition also renews the fire each time it is tested. Once RunUntil stops calling it
    // the shooting is over, which lets the squad move on below.
    const auto dugIn = [&] {
        leader.MarkTakingFireFrom(Vector3::FORWARD);
        return leader.InCover() && mate.InCover();
    };
    ASSERT_TRUE(RunUntil(dugIn, 20));
    EXPECT_NE(leader.cover, mate.cover);
    EXPECT_NEAR(leader.actor->Position().z, 4.2f, 1.1f);
    EXPECT_FALSE(leader.Crouch());
    leader.actor->activeWeapon->ammo = 0;
    RunFrames(3);
    EXPECT_TRUE(leader.Crouch()) << "he ducks to reload";

    // Taken while the leader still has his cover, because the point must be examined after he has
    // let go of it.
    const CoverPoint& spot = *leader.cover;
    EXPECT_TRUE(RunUntil([&] { return squad->state == Squad::State::Moving; }, 5));
    EXPECT_FALSE(leader.HasCover() || spot.taken);
}

TEST_F(SquadTest, MoveRequestsAreThinnedOutAndAFailedOneIsForgotten) {
    StartBattle({.navigation = true});
    AiActorController& bot = SpawnPuppet(TEAM_BLUE, {});
    bot.Goto({0, 0, 5000});
    // Asked in the same frame as the hopeless request, so it is dropped, not queued; otherwise the
    // bot would have a path a second later.
    bot.Goto({0, 0, 50});
    RunSeconds(1);
    EXPECT_FALSE(bot.hasPath || bot.calculatingPath);

    bot.Goto({0, 0, 50});
    RunFrames();
    ASSERT_TRUE(bot.hasPath);
    EXPECT_TRUE(IsNear(bot.Velocity(), {0, 0, AiConstants::NORMAL_WALK_SPEED}));
    // A goal less than 2 m from the present one is not worth a new search: 1.9 m is ignored, 2.1 m
    // starts one while the old path stays in use.
    bot.Goto({1.9f, 0, 50});
    EXPECT_FALSE(bot.calculatingPath);
    bot.Goto({2.1f, 0, 50});
    EXPECT_TRUE(bot.calculatingPath && bot.hasPath);
    bot.CancelPath();
    RunFrames(2);
    EXPECT_FALSE(bot.hasPath) << "a cancelled request was answered";
}

}  // namespace
}  // namespace anvil
