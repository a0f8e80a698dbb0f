/*
 * Checks that a player's own hitboxes do not stop his rocket or his range finder. The fixture
 * deploys him facing a wall and hangs a limb in front of his camera; both tests then expect a
 * result at the wall, 40 m away, and not at the limb.
 */
#include "actors/hitbox.h"
#include "engine/render/camera.h"
#include "support/player_test.h"
#include "weapons/binoculars.h"
#include "weapons/exploding_projectile.h"

namespace anvil {
namespace {

/// The real player, facing a wall, with one of his own limbs across his line of fire.
class OwnBodyTest : public PlayerTest {
protected:
    static constexpr float WALL_DISTANCE = 40;

    Weapon& DeployBehindOwnArm(const std::string& name) {
        // The half metre added to the centre cancels half the wall's 1 m depth, so its near face
        // lies at exactly WALL_DISTANCE.
        StartBattle({.build = [] { AddBlock({0, 10, WALL_DISTANCE + 0.5f}, {40, 20, 1}); }});
        Deploy({}, {name});
        SceneObject& arm = Player().fpCamera->Object().AddChild("Arm", {0, 0, 0.7f});
        arm.SetLayer(Hitbox::LAYER);
        arm.Add<BoxCollider>(Vector3(0.6f, 0.6f, 0.1f));
        // The parent marks the limb as the soldier's own; without it, it would be a hitbox with no
        // owner.
        arm.Add<Hitbox>().parent = Soldier();
        RunFrames(2);
        return *Soldier().activeWeapon;
    }
};

TEST_F(OwnBodyTest, ARocketDoesNotExplodeOnItsShooter) {
    DeployBehindOwnArm("BEU AW1");
    Tap("Fire Button");
    RunSeconds(0.3f);
    EXPECT_EQ(Soldier().health, Actor::MAX_HEALTH);
    const auto* rocket = Scenes::Find<Rocket>();
    ASSERT_TRUE(rocket);
    // A rocket stopped by the arm would lie at about 0.7 m.
    EXPECT_NEAR(rocket->Object().Position().z, WALL_DISTANCE, 0.1f);
}

TEST_F(OwnBodyTest, BinocularsMeasurePastTheirUser) {
    const auto& binoculars = dynamic_cast<Binoculars&>(DeployBehindOwnArm("BINOCULARS"));
    Tap("Aim Button");
    RunSeconds(1);
    EXPECT_NEAR(binoculars.lastRangeReading, WALL_DISTANCE, 1);
}

}  // namespace
}  // namespace anvil
