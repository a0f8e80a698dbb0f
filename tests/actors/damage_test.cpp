/*
 * Hurts soldiers by direct strikes, rifle rounds, blasts, falls, water and a kill volume, and
 * checks health, balance, the limp body and the score. Health and balance are separate stores:
 * losing the first kills, while losing the second decides whether he still flinches. A soldier who
 * falls turns into a ragdoll, comes to rest, gets up and has his input back, and the controller's
 * list of notices records that order. Time is advanced by hand, so a check holds only for the
 * moment the preceding run has reached.
 */
#include <gmock/gmock.h>

#include "actors/active_raggy.h"
#include "actors/hitbox.h"
#include "actors/take_damage_effect.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "engine/widgets/image.h"
#include "net/room/battle_server.h"
#include "support/battle_test.h"
#include "ui/battle/score_ui.h"
#include "vehicles/water_level.h"
#include "weapons/weapon.h"

namespace anvil {
namespace {

using testing::ElementsAre;

class DamageTest : public BattleTest {
protected:
    // Goes straight to the victim's Damage without a weapon or a round in flight, and hands back
    // its answer on whether the hit counted. The hit lies at his centre, and its direction comes
    // from the force, so without a force there is no direction either.
    static bool Strike(Actor& victim, float damage, float balanceDamage = 0, Actor* firer = nullptr,
                       Vector3 force = {}) {
        return victim.Damage(damage, balanceDamage, false, victim.CenterPosition(), force.Normalized(), force, firer,
                             0);
    }
    /// Fires one round from a rifle that has had time to come on target.
    void Shoot(Actor& shooter, Vector3 target) {
        ScriptedController& script = ScriptOf(shooter);
        for (int correction = 0; correction < 4; ++correction) {
            // Turning the soldier also moves his muzzle, so the line to the target is worked out
            // afresh in each of the four half-second passes.
            script.facing = target - shooter.WeaponMuzzlePosition();
            RunSeconds(0.5f);
        }
        // With no spread the round follows the barrel, which the body and head shots below depend
        // on.
        shooter.activeWeapon->configuration.spread = 0;
        script.fire = true;
        RunFrames();
        script.fire = false;
        // Callers read the victim's health as soon as this returns, so the round must have arrived
        // by then.
        RunFrames(3);
    }
    static Vector3 HeadOf(const Actor& soldier) {
        // A limp body and an animated one keep their bones in different skeletons, so the head is
        // taken from the one now in use. The 0.15 is measured along the bone's own axis and
        // therefore tilts with the head.
        const ActiveRaggy& body = *soldier.ragdoll;
        return (body.IsRagdoll() ? body.HumanBoneTransform(HumanBone::Head)
                                 : body.HumanBoneTransformAnimated(HumanBone::Head))
            ->TransformPoint({0, 0.15f, 0});
    }
};

TEST_F(DamageTest, ABulletKillsTheBodyLiesStillAndALaterWaveBringsHimBack) {
    StartBattle({.spawnTime = 4});
    Actor& shooter = SpawnSoldier(0, {}, {"RK-44"});
    Actor& victim = SpawnSoldier(1, {0, 0, 15}, {"RK-44"});
    // Without a spawn point of his own, no wave could bring him back at the end of the test.
    ScriptOf(victim).spawnPoint = redHome;
    // The reference is held past his death to show that the weapon is destroyed with him: it then
    // tests false.
    const Ref<Weapon> rifle = victim.activeWeapon;

    Shoot(shooter, victim.CenterPosition() + Vector3::UP * 0.1f);
    const float bodyDamage = 100 - victim.health;
    ASSERT_GT(bodyDamage, 0);
    ASSERT_FALSE(victim.dead);

    ScriptOf(victim).notices.clear();
    Shoot(shooter, HeadOf(victim));
    ASSERT_TRUE(victim.dead);
    // One body hit plus three times as much for the head makes four. If the body shot costs 30,
    // health goes from 100 to 70 and then to -20, so it is not cut off at zero.
    EXPECT_NEAR(victim.health, 100 - 4 * bodyDamage, 1) << "the head counts threefold";
    EXPECT_THAT(ScriptOf(victim).notices, ElementsAre("ReceivedDamage", "Die", "DisableInput"));
    EXPECT_FALSE(rifle);
    EXPECT_TRUE(ActorManager::AliveActorsOnTeam(1).empty());
    // The dead take no more damage, and so the kill is scored just once.
    EXPECT_FALSE(Strike(victim, 500));
    EXPECT_EQ(ScoreUi::instance->blueScore, 1);

    RunSeconds(5.5f);
    EXPECT_TRUE(victim.dead);
    EXPECT_TRUE(victim.hipRigidbody->IsSleeping());
    EXPECT_NEAR(HeadOf(victim).y, 0.2f, 0.2f);
    EXPECT_LT(Distance(victim.Position(), {0, 0, 15}), 4);

    ASSERT_TRUE(RunUntil([&] { return !victim.dead; }, 4.6f));
    RunFrames();
    EXPECT_LT(Distance(victim.Position(), RED_HOME), 3.1f);
    EXPECT_EQ(victim.health, 100);
    EXPECT_GT(HeadOf(victim).y, 1.5f);
    EXPECT_TRUE(victim.activeWeapon);
}

TEST_F(DamageTest, EveryBodyFallsFlatAndGoesToSleepHoweverHeDied) {
    StartBattle();
    std::vector<Actor*> soldiers;
    for (int i = 0; i < 24; ++i) {
        Actor& soldier = *soldiers.emplace_back(&SpawnSoldier(i % 2, {static_cast<float>(i) * 12 - 150, 0, 0}));
        // Speed repeats every four soldiers and crouching every three, so the 24 cover each of the
        // twelve pairings twice. They stand 12 apart, from x = -150 to 126, which keeps the bodies
        // from falling on each other.
        ScriptedController& script = ScriptOf(soldier);
        script.facing = Random().OnUnitSphere().WithY(Random().Range(-0.3f, 0.3f));
        script.velocity = Vector3::FORWARD * static_cast<float>(i % 4) * 1.8f;
        script.crouch = i % 3 == 0;
        soldier.Hurt(Random().Range(-2, 2));
    }
    RunSeconds(1);
    for (Actor* soldier : soldiers)
        Strike(*soldier, 100, 0, nullptr, Random().OnUnitSphere().WithY(0) * Random().Range(0, 250));

    RunSeconds(7);
    for (const Actor* soldier : soldiers) {
        EXPECT_TRUE(soldier->hipRigidbody->IsSleeping()) << soldier->Position().x;
        EXPECT_NEAR(HeadOf(*soldier).y, 0.25f, 0.25f) << soldier->Position().x;
    }
}

TEST_F(DamageTest, HeFlinchesWhileHeHasBalanceAndRegainsIt) {
    StartBattle();
    Actor& soldier = SpawnSoldier(0, {});
    Strike(soldier, 1, 60);
    RunFrames(3);
    EXPECT_TRUE(soldier.animator->IsPlaying("hurt", Actor::AIM_ANIMATION_LAYER));

    RunSeconds(1);
    // A loss of 500 shows the lower limit of balance, -100. From there three seconds bring back
    // about 30, or ten a second, which gives -70.
    Strike(soldier, 1, 500);
    EXPECT_EQ(soldier.balance, -100);
    EXPECT_TRUE(soldier.hurtAction.TrueDone());
    RunSeconds(3);
    EXPECT_NEAR(soldier.balance, -70, 0.5f);
    EXPECT_FALSE(soldier.fallenOver);
}

TEST_F(DamageTest, HeFallsOffALedgeAndGetsUpWhereHeLands) {
    // The block is centred at y = 3 and 6 high, so its top is at 6 and its edge at z = 2. At a
    // speed of 3.2 he reaches the edge after about 0.6 s.
    StartBattle({.build = [] { AddBlock({0, 3, 0}, {4, 6, 4}); }});
    Watch({20, 5, 0}, {0, 3, 0});
    Actor& soldier = SpawnSoldier(0, {0, 6, 0}, {"RK-44"});
    ScriptedController& script = ScriptOf(soldier);
    script.notices.clear();
    script.velocity = {0, 0, 3.2f};
    ASSERT_TRUE(RunUntil([&] { return soldier.fallenOver; }, 2));
    // He must not walk on once he is up, or the comparison with the place where he landed would
    // fail.
    script.velocity = {};
    const float fell = Time::Now();
    EXPECT_FALSE(soldier.activeWeapon->Object().IsActive());

    ASSERT_TRUE(RunUntil([&] { return !soldier.ragdoll->IsRagdoll(); }, 6));
    EXPECT_GT(Time::Now() - fell, 3);
    // The hips are read at the moment the ragdoll ends, because he is to stand up right there,
    // with the height dropped to the ground.
    const Vector3 landed = soldier.hipRigidbody->Position();
    RunSeconds(2.2f);

    EXPECT_FALSE(soldier.fallenOver);
    EXPECT_TRUE(IsNear(soldier.Position(), landed.WithY(0), 0.2f));
    EXPECT_GT(HeadOf(soldier).y, 1.5f);
    EXPECT_TRUE(soldier.activeWeapon->Object().IsActive());
    // Only neighbouring repeats are removed, so the list still proves the order of the notices,
    // though not how often each came.
    script.notices.erase(std::unique(script.notices.begin(), script.notices.end()), script.notices.end());
    EXPECT_THAT(script.notices, ElementsAre("DisableInput", "StartRagdoll", "GettingUp", "EnableInput", "EndRagdoll"));
}

TEST_F(DamageTest, HoweverHeLandsHeComesToRestAndGetsUp) {
    StartBattle();
    std::vector<Actor*> soldiers;
    for (int i = 0; i < 24; ++i) {
        Actor& soldier =
            *soldiers.emplace_back(&SpawnSoldier(0, {static_cast<float>(i) * 12 - 150, Random().Range(0, 8), 0}));
        // The random velocity is in place while FallOver runs and is cleared straight after, so he
        // does not walk off once he is up.
        ScriptOf(soldier).velocity = Random().InsideUnitSphere() * 6;
        soldier.FallOver();
        ScriptOf(soldier).velocity = {};
    }
    RunSeconds(9);
    for (const Actor* soldier : soldiers) EXPECT_FALSE(soldier->fallenOver) << soldier->Position().x;
}

TEST_F(DamageTest, InDeepWaterHeSwimsWithHisHeadUpAndDeadHeFloats) {
    constexpr float SURFACE = 5;
    StartBattle({.build = [] { SceneObject::Create("Water", {0, SURFACE, 0}).Add<WaterLevel>(); }});
    Actor& soldier = SpawnSoldier(0, {0, 2, 0});
    RunSeconds(20);
    EXPECT_NEAR(HeadOf(soldier).y, SURFACE + 0.1f, 0.4f);

    const Vector3 start = soldier.Position();
    ScriptOf(soldier).swimInput = Vector3::RIGHT;
    RunSeconds(8);
    EXPECT_NEAR(soldier.Position().x - start.x, 18, 8);
    ScriptOf(soldier).swimInput = {};
    RunSeconds(10);
    // In 38 s afloat he must not once try to stand up, although he has been lying still in the
    // water for long stretches.
    EXPECT_EQ(std::ranges::count(ScriptOf(soldier).notices, "GettingUp"), 0);

    Strike(soldier, 100);
    RunSeconds(10);
    EXPECT_NEAR(soldier.Position().y, SURFACE, 1);
}

TEST_F(DamageTest, AHitOnThePlayerFlashesInHisTeamsColourAndFades) {
    StartBattle();
    const Image& flash = *Scenes::Find<TakeDamageEffect>()->m_pImage;
    RunSeconds(2);
    EXPECT_FALSE(flash.IsEnabled());

    TakeDamageEffect::Play(1);
    RunFrames();
    const Color fresh = flash.color;
    EXPECT_TRUE(flash.IsEnabled());
    EXPECT_GT(fresh.r, fresh.b);
    RunSeconds(0.8f);
    EXPECT_LT(flash.color.a, fresh.a);
    RunSeconds(0.3f);
    EXPECT_FALSE(flash.IsEnabled());
}

TEST_F(DamageTest, AKillVolumeKillsWhoeverWalksIn) {
    StartBattle({.build = [] {
        SceneObject& volume = SceneObject::Create("Pit", {0, 1, 6});
        // The trigger reaches from z = 4 to z = 8. At a speed of 2 he is near z = 2 after one
        // second, still outside, and near z = 6 after three.
        volume.Add<BoxCollider>(Vector3(4, 4, 4)).isTrigger = true;
        volume.Add<Death>();
    }});
    Actor& soldier = SpawnSoldier(0, {});
    ScriptOf(soldier).velocity = {0, 0, 2};
    RunSeconds(1);
    EXPECT_FALSE(soldier.dead);
    RunSeconds(2);
    EXPECT_TRUE(soldier.dead);
    // Nobody fired, yet the death of a blue soldier still counts for red.
    EXPECT_EQ(ScoreUi::instance->redScore, 1);
}

TEST_F(DamageTest, BlastsFallOffWithDistanceAndOnlyPushTheDead) {
    StartBattle();
    // Damage falls off in a straight line to zero at 6: at distance 1 it is 150 * 5 / 6 = 125,
    // which kills, and at distance 4 it is 150 * 2 / 6 = 50. At 8 only balance suffers, and at 10
    // nothing does.
    const ExplodingProjectile::ExplosionConfiguration blast{.damage = 150, .damageRange = 6, .balanceRange = 9};
    Actor& close = SpawnSoldier(0, {1, 0, 0});
    Actor& middle = SpawnSoldier(0, {0, 0, 4});
    Actor& shaken = SpawnSoldier(1, {-8, 0, 0});
    Actor& clear = SpawnSoldier(1, {0, 0, -10});
    const Vector3 center = Vector3::UP * middle.CenterPosition().y;

    // With false as the last argument the blast reports that it reached someone but takes no
    // health.
    EXPECT_TRUE(ActorManager::Explode(center, blast, false));
    EXPECT_EQ(close.health, 100);

    ActorManager::Explode(center, blast, true);
    EXPECT_TRUE(close.dead);
    EXPECT_NEAR(middle.health, 50, 1);
    EXPECT_EQ(shaken.health, 100);
    EXPECT_LT(shaken.balance, 70);
    EXPECT_EQ(clear.balance, 100);

    RunSeconds(5);
    const Vector3 lay = close.Position();
    // Set off beside and slightly below the body, the blast reports no hit but still throws the
    // body toward positive x.
    EXPECT_FALSE(ActorManager::Explode(lay + Vector3(-0.5f, -0.3f, 0), {.balanceRange = 2}, true));
    RunSeconds(1);
    EXPECT_GT(close.Position().x, lay.x + 0.5f);
}

TEST_F(DamageTest, OnlineOnlyTheLocalPlayersHitsAreFeltAndNoneCostsHealth) {
    StartBattle();
    Actor& local = SpawnSoldier(0, {}, {}, true);
    Actor& other = SpawnSoldier(0, {3, 0, 0});
    Actor& victim = SpawnSoldier(1, {0, 0, 10});
    BattleServer::SetIsNetwork(true);

    EXPECT_TRUE(Strike(victim, 30, 10, &other));
    EXPECT_TRUE(victim.DamageNetwork(30, 10, false, {}, {}, {}, &other, 0));
    EXPECT_EQ(victim.balance, 100);

    Strike(victim, 100, 10, &local);
    EXPECT_TRUE(victim.hurtAction.TrueDone()) << "a lethal hit shows no flinch";
    victim.DamageNetwork(30, 10, false, {}, {}, {}, &local, 0);
    EXPECT_FALSE(victim.hurtAction.TrueDone());
    // Both hits by the local player cost 10 balance, the lethal one included, while those by the
    // other soldier cost none: 100 - 10 - 10 = 80.
    EXPECT_EQ(victim.balance, 80);
    EXPECT_EQ(victim.health, 100);
}

}  // namespace
}  // namespace anvil
