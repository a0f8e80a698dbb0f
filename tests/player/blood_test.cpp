/*
 * Checks when blood drops appear, how many may exist and how damage turns into drops. DecalManager
 * launches BloodParticle objects near the player, so each test starts a battle before it asks for
 * any. The count of live drops carries over from frame to frame, which is why the tests wait out a
 * drop's lifetime before they count afresh.
 */
#include <algorithm>

#include "actors/actor.h"
#include "actors/body_effects.h"
#include "engine/math/random.h"
#include "engine/render/renderer.h"
#include "foundation/color_scheme.h"
#include "player/environment/decal_manager.h"
#include "player/fps_actor_controller.h"
#include "support/battle_test.h"
#include "ui/quality_level_settings.h"

namespace anvil {
namespace {

using Blood = BattleTest;

TEST_F(Blood, DropsFlyInTheTeamsColourNearThePlayerButNotAtTheLowestQuality) {
    using Level = QualityLevelSettings::Level;
    struct Case {
        Level quality;
        Vector3 fromPlayer;
        bool bleeds;
    };
    // The reach is judged on x and y separately and lies between 9 and 11. The first point is
    // about 12.7 away in that plane and 50 along z, and still bleeds.
    const Case cases[] = {{Level::Normal, {9, 9, 50}, true},
                          {Level::Normal, {0, 11, 0}, false},
                          {Level::Normal, {-11, 0, 0}, false},
                          {Level::Low, {}, false}};
    StartBattle();
    for (const auto& [quality, fromPlayer, bleeds] : cases) {
        QualityLevelSettings::ApplyQualitySettings(quality);
        const Vector3 point = FpsActorController::instance->Object().Position() + fromPlayer;
        DecalManager::AllocBloodDrop(point, {10, 0, 0}, 1);
        const BloodParticle* drop = Scenes::Find<BloodParticle>();
        ASSERT_EQ(drop != nullptr, bleeds);
        if (!drop) continue;
        EXPECT_TRUE(IsNear(drop->Object().Position(), point));
        // The launch adds 2 upwards to the velocity given and then scatters it by no more than 2.
        EXPECT_LE(Distance(drop->velocity, {10, 2, 0}), 2);
        EXPECT_EQ(drop->Object().Require<Renderer>().sharedMaterial->color, Color::RED);
        // The drop has to be gone before the next case, or Find would return the old one.
        RunSeconds(BloodParticle::LIFETIME + 0.5f);
    }
}

TEST_F(Blood, AFloodShowsNoMoreDropsThanTheBoundsAndDrawsAsManyRandomNumbersAsEver) {
    StartBattle();
    QualityLevelSettings::ApplyQualitySettings(QualityLevelSettings::Level::Normal);
    const Vector3 point = FpsActorController::instance->Object().Position();
    constexpr int ASKED_PER_FRAME = 200;
    int most = 0;
    for (int frame = 0; frame < 5; ++frame) {
        // A copy of the generator, advanced by one draw per drop asked for. If hidden drops
        // skipped their draw, the amount of blood on show would change every random result that
        // comes after.
        RandomStream expected = Random();
        for (int i = 0; i < ASKED_PER_FRAME; ++i) expected.InsideUnitSphere();
        const int before = BloodParticle::Live();
        for (int i = 0; i < ASKED_PER_FRAME; ++i) DecalManager::AllocBloodDrop(point, {}, 1);
        EXPECT_LE(BloodParticle::Live() - before, DecalManager::MAX_BLOOD_DROPS_PER_FRAME);
        EXPECT_EQ(Random().Bits(), expected.Bits()) << "a drop that is not shown draws its launch all the same";
        most = std::max(most, BloodParticle::Live());
        RunFrames();
    }
    // The flood must reach the bound exactly: a lower peak would mean that it was never tested.
    // The objects in the scene have to agree with the counter.
    EXPECT_EQ(most, DecalManager::MAX_LIVE_BLOOD_DROPS);
    EXPECT_EQ(std::ssize(Scenes::FindAll<BloodParticle>()), DecalManager::MAX_LIVE_BLOOD_DROPS);

    RunSeconds(BloodParticle::LIFETIME + 0.5f);
    EXPECT_EQ(BloodParticle::Live(), 0);
    DecalManager::AllocBloodDrop(point, {}, 1);
    EXPECT_EQ(BloodParticle::Live(), 1) << "once they have landed, blood shows again";
}

TEST_F(Blood, AWoundShedsADropForEveryTenOfDamageButNoMoreThanCanBeginInAFrame) {
    StartBattle();
    QualityLevelSettings::ApplyQualitySettings(QualityLevelSettings::Level::Normal);
    const Vector3 point = FpsActorController::instance->Object().Position();
    struct Case {
        float damage;
        int drops;
    };
    // One drop per started ten: 0.5 gives 1 and 25 gives 3. Huge and infinite damage must be
    // bounded before it becomes an integer, since converting a float out of range is undefined.
    // Zero, negative and NaN damage shed nothing.
    const Case cases[] = {{0.5f, 1},
                          {25, 3},
                          {300, 30},
                          {1e30f, DecalManager::MAX_BLOOD_DROPS_PER_FRAME},
                          {INFINITY, DecalManager::MAX_BLOOD_DROPS_PER_FRAME},
                          {0, 0},
                          {-40, 0},
                          {NAN, 0}};
    for (const auto& [damage, drops] : cases) {
        DecalManager::Bleed(point, {}, 1, damage);
        EXPECT_EQ(BloodParticle::Live(), drops) << damage;
        RunSeconds(BloodParticle::LIFETIME + 0.5f);
    }

    // A soldier's wound offline goes by the same rule as a record's online.
    Actor& soldier = SpawnSoldier(TEAM_RED, point + Vector3::RIGHT);
    // The soldier stands one step from the player, within reach, so 300 damage gives 300 / 10 = 30
    // drops.
    soldier.Damage(300, 0, true, soldier.CenterPosition(), Vector3::FORWARD, {}, nullptr, 0);
    EXPECT_EQ(BloodParticle::Live(), 30);
}

}  // namespace
}  // namespace anvil
