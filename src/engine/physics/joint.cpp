#include "engine/physics/joint.h"

#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/row_constraint.h"
#include "engine/scene/time.h"

namespace anvil {
namespace {

using physics::RowConstraint;
using physics::ToBullet;

constexpr float STEP = Time::FIXED_STEP;
/// Half of an error is mended in each step, at no more than this speed.
constexpr float CORRECTION_RATE = 0.5f / STEP;
constexpr float MAX_CORRECTION = 8;
/// Limits farther off than this many radians cannot be reached within a step.
constexpr float LIMIT_REACH = 0.6f;

float Correction(float error) {
    return Clamp(error * CORRECTION_RATE, -MAX_CORRECTION, MAX_CORRECTION);
}

/// A true spring this stiff would blow up at this step length. A motor that heads for the target with no more than the
/// spring's torque feels the same, and comes to rest.
void AddDrive(RowConstraint& rows, Vector3 towards, float error, float speed, const JointDrive& drive) {
    const float spring = drive.positionSpring;
    const float damper = drive.positionDamper;
    if (spring <= 0 && damper <= 0) return;
    const float rate = Min(spring / (damper + spring * STEP), CORRECTION_RATE);
    const float pull = Clamp(spring * error - damper * speed, 0, drive.maximumForce);
    const float brake = Min(spring * error + damper * std::abs(speed), drive.maximumForce);
    rows.AddAngular(ToBullet(towards), Min(error * rate, MAX_CORRECTION), {-brake * STEP, pull * STEP});
}

/// Lets the body close the `gap` to a limit within the step but not pass it; `inwards` leads away from the limit.
void AddLimit(RowConstraint& rows, Vector3 inwards, float gap) {
    if (gap < LIMIT_REACH) rows.AddAngular(ToBullet(inwards), gap > 0 ? -gap / STEP : Correction(-gap), {.least = 0});
}

}  // namespace

void Joint::OnEnable() {
    Constraint::OnEnable();
    // The pose counts now, since a ragdoll is moved right after it is enabled. But a joint that has just been added to
    // an active object has none of its fields yet, and looks again before its first step.
    if (!rest) Capture();
    startTurn = Turn();
    MarkChanged();
}

void Joint::Sync() {
    body = Object().Get<Rigidbody>();
    if (std::exchange(settled, true) || rest->connected) return;
    Capture();
    startTurn = {};
}

void Joint::Capture() {
    const Vector3 forward = Cross(axis, secondaryAxis).Normalized();
    Quaternion space = Quaternion::Look(forward, Cross(forward, axis));
    if (configuredInWorldSpace) space = Object().Rotation().Inverse() * space;
    rest = Rest{space, Object().Rotation() * space, Object().TransformPoint(anchor), connectedBody.Get() != nullptr};
    if (!connectedBody) return;
    rest->baseSpace = connectedBody->Rotation().Inverse() * rest->baseSpace;
    rest->baseAnchor = connectedBody->Object().InverseTransformPoint(rest->baseAnchor);
}

Quaternion Joint::BaseFrame() const {
    return connectedBody ? connectedBody->Rotation() * rest->baseSpace : rest->baseSpace;
}

Quaternion Joint::Turn() const {
    return BaseFrame().Inverse() * Object().Rotation() * rest->space;
}

Vector3 Joint::Angles() const {
    return rest ? Turn().ToRotationVector() : Vector3::ZERO;
}

void Joint::Prepare() {
    constexpr float WAKING_TURN = 0.05f;
    if (!body) return;
    if (rest->connected && !connectedBody) return;
    Goal goal = CurrentGoal();
    if (!IsFinite(goal.turn)) goal.turn = lastGoal;
    if (Angle(goal.turn, lastGoal) > WAKING_TURN) {
        lastGoal = goal.turn;
        body->WakeUp();
    }
    RowConstraint* rows = BeginRows(*body, connectedBody);
    if (!rows) return;

    const Quaternion turn = Turn();
    const Vector3 angles = turn.ToRotationVector() * DEG_TO_RAD;
    // Halfway between the two bodies, turning about an axis changes only that axis's angle.
    const Quaternion frame = BaseFrame() * Lerp(Quaternion::IDENTITY, turn, 0.5f);
    const Vector3 offTarget = BaseFrame() * (goal.turn * turn.Inverse()).ToRotationVector() * DEG_TO_RAD;
    const Vector3 spin = body->AngularVelocity() - (connectedBody ? connectedBody->AngularVelocity() : Vector3::ZERO);
    for (int i = 0; i < 3; ++i) {
        Vector3 about;
        about[i] = 1;
        about = frame * about;
        const float low = goal.low[i] * DEG_TO_RAD;
        const float high = goal.high[i] * DEG_TO_RAD;
        if (low >= high) {
            rows->AddAngular(ToBullet(about), Correction(low - angles[i]), {});
            continue;
        }
        const float error = Dot(offTarget, about);
        const Vector3 towards = about * Sign(error);
        AddDrive(*rows, towards, std::abs(error), Dot(spin, towards), goal.drive);
        if (goal.low[i] > -ConfigurableJoint::FREE) AddLimit(*rows, about, angles[i] - low);
        if (goal.high[i] < ConfigurableJoint::FREE) AddLimit(*rows, -about, high - angles[i]);
    }

    const Vector3 point = Object().TransformPoint(anchor);
    const Vector3 basePoint =
        connectedBody ? connectedBody->Object().TransformPoint(rest->baseAnchor) : rest->baseAnchor;
    for (const Vector3 along : {Vector3::RIGHT, Vector3::UP, Vector3::FORWARD})
        rows->AddLinear(ToBullet(along), ToBullet(point), ToBullet(basePoint),
                        Correction(Dot(basePoint - point, along)), {});
}

Joint::Goal ConfigurableJoint::CurrentGoal() const {
    return {lowLimit, highLimit, startTurn * targetRotation.Inverse(), slerpDrive};
}

Joint::Goal HingeJoint::CurrentGoal() const {
    return {.low = {limits.min, 0, 0},
            .high = {limits.max, 0, 0},
            .turn = Quaternion::AngleAxis(spring.targetPosition, Vector3::RIGHT),
            .drive = {spring.spring, spring.damper}};
}

}  // namespace anvil
