/*
 * Puts a scripted shooter on a range with melee tools, binoculars and goggles, then tries a few
 * scene props without a battle. The range tests arm him first, because arming replaces both the
 * shooter and the hands that aim; then they point, press the trigger, let simulated time pass and
 * read what changed. Several checks straddle a delay, looking once before it ends and once after.
 */
#include "actors/body_effects.h"
#include "ai/ai_actor_controller.h"
#include "ai/squad.h"
#include "content/vehicles/vehicles.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "vehicles/vehicle.h"
#include "weapons/binoculars.h"
#include "weapons/melee_weapon.h"
#include "weapons/night_vision.h"
#include "weapons/props.h"
#include "weapons/range_test.h"

namespace anvil {
namespace {

using GearTest = RangeTest;

TEST_F(GearTest, ABlowLandsAfterTheSwingOnWhoeverIsInReach) {
    for (const auto& [distance, damage] : {std::pair(1.5f, 55.0f), {3.5f, 0.0f}}) {
        auto& wrench = Arm<Wrench>("WRENCH");
        Actor& target = AddTarget({0, 0, distance});
        PullTrigger();
        // The press lasts one physics step, too short for the swing to land, so no wound may show
        // yet.
        EXPECT_EQ(Wounds(target), 0);
        RunSeconds(wrench.swingTime);
        EXPECT_EQ(Wounds(target), damage);
        EXPECT_EQ(shooter->health, Actor::MAX_HEALTH);
        EXPECT_EQ(wrench.ammo, Weapon::BOTTOMLESS);
        // Arming again replaces the shooter but not the target. Left standing at 1.5 m, it could
        // take the second blow and hide whether 3.5 m is out of reach.
        DestroyNow(&target.Object());
    }
}

TEST_F(GearTest, AWrenchRepairs) {
    Arm({"WRENCH"});
    auto& tank = VehicleTemplate(VehicleKind::Tank).Instantiate({0, 0, 4.5f}, {}).Require<Vehicle>();
    RunSeconds(0.5f);
    tank.Damage(200);
    PointAt({0, 1, 2});
    HoldTrigger(0.5f);
    // Of the 200 lost, the half-second hold gives back 50, which leaves 150 missing.
    EXPECT_FLOAT_EQ(tank.health, tank.maxHealth - 150);
}

TEST_F(GearTest, TheSuperWrenchFlingsAndGilds) {
    auto& wrench = Arm<SuperWrench>("SUPER WRENCH");
    SceneObject& crate = AddBlock(EYES + Vector3::FORWARD * 1.8f, Vector3::ONE);
    auto& body = crate.Add<Rigidbody>(500.0f);
    // With gravity on, the crate would drop out of the line of the blow.
    body.useGravity = false;
    HoldTrigger(0.4f);
    EXPECT_GT(body.Velocity().z, 10);
    EXPECT_EQ(crate.Require<Renderer>().sharedMaterial, wrench.goldMaterial);

    Actor& target = AddTarget({0, 0, 1.5f});
    HoldTrigger(0.4f);
    EXPECT_EQ(Wounds(target), wrench.damage);
    EXPECT_EQ(target.skinnedRenderer->sharedMaterial, wrench.goldMaterial);
}

TEST_F(GearTest, BinocularsMeasureAndSendTheNearestFriendlySquad) {
    StartBattle({.blueBots = 1, .redBots = 1, .spawnTime = 1, .navigation = true, .build = [] {
                     // The centre at 120.7 less half the 1 m depth puts the near face at 120.2,
                     // which must read as 120.
                     AddBlock({0, 2, 120.7f}, {9, 9, 1});
                 }});
    const std::vector<AiActorController*> bots = Scenes::FindAll<AiActorController>();
    ASSERT_TRUE(RunUntil([&] { return bots[0]->InSquad() && bots[1]->InSquad(); }, 25));

    auto& binoculars = Arm<Binoculars>("BINOCULARS");
    Script().aiming = true;
    // This points over the wall into open sky, so there is no distance to show and the trigger
    // must not send anyone.
    PointAt({0, 100, 100});
    HoldTrigger(0.7f);
    EXPECT_EQ(binoculars.rangeText->text, "999");
    EXPECT_FALSE(Scenes::Find<BinocsAlert>());

    PointAt(EYES + Vector3::FORWARD);
    RunSeconds(0.4f);
    EXPECT_EQ(binoculars.rangeText->text, "120");
    PullTrigger();
    ASSERT_TRUE(Scenes::Find<BinocsAlert>());
    for (const AiActorController* bot : bots) {
        const bool sent = Distance(bot->lastGotoPoint, {0, 0, 120}) < 8;
        // The equality tests both sides: the blue bot must have been sent near the wall, and the
        // red one must not.
        EXPECT_EQ(sent, bot->actor->team == TEAM_BLUE);
    }
    RunSeconds(1.5f);
    EXPECT_FALSE(Scenes::Find<BinocsAlert>());
}

TEST_F(GearTest, NightVisionSwitchesAtMostTwiceASecondAndEndsWithItsWearer) {
    Arm({"RK-44", "", "N.V. GOGGLES"});
    const Color daylight = RenderSettings::Current().fogColor;
    auto& goggles = dynamic_cast<NightVision&>(*shooter->weapons[2]);
    shooter->SwitchWeapon(2);
    RunFrames(2);
    // Only two frames after the first switch, this one must be ignored; if it counted, the goggles
    // would be off again.
    shooter->SwitchWeapon(2);
    EXPECT_TRUE(goggles.enabled && goggles.blackOverlay->IsEnabled());
    RunSeconds(0.6f);
    // The overlay covers just the moment of switching, while the changed fog lasts as long as the
    // goggles are on.
    EXPECT_FALSE(goggles.blackOverlay->IsEnabled());
    EXPECT_NE(RenderSettings::Current().fogColor, daylight);

    shooter->Die({});
    RunFrames(2);
    EXPECT_EQ(RenderSettings::Current().fogColor, daylight);
}

using PropTest = EngineTest;

TEST_F(PropTest, RotateTurnsAndAutoDisableCountsAnewAtEachActivation) {
    SceneObject& prop = SceneObject::Create("Prop");
    prop.Add<Rigidbody>(1.0f, true);
    prop.Add<Rotate>();
    prop.Add<AutoDisable>().m_fMaxTime = 1;
    // A timer that ran on from the first activation would fail the 0.9 s check in the second.
    for (int activation = 0; activation < 2; ++activation) {
        prop.SetActive(true);
        RunSeconds(0.9f);
        EXPECT_TRUE(prop.IsActive());
        RunSeconds(0.3f);
        EXPECT_FALSE(prop.IsActive());
    }
    // Two activations of about one second make two seconds of turning; the time spent inactive
    // adds nothing.
    EXPECT_NEAR(prop.EulerAngles().y, 2 * Rotate::DEGREES_PER_SECOND, 3);
}

TEST_F(PropTest, RecordsOfHowALevelWasBuiltBuildNothingInPlay) {
    SceneObject& slope = SceneObject::Create("Slope");
    auto& rocks = slope.Add<Rocky>();
    // The builder itself reports a failure, so even a rock made and then removed would be caught,
    // which the child count below would miss.
    rocks.rockTemplate = Template("Rock", [](SceneObject&) { ADD_FAILURE() << "a rock was made"; });
    rocks.iterations = 3;
    slope.Add<Stairways>().target = {0, 2, 4};
    slope.Add<WeaponUser>().ApplyRecoil(Vector3::BACK);
    RunFrames(3);
    EXPECT_TRUE(slope.Children().empty());
    EXPECT_EQ(slope.Position(), Vector3::ZERO);
}

}  // namespace
}  // namespace anvil
