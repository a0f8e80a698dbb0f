/*
 * Puts blue bots among soldiers and dummies placed by hand, and checks how they see, pick targets
 * and weapons, aim, hold fire, heal, take cover and die. A test calls Start before it spawns
 * anything, so that fog does not make sight a matter of chance. Where one ability is measured, the
 * bot is a puppet with its routines stopped and the test calls its methods directly. Where
 * behaviour is measured, a full bot is left to act and the test waits, within a time limit, for
 * the outcome.
 */
#include "ai/bot_test.h"
#include "ai/cover_manager.h"
#include "ai/forced_ai_target.h"
#include "engine/render/render_settings.h"
#include "ui/options_ui.h"

namespace anvil {
namespace {

class CombatTest : public BotTest {
protected:
    /// Without fog, seeing is certain.
    void Start(std::function<void()> build = {}) {
        StartBattle({.build = std::move(build)});
        RenderSettings::Current().fog = false;
    }

    // An enemy for the blue bots. Set its type before handing it to SetTarget, because the bot
    // picks its weapon for the target during that call.
    static ForcedAiTarget& AddDummy(Vector3 position) {
        auto& dummy = SceneObject::Create("Dummy", position).Add<ForcedAiTarget>();
        dummy.team = TEAM_RED;
        return dummy;
    }
};

TEST_F(CombatTest, SightNeedsAClearLineAndTheFieldOfViewOrANoise) {
    // The block spans x 15 to 25 at z 10. The line from the bot to the hidden soldier at (40, 20)
    // passes z 10 at x 20, right through its middle, while the line straight ahead stays clear.
    Start([] { AddBlock({20, 3, 10}, {10, 6, 1}); });
    AiActorController& bot = SpawnPuppet(TEAM_BLUE, {});
    Actor& ahead = SpawnSoldier(TEAM_RED, {0, 0, 20});
    Actor& behind = SpawnSoldier(TEAM_RED, {0, 0, -20});
    const Actor& hidden = SpawnSoldier(TEAM_RED, {40, 0, 20});
    // This call also starts the three seconds for which the answer about this soldier is kept. The
    // checks on the one behind use CanSeeActorInternal, which works the answer out afresh, so they
    // can follow one another without a wait.
    EXPECT_TRUE(bot.CanSeeActor(ahead, true));
    EXPECT_FALSE(bot.CanSeeActor(hidden, false));
    EXPECT_FALSE(bot.CanSeeActorInternal(behind, true));
    EXPECT_TRUE(bot.CanSeeActorInternal(behind, false));
    behind.Highlight();
    EXPECT_TRUE(bot.CanSeeActorInternal(behind, true));
    RenderSettings::Current().fog = true;
    EXPECT_FALSE(bot.CanSeeActorInternal(behind, true)) << "in fog nobody behind the bot is seen";

    // Now behind the block: the line passes z 10 at x 19. The old answer still stands after 2.5
    // seconds and has lapsed after 3.5.
    ahead.Object().SetPosition({40, 0, 21});
    RunSeconds(2.5f);
    EXPECT_TRUE(bot.CanSeeActor(ahead, true)) << "an answer holds for three seconds";
    RunSeconds(1);
    EXPECT_FALSE(bot.CanSeeActor(ahead, true));
}

TEST_F(CombatTest, TargetsComeNearestFirstAndOnlyWithinTheWeaponsReach) {
    Start();
    AiActorController& bot = SpawnPuppet(TEAM_BLUE, {0, 0, -190}, {"S-IND7"});
    Actor& farther = SpawnSoldier(TEAM_RED, {0, 0, -165});
    Actor& nearer = SpawnSoldier(TEAM_RED, {0, 0, -170});
    // Of these two neither may be listed: the red one is 380 m off, beyond the weapon's reach, and
    // the blue one is nearest of all but on the bot's own side.
    SpawnSoldier(TEAM_RED, {0, 0, 190});
    SpawnSoldier(TEAM_BLUE, {0, 0, -180});
    EXPECT_EQ(bot.FindPotentialTargets(), (AiActorController::ActorList{&nearer, &farther}));
    // A fallen soldier ranks behind one who stands, even at 20 m against 25 m.
    nearer.FallOver();
    EXPECT_EQ(bot.FindPotentialTargets(), (AiActorController::ActorList{&farther, &nearer}));
}

TEST_F(CombatTest, ABotDrawsTheWeaponThatSuitsItsTarget) {
    Start();
    AiActorController& bot = SpawnPuppet(TEAM_BLUE, {}, {"RK-44", "S-IND7", "BEU AW1"});
    ForcedAiTarget& dummy = AddDummy({0, 0, 30});
    dummy.type = TargetType::Armored;
    bot.SetTarget(&dummy);
    EXPECT_EQ(bot.actor->ActiveWeaponSlot(), 2);

    const Vector3 firstError = bot.GetTargetAcquireOffset();
    EXPECT_GT(firstError.Length(), 0.5f);
    // Setting the same target again must keep the error already drawn. A new one each time would
    // keep the aim from ever settling.
    bot.SetTarget(&dummy);
    EXPECT_EQ(bot.GetTargetAcquireOffset(), firstError);
    RunSeconds(5);
    EXPECT_EQ(bot.GetTargetAcquireOffset(), Vector3::ZERO);
    bot.DropTarget();
    EXPECT_EQ(bot.actor->ActiveWeaponSlot(), 0);

    dummy.Damage(12.5f, 3, false, {}, {}, {}, nullptr, 0);
    EXPECT_EQ(log.Count("Took damage: 12.5 (balance: 3 Hits: 1"), 1);
}

TEST_F(CombatTest, ABotAimsFromItsMuzzleAtTheCentreOfATargetThatDartsAbout) {
    Start();
    AiActorController& bot = SpawnPuppet(TEAM_BLUE, {});
    // Both sets go back to their default values, so the easy and the normal difficulty aim alike
    // here.
    bot.PARAMETERS_EASY = bot.PARAMETERS_NORMAL = {};
    Actor& enemy = SpawnSoldier(TEAM_RED, {0, 0, 30});
    // Seen from above, since the lead lifts the aim for the drop.
    const auto aimError = [&] {
        const Vector3 line = enemy.CenterPosition() - bot.actor->WeaponMuzzlePosition();
        return Angle((bot.targetFacingDirection * Vector3::FORWARD).WithY(0), line.WithY(0));
    };
    bot.SetTarget(&enemy);
    RunSeconds(1);
    EXPECT_LT(aimError(), 0.3f);

    for (int frame = 1; frame <= 8; ++frame) {
        // One step of 1.5 m at 30 m turns the line by almost 3 degrees, about ten times the
        // tolerance, so an aim that lags by a single frame fails.
        enemy.Object().SetPosition({frame * 1.5f, 0, 30});
        RunFrames();
        EXPECT_LT(aimError(), 0.3f) << "frame " << frame;
    }
    // Eight steps make 12 m. This proves that the enemy stayed where he was put, and that the aim
    // really had to follow him.
    EXPECT_GT(enemy.Position().x, 10);
}

TEST_F(CombatTest, ABotHoldsItsFireWhileATeamMateIsInTheWay) {
    Start();
    OptionsUi::GetOptions().difficulty = AiConstants::DIFFICULTY_HARD;
    AiActorController& bot = SpawnBot(TEAM_BLUE, {});
    bot.PARAMETERS_NORMAL = {.AI_FIRE_RECTANGLE_BOUND = 0.2f};
    Actor& mate = SpawnSoldier(TEAM_BLUE, {0.05f, 0, 10});
    const Actor& enemy = SpawnSoldier(TEAM_RED, {0, 0, 20});
    EXPECT_FALSE(RunUntil([&] { return bot.fire; }, 8));
    // The bot has its enemy and still does not shoot, so it is the mate in the line of fire that
    // holds it back, not the lack of a target.
    EXPECT_EQ(bot.target, &enemy);

    mate.Object().SetPosition({5, 0, 10});
    EXPECT_TRUE(RunUntil([&] { return enemy.dead; }, 8));
    EXPECT_EQ(mate.health, Actor::MAX_HEALTH);
    EXPECT_TRUE(RunUntil([&] { return !bot.HasTarget(); }, 0.5f));
}

TEST_F(CombatTest, NormalBotsKillMuchFasterThanEasyOnes) {
    Start();
    const auto secondsToKill = [&](int difficulty) {
        constexpr int DUELS = 8;
        OptionsUi::GetOptions().difficulty = difficulty;
        float total = 0;
        for (int duel = 0; duel < DUELS; ++duel) {
            // Each duel has its own lane, 5 m from the next.
            AiActorController& bot = SpawnBot(TEAM_BLUE, {duel * 5.0f, 0, 0});
            Actor& enemy = SpawnSoldier(TEAM_RED, {duel * 5.0f, 0, 40});
            EXPECT_TRUE(RunUntil([&] { return bot.HasTarget(); }, 10));
            // The clock starts once the bot has a target, so the time taken to spot the enemy does
            // not count.
            const float start = Time::Now();
            // A duel without a kill counts as about 40 seconds. Both soldiers are dead before the
            // next duel starts, so neither can draw fire or join in.
            if (!RunUntil([&] { return enemy.dead; }, 40)) enemy.Die({});
            total += Time::Now() - start;
            bot.actor->Die({});
        }
        Log::Info("Difficulty {}: {} s to a kill", difficulty, total / DUELS);
        return total / DUELS;
    };
    const float easy = secondsToKill(AiConstants::DIFFICULTY_EASY);
    const float normal = secondsToKill(AiConstants::DIFFICULTY_NORMAL);
    EXPECT_LT(normal, 8);
    EXPECT_GT(easy, 1.7f * normal);
}

TEST_F(CombatTest, AnIdleBotThrowsItsMedipackToAWoundedMate) {
    Start();
    AiActorController& medic = SpawnBot(TEAM_BLUE, {}, {"RK-44", "MEDIPACK"});
    AiActorController& wounded = SpawnBot(TEAM_BLUE, {1, 0, 3});
    // A squad that is never ready gives no orders, which leaves the medic idle.
    Group({&medic, &wounded}, INFINITE);
    // With nobody wounded the medipack stays away; otherwise the throw below would not show that
    // the wound caused it.
    EXPECT_FALSE(RunUntil([&] { return medic.actor->ActiveWeaponSlot() == 1; }, 4));
    wounded.actor->health = 40;
    // The throw shows as ammunition missing from the medipack's slot.
    EXPECT_TRUE(RunUntil([&] { return !medic.actor->weapons[1]->AmmoFull(); }, 8));
}

TEST_F(CombatTest, InLeaningCoverABotLeansOutUnlessReloadingAndRecoilOnlyJoltsItsAim) {
    Start();
    AiActorController& bot = SpawnPuppet(TEAM_BLUE, {});
    auto& spot = SceneObject::Create("Cover").Add<CoverPoint>();
    spot.type = CoverPoint::Type::LeanLeft;
    bot.cover = &spot;
    bot.inCover = true;
    RunSeconds(0.25f);
    EXPECT_NEAR(bot.lean, -0.5f, 0.07f) << "two units a second";
    // At two units a second the lean would reach 1.5 by now, but it stops at a full 1.
    RunSeconds(0.5f);
    EXPECT_EQ(bot.lean, -1);
    EXPECT_FALSE(bot.Crouch());
    // An empty magazine makes the bot reload, and it straightens up meanwhile: from a full lean
    // that takes half a second, within the 0.6 given.
    bot.actor->activeWeapon->ammo = 0;
    RunSeconds(0.6f);
    ASSERT_TRUE(bot.IsReloading());
    EXPECT_EQ(bot.lean, 0);

    const Quaternion aim = bot.targetFacingDirection;
    bot.ApplyRecoil({0, 0, -3});
    EXPECT_GT(bot.FacingDirection().y, 0.1f) << "a kick backwards lifts the aim";
    // Recoil is kept apart from the direction the bot wants to face, which is why it can settle
    // back without aiming anew.
    EXPECT_EQ(bot.targetFacingDirection, aim);
    RunSeconds(1.5f);
    EXPECT_NEAR(bot.FacingDirection().y, 0, 0.02f) << "and the bot settles back";
}

TEST_F(CombatTest, ABotThatCannotGetUpDiesAndLeavesNothingRunning) {
    Start();
    AiActorController& bot = SpawnBot(TEAM_BLUE, {});
    // Held here so that the member list can still be read after the bot has left its squad.
    const std::shared_ptr<Squad> squad = bot.squad;
    bot.actor->FallOver();
    // The fall never runs out, so the bot cannot get up.
    bot.actor->fallAction.StartLifetime(INFINITE);
    RunSeconds(59);
    EXPECT_FALSE(bot.actor->dead);
    // Leaves a delayed PopAntiStuckEvent call waiting when the bot dies. Without it, the last
    // check would pass even if death cancelled nothing.
    bot.PushAntiStuckEvent();
    // Still alive after 59 seconds and dead by 60.5: the bot gives up after about a minute on the
    // ground.
    EXPECT_TRUE(RunUntil([&] { return bot.actor->dead; }, 1.5f));
    EXPECT_TRUE(squad->members.empty());
    EXPECT_FALSE(bot.InSquad() || bot.IsCallPending("PopAntiStuckEvent"));
}

}  // namespace
}  // namespace anvil
