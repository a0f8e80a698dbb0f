/*
 * Walks a capsule character over steps, slopes, walls and into solid ground, and checks where its
 * feet end up. Walk supplies the gravity, since the tests move the capsule solely through Move;
 * fall carries over from one call to the next. The expected places keep the capsule's centre about
 * 0.32 away from a wall.
 */
#include "engine/physics/character_controller.h"
#include "engine/physics/physics_test.h"

namespace anvil {
namespace {

class CharacterTest : public PhysicsTest {
protected:
    CharacterTest() : capsule(SceneObject::Create("Walker", {0, 1, 0}).Add<CharacterController>()) {}

    /// As a player does: pressed onto the ground, and falling when there is none.
    void Walk(Vector3 velocity, float seconds) {
        for (float time = 0; time < seconds; time += Time::FIXED_STEP) {
            // On the ground a steady 5 presses the capsule down, so it follows slopes and steps;
            // in the air the speed grows by 20 a second. The y of the velocity passed in is
            // ignored.
            fall = capsule.IsGrounded() ? 5 : fall + 20 * Time::FIXED_STEP;
            capsule.Move(velocity.WithY(-fall) * Time::FIXED_STEP);
        }
    }

    // Half the capsule's height plus the skin, the gap kept to the ground, so standing on level
    // ground gives y = 0.
    Vector3 Feet() const { return capsule.Object().Position() - Vector3::UP * (0.9f + CharacterController::SKIN); }

    CharacterController& capsule;
    float fall = 0;
};

TEST_F(CharacterTest, ClimbsStairsButNotALedge) {
    AddGround();
    // The treads are at 0.3, 0.6, 0.9 and 1.2, beginning at z = 2. The ledge below rises another
    // 0.6 at z = 7, which is too high to step onto.
    for (int step = 0; step < 4; ++step) AddBlock({0, 0.15f + 0.3f * step, 7 + 0.4f * step}, {4, 0.3f, 10});
    AddBlock({0, 1.5f, 8}, {4, 0.6f, 2});
    for (const float speed : {1.0f, 4.0f, 9.0f}) {
        capsule.Object().SetPosition({0, 1, 0});
        // The time shrinks as the speed grows, so that each run tries to cover 10 units.
        Walk({0, 0, speed}, 10 / speed);
        EXPECT_TRUE(IsNear(Feet(), {0, 1.2f, 6.68f}, 0.03f)) << speed;
        EXPECT_TRUE(capsule.Flags().sides);
        EXPECT_TRUE(capsule.IsGrounded());
    }
}

TEST_F(CharacterTest, WalksAtFullSpeedOnASlopeAndStandsStillThere) {
    AddGround(30);
    Walk({}, 1);
    for (const float speed : {4.0f, -4.0f}) {
        for (int i = 0; i < 60; ++i) {
            Walk({1, 0, speed}, Time::FIXED_STEP);
            ASSERT_TRUE(capsule.IsGrounded());
            ASSERT_GT(capsule.Velocity().Length(), 3.4f);
        }
    }
    Walk({}, 0.1f);
    const Vector3 rest = Feet();
    Walk({}, 2);
    // Exact equality, so even a slow creep down the slope fails.
    EXPECT_EQ(Feet(), rest);
    EXPECT_EQ(capsule.Velocity(), Vector3::ZERO);
}

TEST_F(CharacterTest, CannotClimbACliffAndSlipsOffIt) {
    AddGround();
    AddGround(65).Object().SetPosition({0, 0, 3});
    Walk({0, 0, 6}, 3);
    EXPECT_LT(Feet().y, 0.4f);
    // Put above the steep face without any sideways push; it has to slide down to the flat ground
    // by itself.
    capsule.Object().SetPosition({0, 8, 5.5f});
    Walk({}, 3);
    EXPECT_NEAR(Feet().y, 0, 0.02f);
}

TEST_F(CharacterTest, SlidesAlongWallsAndReportsWhatItTouches) {
    AddGround();
    Rigidbody& crate = AddCrate({3, 0.5f, 1.5f});
    AddBlock({0, 1, 2.5f}, {20, 2, 1});
    AddBlock({0, 2.6f, 0}, {20, 1, 20});
    bool touchedCrate = false;
    // Gathers over the whole walk, because the floor and the wall are reported as well.
    capsule.onHit = [&](const RaycastHit& hit) { touchedCrate |= hit.collider->AttachedRigidbody() == &crate; };
    Walk({2, 0, 4}, 3);
    // The crate's side is at x = 2.5 and the wall's face at z = 2, each less 0.32.
    EXPECT_TRUE(IsNear(Feet(), {2.18f, 0, 1.68f}, 0.02f));
    EXPECT_TRUE(touchedCrate);
    EXPECT_TRUE(capsule.Move({0, 1, 0}).above);
}

TEST_F(CharacterTest, ComesOutOfWhatItWasPutInto) {
    AddGround();
    // At 0.5 only the feet are sunk in; at -1.5 the whole capsule is under the surface and must
    // still come up.
    for (const float height : {0.5f, -1.5f}) {
        capsule.Object().SetPosition({0, height, 0});
        Walk({}, 0.2f);
        EXPECT_NEAR(Feet().y, 0, 0.025f);
    }
    AddBlock({0.8f, 1, 0}, {2, 2, 6});
    Walk({}, 0.2f);
    // The block's near side is at x = -0.2, the closest way out: -0.2 - 0.32 = -0.52.
    EXPECT_TRUE(IsNear(Feet(), {-0.52f, 0, 0}, 0.03f));
}

}  // namespace
}  // namespace anvil
