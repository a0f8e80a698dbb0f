/*
 * Hangs jointed bodies and drives a wheeled cart in a simulated world, then checks where they end
 * up. The joint tests build ragdolls from a table of limbs, or a single arm hung from the world,
 * set drives, limits or targets, let time run and compare angles and positions within a tolerance.
 * The wheel tests keep one cart and its wheels in the fixture, and the cart must be added before
 * torques have anything to act on. Settings change between runs of time, so later expectations in
 * a test start from the state the earlier ones left.
 */
#include <algorithm>

#include "engine/physics/joint.h"
#include "engine/physics/physics_test.h"
#include "engine/physics/wheel_collider.h"

namespace anvil {
namespace {

// Both points are measured from the feet of the standing ragdoll, not from the parent; AddRagdoll
// turns them into offsets. The parent is an index into LIMBS, or -1 for the root.
struct Limb {
    int parent;
    Vector3 joint, middle;
    float radius, length, mass;
};

// A parent must stand before its children, because AddRagdoll looks it up among the bodies it has
// already made.
constexpr Limb LIMBS[] = {
    {-1, {0, 1, 0}, {0, 1, 0}, 0.14f, 0.33f, 12},
    {0, {0, 1.13f, 0}, {0, 1.35f, 0}, 0.16f, 0.47f, 20},
    {1, {0, 1.58f, 0}, {0, 1.72f, 0}, 0.11f, 0.25f, 5},
    {1, {-0.26f, 1.5f, 0}, {-0.26f, 1.35f, 0}, 0.055f, 0.31f, 2.5f},
    {3, {-0.26f, 1.2f, 0}, {-0.26f, 1.04f, 0}, 0.05f, 0.32f, 2},
    {1, {0.26f, 1.5f, 0}, {0.26f, 1.35f, 0}, 0.055f, 0.31f, 2.5f},
    {5, {0.26f, 1.2f, 0}, {0.26f, 1.04f, 0}, 0.05f, 0.32f, 2},
    {0, {-0.1f, 0.92f, 0}, {-0.1f, 0.7f, 0}, 0.08f, 0.44f, 8},
    {7, {-0.1f, 0.48f, 0}, {-0.1f, 0.25f, 0}, 0.06f, 0.46f, 4},
    {0, {0.1f, 0.92f, 0}, {0.1f, 0.7f, 0}, 0.08f, 0.44f, 8},
    {9, {0.1f, 0.48f, 0}, {0.1f, 0.25f, 0}, 0.06f, 0.46f, 4},
};

class JointTest : public PhysicsTest {
protected:
    // The result keeps the order of LIMBS, so body i belongs to LIMBS[i]; the test below relies on
    // that.
    static std::vector<Rigidbody*> AddRagdoll(Vector3 feet, JointDrive drive) {
        std::vector<Rigidbody*> bodies;
        SceneObject& root = SceneObject::Create("Ragdoll", feet);
        for (const Limb& limb : LIMBS) {
            // Nesting each bone under its parent's makes its local position the offset between the
            // two joints, which stays constant while the joint holds, however the ragdoll lies.
            SceneObject& bone = (limb.parent < 0 ? root : bodies[limb.parent]->Object()).AddChild("Limb");
            bone.SetPosition(feet + limb.joint);
            // The bone sits at its joint, so the capsule is shifted to the limb's middle: for the
            // second entry 1.35 - 1.13 = 0.22 m upwards.
            bone.Add<CapsuleCollider>(limb.radius, limb.length, limb.middle - limb.joint);
            Rigidbody& body = *bodies.emplace_back(&bone.Add<Rigidbody>(limb.mass));
            body.inertiaScale = 8;
            body.angularDrag = 1.5f;
            body.sleepSpeed = 0.6f;
            // The root has nothing to hang from and moves freely.
            if (limb.parent < 0) continue;
            auto& joint = bone.Add<ConfigurableJoint>();
            joint.connectedBody = bodies[limb.parent];
            joint.lowLimit = {-60, -25, -35};
            joint.highLimit = {60, 25, 35};
            joint.slerpDrive = drive;
        }
        return bodies;
    }

    /// A metre-long arm of 10 kg along +z, hung from the world.
    template <class Kind>
    static Kind& AddArm(Vector3 position) {
        // The box is centred half a metre along z, so it reaches from 0 to 1 and the arm turns
        // about its end, not its middle.
        SceneObject& arm = SceneObject::Create("Arm", position);
        arm.Add<BoxCollider>(Vector3(0.3f, 0.3f, 1), Vector3(0, 0, 0.5f));
        arm.Add<Rigidbody>(10.0f);
        return arm.Add<Kind>();
    }
};

TEST_F(JointTest, ThrownRagdollsComeToRestWholeAndAboveTheGround) {
    AddGround();
    std::vector<std::vector<Rigidbody*>> ragdolls;
    for (int i = 0; i < 12; ++i) {
        // They stand 12 m apart from x = -70 to 62, well within the ground. Feet start at -0.2,
        // 0.8 or 1.8 m, so every third ragdoll begins slightly sunk into it. Odd ones get the soft
        // drive, even ones the stiff one.
        ragdolls.push_back(
            AddRagdoll({12.0f * i - 70, i % 3 - 0.2f, 0}, i % 2 ? JointDrive{50, 1} : JointDrive{700, 3}));
        const Vector3 velocity = Random().OnUnitSphere() * (2 + i);
        // All limbs share one velocity, from 2 to 13 m/s, so the ragdoll flies as a whole; the
        // impulse that follows hits the root alone and strains the joints.
        for (Rigidbody* body : ragdolls.back()) body->SetVelocity(velocity);
        ragdolls.back().front()->AddForce(Random().OnUnitSphere() * 200, ForceMode::Impulse);
    }
    RunSeconds(12);
    for (const auto& ragdoll : ragdolls) {
        for (std::size_t i = 0; i < ragdoll.size(); ++i) {
            EXPECT_TRUE(ragdoll[i]->IsSleeping());
            EXPECT_GT(ragdoll[i]->WorldCenterOfMass().y, 0);
            if (i == 0) continue;
            // A joint that gave way would show here as a limb more than 3 cm from its place on the
            // parent.
            EXPECT_TRUE(
                IsNear(ragdoll[i]->Object().LocalPosition(), LIMBS[i].joint - LIMBS[LIMBS[i].parent].joint, 0.03f));
        }
        // The root starts 1 m above the feet, so at 0.8 m or higher; below 0.7 m it has truly
        // fallen.
        EXPECT_LT(ragdoll.front()->Position().y, 0.7f);
    }
}

TEST_F(JointTest, AStiffDriveHoldsWhatASoftOneLetsSagAndLimitsStopIt) {
    // Arms at x = 0, 2 and 4 are 0.3 m wide and cannot touch. Sagging raises the x angle, so only
    // the upper limit matters; the third arm has no spring and hangs on its 20 degree limit alone.
    const auto hang = [](float x, float spring, float limit) {
        auto& joint = AddArm<ConfigurableJoint>({x, 0, 0});
        joint.slerpDrive = {spring, 3};
        joint.highLimit.x = limit;
        return &joint;
    };
    const Joint* stiff = hang(0, 700, ConfigurableJoint::FREE);
    const Joint* soft = hang(2, 50, ConfigurableJoint::FREE);
    const Joint* limited = hang(4, 0, 20);
    RunSeconds(4);
    EXPECT_LT(stiff->Angles().x, 8);
    EXPECT_GT(soft->Angles().x, 30);
    EXPECT_NEAR(limited->Angles().x, 20, 1);
}

TEST_F(JointTest, ATargetRotationTurnsTheBodyBackwardsAllTheWayRound) {
    auto& joint = AddArm<ConfigurableJoint>({});
    // With this axis a turn about the joint's z is a yaw of the arm with the sign reversed: a
    // target of -90 about z must give a yaw of 90. The limits leave x and y no room and z free.
    joint.secondaryAxis = Vector3::BACK;
    joint.lowLimit = {0, 0, -ConfigurableJoint::FREE};
    joint.highLimit = {0, 0, ConfigurableJoint::FREE};
    joint.slerpDrive = {20000, 100};
    // The steps lead past 180, and the last one from 270 on to 20 crosses the full circle, where
    // angles wrap.
    for (const float yaw : {90.0f, 180.0f, 270.0f, 20.0f}) {
        joint.targetRotation = Quaternion::Euler(0, 0, -yaw);
        RunSeconds(3);
        EXPECT_LT(Angle(joint.Object().Rotation(), Quaternion::Euler(0, yaw, 0)), 1) << yaw;
    }
}

TEST_F(JointTest, AHingeFollowsItsSpringWithinItsLimitsUntilItIsDestroyed) {
    auto& hinge = AddArm<HingeJoint>({});
    SceneObject& arm = hinge.Object();
    hinge.limits = {-30, 10};
    hinge.spring = {20000, 100, -20};
    RunSeconds(3);
    // DeltaAngle gives a signed difference, so a pitch read as 340 counts as -20.
    EXPECT_NEAR(DeltaAngle(0, arm.EulerAngles().x), -20, 0.5f);
    // This target lies beyond the upper limit of 10, so the limit must win over a strong spring.
    hinge.spring.targetPosition = 40;
    RunSeconds(3);
    EXPECT_NEAR(DeltaAngle(0, arm.EulerAngles().x), 10, 3);
    Destroy(&hinge);
    // There is no ground here: a second of free fall is about 4.9 m, while an arm still held would
    // stay at 0.
    RunSeconds(1);
    EXPECT_LT(arm.Position().y, -3);
}

class WheelTest : public PhysicsTest {
protected:
    void AddCart(float slope) {
        AddGround(slope);
        // The cart is tilted like the ground, so it starts parallel to it with its nose uphill.
        SceneObject& object = SceneObject::Create("Cart", {}, Quaternion::Euler(-slope, 0, 0));
        object.Add<BoxCollider>(Vector3(1.6f, 0.5f, 3), Vector3(0, 0.6f, 0));
        cart = &object.Add<Rigidbody>(1200.0f);
        // Front wheels come first, left before right, so wheels[0] and wheels[1] are the pair that
        // steers.
        for (const float z : {1.2f, -1.2f})
            for (const float x : {-0.8f, 0.8f})
                wheels.push_back(&object.AddChild("Wheel", {x, 0.4f, z}).Add<WheelCollider>());
    }

    void SetTorques(float motor, float brake) {
        for (WheelCollider* wheel : wheels) {
            wheel->motorTorque = motor;
            wheel->brakeTorque = brake;
        }
    }

    Rigidbody* cart = nullptr;
    std::vector<WheelCollider*> wheels;
};

TEST_F(WheelTest, DrivesSteersAndBrakesEvenUnderThrottle) {
    AddCart(0);
    ASSERT_TRUE(RunUntil([&] { return cart->IsSleeping(); }, 5));
    EXPECT_NEAR(cart->Position().y, 0, 0.02f);

    SetTorques(400, 0);
    RunSeconds(3);
    // Four wheels of 400 Nm at a radius of 0.4 m push with 4000 N; 1200 kg gain 3.3 m/s², or 10
    // m/s in 3 s before losses.
    EXPECT_NEAR(cart->Velocity().z, 9, 1);
    // Turns per minute become speed at the rim: about 215 rpm is 9 m/s, so the wheels roll without
    // much slip.
    EXPECT_NEAR(wheels[0]->Rpm() * 2 * PI * 0.4f / 60, cart->Velocity().z, 0.3f);
    wheels[0]->steerAngle = wheels[1]->steerAngle = 10;
    RunSeconds(1);
    EXPECT_GT(DeltaAngle(0, cart->Object().EulerAngles().y), 20);

    SetTorques(400, 2000);
    RunSeconds(3);
    EXPECT_LT(cart->Velocity().Length(), 0.02f);
}

TEST_F(WheelTest, HoldsOnASlopeUntilTheBrakeIsLetGo) {
    AddCart(20);
    SetTorques(0, 1000);
    // Waiting for sleep matters for the second half too: letting go of the brake must wake a
    // sleeping cart.
    ASSERT_TRUE(RunUntil([&] { return cart->IsSleeping(); }, 6));
    EXPECT_LT(cart->Position().Length(), 0.06f);

    SetTorques(0, 0);
    RunSeconds(2);
    // Uphill is +z, so a free cart rolls towards -z.
    EXPECT_LT(cart->Position().z, -3);
}

}  // namespace
}  // namespace anvil
