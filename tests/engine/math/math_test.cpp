/*
 * Pins down the conventions and edge cases of the math types: handedness, order of rotation,
 * rounding, clamping and ranges. The tests are independent of each other, and the random ones use
 * fixed seeds, so a failure repeats.
 */
#include <set>

#include "engine/math/curve.h"
#include "engine/math/random.h"
#include "engine/math/shapes.h"
#include "support/engine/engine_test.h"

namespace anvil {
namespace {

TEST(Math, SpaceIsLeftHandedAndAnglesTurnAboutZThenXThenY) {
    EXPECT_EQ(Cross(Vector3::UP, Vector3::FORWARD), Vector3::RIGHT);
    EXPECT_TRUE(IsNear(Quaternion::Euler(90, 0, 0) * Vector3::FORWARD, Vector3::DOWN));
    EXPECT_TRUE(IsNear(Quaternion::Euler(0, 90, 0) * Vector3::FORWARD, Vector3::RIGHT));
    // Right goes to up about Z, up to forward about X, and forward to right about Y. Another order
    // ends elsewhere.
    EXPECT_TRUE(IsNear(Quaternion::Euler(90, 90, 90) * Vector3::RIGHT, Vector3::RIGHT));
    EXPECT_NEAR(SignedAngle(Vector3::FORWARD, Vector3::LEFT, Vector3::UP), -90, 1e-3);
}

TEST(Math, EulerAnglesReadBackFromZeroTo360) {
    EXPECT_TRUE(IsNear(Quaternion::Euler(-20, -90, 10).EulerAngles(), {340, 270, 10}));
    RandomStream random(3);
    // At a pitch of 90 or -90 yaw and roll turn about the same axis and the angles are not unique,
    // so the rotations are compared and not the angles.
    std::vector<Quaternion> rotations = {Quaternion::Euler(90, 30, 10), Quaternion::Euler(-90, 30, 10)};
    for (int i = 0; i < 200; ++i) rotations.push_back(random.Rotation());
    for (const Quaternion rotation : rotations) {
        EXPECT_LT(Angle(Quaternion::Euler(rotation.EulerAngles()), rotation), 0.1f);
        EXPECT_LT(Angle(Quaternion::Look(rotation * Vector3::FORWARD, rotation * Vector3::UP), rotation), 0.1f);
    }
}

TEST(Math, DegenerateInputGivesFiniteAnswers) {
    EXPECT_EQ(Vector3::ZERO.Normalized(), Vector3::ZERO);
    EXPECT_EQ(Quaternion::Look(Vector3::ZERO), Quaternion::IDENTITY);
    EXPECT_TRUE(IsNear(Quaternion::Look(Vector3::UP) * Vector3::FORWARD, Vector3::UP));
    // Opposite directions leave the axis of the half turn open; any axis that brings up to down
    // will do.
    EXPECT_TRUE(IsNear(Quaternion::FromTo(Vector3::UP, Vector3::DOWN) * Vector3::UP, Vector3::DOWN));
    // The fraction 7 is clamped to 1, and the length is blended along with the direction.
    EXPECT_TRUE(IsNear(Slerp(Vector3::FORWARD, Vector3::RIGHT * 3, 7), Vector3::RIGHT * 3));
    EXPECT_EQ(CeilToInt(1e30f), std::numeric_limits<int>::max());
    EXPECT_EQ(FloorToInt(std::nanf("")), 0);
    // Halves go to the even neighbour.
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
}

TEST(Math, MatricesAgreeWithRotationsAndInvert) {
    const Quaternion rotation = Quaternion::Euler(10, 90, 30);
    const Matrix4 matrix = Matrix4::Compose({1, 2, 3}, rotation, {2, 2, 2});
    // Scale applies first, then rotation, then the move.
    EXPECT_TRUE(IsNear(matrix.TransformPoint(Vector3::RIGHT), Vector3(1, 2, 3) + rotation * Vector3(2, 0, 0)));
    EXPECT_TRUE(IsNear((matrix.Inverse() * matrix).TransformPoint({4, 5, 6}), {4, 5, 6}));
    // With 90 degrees of height and aspect 2, the view at distance 1 reaches 1 up and 2 across, so
    // this point is the corner of the near plane, where depth is -1.
    EXPECT_TRUE(IsNear(Matrix4::Perspective(90, 2, 1, 100).ProjectPoint({2, 1, 1}), {1, 1, -1}));
}

TEST(Math, CurveIsLevelBeyondItsKeys) {
    const Curve curve{{0, 1}, {2, 3}, {4, 0}};
    // Halfway between keys gives the mean, (1 + 3) / 2 = 2 and (3 + 0) / 2 = 1.5; outside them the
    // end values hold.
    for (const auto& [time, value] : {Curve::Key{-1, 1}, {1, 2}, {3, 1.5f}, {9, 0}})
        EXPECT_FLOAT_EQ(curve.Evaluate(time), value);
}

TEST(Math, IntegerRangeLeavesOutItsEnd) {
    RandomStream random(1);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.RangeInt(-1, 3));
    EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
    // An empty range gives back its start.
    EXPECT_EQ(random.RangeInt(5, 5), 5);
}

}  // namespace
}  // namespace anvil
