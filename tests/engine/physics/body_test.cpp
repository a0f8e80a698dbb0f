/*
 * Drops, pushes and collides rigid bodies and compares where they end up with simple mechanics.
 * Bodies are made through the fixture's helpers, the engine is stepped by frames or seconds, and
 * contacts are read from a Witness on the same object. Expected values rest on crates one unit
 * high, whose centre is at 0.5 when they stand on level ground.
 */
#include "engine/physics/physics_test.h"

namespace anvil {
namespace {

using BodyTest = PhysicsTest;

// Keeps copies of the collisions, so they can be examined after the callback has returned.
struct Witness : Component {
    void OnCollisionEnter(const Collision& collision) override { collisions.push_back(collision); }
    void OnTriggerEnter(Collider&) override { ++entered; }
    void OnTriggerExit(Collider&) override { ++left; }

    std::vector<Collision> collisions;
    int entered = 0;
    int left = 0;
};

TEST_F(BodyTest, EachForceModeGivesItsVelocity) {
    // The same push of 30 on a mass of 10 with a step of 1/30 s: 30 / 10 / 30 = 0.1 as a force, 30
    // / 30 = 1 as an acceleration, 30 / 10 = 3 as an impulse, and 30 unchanged.
    const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.1f},
                                                 {ForceMode::Acceleration, 1},
                                                 {ForceMode::Impulse, 3},
                                                 {ForceMode::VelocityChange, 30}};
    for (const auto& [mode, speed] : cases) {
        Rigidbody& crate = AddCrate({});
        crate.useGravity = false;
        crate.AddForceAtPosition({30, 0, 0}, {0, 0, 0.01f}, mode);
        RunFrames(2);
        EXPECT_TRUE(IsNear(crate.Velocity(), {speed, 0, 0}));
        EXPECT_GT(crate.AngularVelocity().y, 0) << "a push to the right at the front turns it right";
        // The next crate starts at the same place and would collide with this one.
        DestroyNow(&crate.Object());
    }
}

TEST_F(BodyTest, ACrateLandsReportsItOnceAndSleepsUntilPushed) {
    Collider& ground = AddGround();
    Rigidbody& crate = AddCrate({1, 5.5f, 1});
    Witness& witness = crate.Object().Add<Witness>();
    ASSERT_TRUE(RunUntil([&] { return crate.IsSleeping(); }, 6));
    EXPECT_NEAR(crate.Position().y, 0.5f, 0.03f);
    ASSERT_GE(witness.collisions.size(), 1u);
    // One more contact is accepted, but not a report for each frame of resting.
    EXPECT_LE(witness.collisions.size(), 2u);
    EXPECT_EQ(witness.collisions[0].collider, &ground);
    // A fall of 5 at a gravity near 10 ends at sqrt(2 * 10 * 5) = 10.
    EXPECT_NEAR(Dot(witness.collisions[0].relativeVelocity, witness.collisions[0].normal), 10, 0.7f);

    // The push must also wake the crate, or it would stay at 0.5.
    crate.AddForce({0, 5, 0}, ForceMode::VelocityChange);
    RunSeconds(0.4f);
    EXPECT_GT(crate.Position().y, 1.3f);
}

TEST_F(BodyTest, FastBodiesDoNotPassThinWallsAndBuriedOnesComeUp) {
    AddGround();
    // At 40 a second the grenade covers more than a metre in a step of 1/30 s, so testing end
    // positions alone would miss a wall 0.1 thick.
    AddBlock({0, 5, 10}, {20, 10, 0.1f});
    Rigidbody& grenade = SceneObject::Create("Grenade", {0, 3, 0}).Add<Rigidbody>(0.5f);
    grenade.Object().Add<SphereCollider>(0.06f);
    grenade.SetVelocity({0, 0, 40});
    Rigidbody& dropped = AddCrate({5, 20, 0});
    dropped.SetVelocity({0, -80, 0});
    // Its top is at -0.5, so the crate starts wholly below the surface.
    Rigidbody& buried = AddCrate({-5, -1, 0});
    RunSeconds(3);
    EXPECT_LT(grenade.Position().z, 10);
    EXPECT_GT(grenade.Position().y, 0);
    EXPECT_NEAR(dropped.Position().y, 0.5f, 0.25f);
    EXPECT_NEAR(buried.Position().y, 0.5f, 0.25f);
}

TEST_F(BodyTest, LayersThatIgnoreEachOtherPassAndKinematicBodiesStay) {
    // The layer table is set through a static call, so the pair is switched back on at the end for
    // later tests.
    Physics::SetLayersCollide(20, 21, false);
    Rigidbody& shelf = AddCrate({});
    shelf.SetKinematic(true);
    shelf.Object().SetLayer(20);
    Rigidbody& crate = AddCrate({0, 1.2f, 0});
    shelf.AddForce({100, 0, 0}, ForceMode::VelocityChange);
    RunSeconds(1);
    EXPECT_TRUE(IsNear(shelf.Position(), {}));
    // The shelf's half height and the crate's add up to 1: the kinematic shelf carries the crate
    // and is not moved by the push or the weight.
    EXPECT_NEAR(crate.Position().y, 1, 0.05f);

    crate.Object().SetLayer(21);
    RunSeconds(1);
    EXPECT_LT(crate.Position().y, -2);
    shelf.SetKinematic(false);
    RunSeconds(1);
    EXPECT_LT(shelf.Position().y, -2);
    Physics::SetLayersCollide(20, 21, true);
}

TEST_F(BodyTest, ValuesThatAreNotFiniteChangeNothing) {
    AddGround();
    Rigidbody& crate = AddCrate({0, 0.5f, 0});
    RunFrames(5);
    // 1e30 is finite, but it is held to the same rule as the other two.
    for (const float bad : {NAN, INFINITE, 1e30f}) {
        crate.SetVelocity({bad, 0, 0});
        crate.SetAngularVelocity({bad, 0, 0});
        crate.AddForce({0, bad, 0});
        crate.AddForceAtPosition(Vector3::UP, {bad, 0, 0});
        crate.AddTorque({0, 0, bad});
        crate.SetCenterOfMass({bad, 0, 0});
        crate.Object().SetPosition({0, bad, 0});
        // Bodies created at such a place must not disturb the crate either.
        AddBlock({bad, 0, 0}, Vector3::ONE);
        AddCrate({bad, 0, 0});
        RunFrames(3);
        EXPECT_TRUE(IsNear(crate.Position(), {0, 0.5f, 0}, 0.03f));
    }
}

TEST_F(BodyTest, ATriggerTellsBothSidesOnceAndMayDestroyTheVisitor) {
    struct Shredder : Component {
        void OnTriggerEnter(Collider& other) override { DestroyNow(&other.Object()); }
    };
    Collider& gate = AddBlock({0, -3, 0}, {4, 2, 4});
    gate.isTrigger = true;
    Witness& gateWitness = gate.Object().Add<Witness>();
    Collider& pit = AddBlock({0, -30, 0}, {4, 6, 4});
    pit.isTrigger = true;
    pit.Object().Add<Shredder>();
    // A Ref, because the pit destroys this object during its trigger callback; it then tests false
    // where a plain reference would dangle.
    const Ref<Witness> faller = AddCrate({}).Object().Add<Witness>();

    // Long enough to fall through the gate, which ends at y = -4, but not to reach the pit's top
    // at -27.
    RunSeconds(1.5f);
    EXPECT_EQ(std::pair(faller->entered, faller->left), std::pair(1, 1));
    EXPECT_EQ(std::pair(gateWitness.entered, gateWitness.left), std::pair(1, 1));
    RunSeconds(2);
    EXPECT_FALSE(faller);
}

TEST_F(BodyTest, TheSameSceneEndsTheSameWay) {
    const auto run = [&] {
        // Each run gets a new engine, so nothing of the first is left to influence the second.
        engine.reset();
        engine.emplace(Engine::Options{});
        AddGround(10);
        std::vector<Rigidbody*> crates;
        for (int i = 0; i < 12; ++i) crates.push_back(&AddCrate({0.2f * i, 1.5f * i + 1, 0.1f * i}));
        RunSeconds(4);
        std::vector<Vector3> places;
        for (const Rigidbody* crate : crates) places.push_back(crate->Position());
        return places;
    };
    const auto first = run();
    // Compared without tolerance: the slightest difference in a step would show after 4 s of
    // tumbling.
    EXPECT_EQ(run(), first);
}

}  // namespace
}  // namespace anvil
