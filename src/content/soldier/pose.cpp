/*
 * Turns postures given as places and angles into local bone rotations, and strings them into
 * animation clips. Only the hips' position and one local rotation per bone are stored; everything
 * in body space is worked out by walking up the parents. The trunk must therefore be set before
 * hands and feet, which are solved against it as it stands and are carried along by later changes.
 * Still and Cycle both build their clips through Sequence.
 */
#include "content/soldier/pose.h"

#include <algorithm>

namespace anvil::soldier {
namespace {

constexpr int CYCLE_SAMPLES = 16;

// Relies on the legs coming last in HumanBone.
bool Moves(Part part, HumanBone bone) {
    const bool lower = bone == HumanBone::Hips || bone >= HumanBone::LeftUpperLeg;
    return part == Part::Whole || lower == (part == Part::Lower);
}

/// One key says as much as many equal ones, and is cheaper to play.
template <class Key>
std::vector<Key> Pruned(std::vector<Key> keys) {
    if (std::ranges::all_of(keys, [&](const Key& key) { return key.value == keys.front().value; })) keys.resize(1);
    return keys;
}

}  // namespace

Pose& Pose::Hips(Vector3 position, Vector3 angles) {
    hips = position;
    return Bend(HumanBone::Hips, angles);
}

Pose& Pose::Bend(HumanBone bone, Vector3 angles) {
    rotations[IndexOf(bone)] = Quaternion::Euler(angles);
    return *this;
}

Pose& Pose::Face(HumanBone bone, Vector3 angles) {
    Orient(bone, Quaternion::Euler(angles));
    return *this;
}

// Multiplying on the left turns about the body's axes; Orient then takes the parent's rotation out
// again.
Pose& Pose::Swing(HumanBone bone, Vector3 angles) {
    Orient(bone, Quaternion::Euler(angles) * RotationOf(bone));
    return *this;
}

Pose& Pose::Arm(float side, float forward, float outward, float flex) {
    const HumanBone upper = ArmOf(side);
    return Bend(upper, {-forward, 0, side * outward}).Bend(Below(upper), {-flex, 0, 0}).Bend(Below(Below(upper)), {});
}

Pose& Pose::Leg(float side, float forward, float outward, float flex) {
    const HumanBone upper = LegOf(side);
    return Bend(upper, {-forward, 0, side * outward})
        .Bend(Below(upper), {flex, 0, 0})
        .Bend(Below(Below(upper)), {15, 0, 0});
}

Pose& Pose::Hand(float side, Vector3 wrist, Vector3 elbow) {
    Reach(ArmOf(side), wrist, elbow, -1);
    return Bend(Below(Below(ArmOf(side))), {});
}

Pose& Pose::Foot(float side, Vector3 ankle, Vector3 angles, Vector3 knee) {
    Reach(LegOf(side), ankle, knee, 1);
    return Face(Below(Below(LegOf(side))), angles);
}

Pose& Pose::Hold(Vector3 grip, Vector3 angles, float span) {
    const Quaternion weapon = Quaternion::Euler(angles);
    const Quaternion right = weapon * Quaternion::Euler(GRIP_ANGLES);
    // The wrist is set back by the turned FIST so that the fist's middle lands on the grip. Hand
    // straightens the wrist, so Orient must follow it.
    Hand(RIGHT, grip - right * FIST, {0.7f, -1, -0.3f});
    Orient(HumanBone::RightHand, right);

    // From below and from the left.
    const Quaternion left = weapon * Quaternion::Euler(-115, 35, 0);
    const Vector3 foreGrip(-0.012f, 0.25f * span - 0.045f, span);
    Hand(LEFT, grip + weapon * foreGrip - left * FIST, {-0.35f, -1, 0});
    Orient(HumanBone::LeftHand, left);
    return *this;
}

Vector3 Pose::PositionOf(HumanBone bone) const {
    return bone == HumanBone::Hips ? hips : PositionOf(ParentOf(bone)) + RotationOf(ParentOf(bone)) * OffsetOf(bone);
}

Quaternion Pose::RotationOf(HumanBone bone) const {
    return bone == HumanBone::Hips ? LocalRotationOf(bone) : RotationOf(ParentOf(bone)) * LocalRotationOf(bone);
}

void Pose::Orient(HumanBone bone, Quaternion rotation) {
    rotations[IndexOf(bone)] = bone == HumanBone::Hips ? rotation : RotationOf(ParentOf(bone)).Inverse() * rotation;
}

void Pose::Reach(HumanBone upper, Vector3 target, Vector3 hint, float flexSign) {
    const float first = OffsetOf(Below(upper)).Length();
    const float second = OffsetOf(Below(Below(upper))).Length();
    const Vector3 toTarget = target - PositionOf(upper);
    // Keeps the triangle solvable for acos. An arm measures 0.29 + 0.26 = 0.55 m, so its span
    // stays between 0.165 and 0.547; a farther target is pointed at but not reached.
    const float span = Clamp(toTarget.Length(), 0.3f * (first + second), 0.995f * (first + second));

    // The law of cosines gives how far the upper bone leaves the straight line, and how far the joint bends.
    const float spread = std::acos((Square(first) + Square(span) - Square(second)) / (2 * first * span));
    // Two 0.42 m leg bones and a span of 0.42 m give 60 degree corners, so spread is 60 and flex
    // is 180 - 60 = 120.
    const float flex = PI - std::acos((Square(first) + Square(second) - Square(span)) / (2 * first * second));
    const Vector3 line = toTarget.Normalized();
    const Vector3 aside = ProjectOnPlane(hint, line).Normalized();
    const Vector3 along = line * std::cos(spread) + aside * std::sin(spread);
    const Vector3 point = aside * std::cos(spread) - line * std::sin(spread);
    // Bones hang along -y, so up is set against the bone. An elbow points backward and a knee
    // forward, which flexSign settles for z.
    Orient(upper, Quaternion::Look(point * flexSign, -along));
    Bend(Below(upper), {flexSign * flex * RAD_TO_DEG, 0, 0});
}

// Needs at least one pose, in order of time, as the last one sets the length.
AnimationClip Sequence(Part part, const std::vector<TimedPose>& poses) {
    AnimationClip clip(poses.back().time);
    for (int index = 0; index < HUMAN_BONE_COUNT; ++index) {
        const auto bone = static_cast<HumanBone>(index);
        if (!Moves(part, bone)) continue;
        std::vector<AnimationClip::RotationKey> keys;
        for (const auto& [time, pose] : poses) keys.push_back({time, pose.LocalRotationOf(bone)});
        clip.Rotate(NameOf(bone), Pruned(keys));
    }
    if (Moves(part, HumanBone::Hips)) {
        std::vector<AnimationClip::Key> keys;
        // Offsets from the rest position, so unmoved hips give zero.
        for (const auto& [time, pose] : poses)
            keys.push_back({time, pose.PositionOf(HumanBone::Hips) - RestOf(HumanBone::Hips)});
        clip.Move(NameOf(HumanBone::Hips), Pruned(keys));
    }
    return clip;
}

AnimationClip Still(Part part, const Pose& pose) {
    return Sequence(part, {{1, pose}});
}

AnimationClip Cycle(Part part, float duration, const std::function<Pose(float)>& poseAt) {
    std::vector<TimedPose> poses;
    // The extra sample at the end takes phase 0 again, so the loop closes without a jump: i = 16
    // lands at the full duration with 16 % 16 = 0.
    for (int i = 0; i <= CYCLE_SAMPLES; ++i)
        poses.push_back({duration * static_cast<float>(i) / CYCLE_SAMPLES,
                         poseAt(static_cast<float>(i % CYCLE_SAMPLES) / CYCLE_SAMPLES)});
    return Sequence(part, poses).Linear().Loop();
}

}  // namespace anvil::soldier
