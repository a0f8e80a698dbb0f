#include "content/soldier/clips.h"
#include "content/soldier/pose.h"

namespace anvil::soldier {
namespace {

constexpr float ANKLE_HEIGHT = RestOf(HumanBone::LeftFoot).y;

struct Gait {
    float speed;
    /// Seconds for two steps.
    float period;
    /// The share of that time for which a foot is on the ground.
    float stance;
    float hipsHeight;
    /// Positive rises over the planted foot, as in a walk; negative sinks on it, as in a run.
    float bob;
    float footLift;
    /// How far the heel kicks back before the leg swings through.
    float kick;
};

constexpr Gait MARK_TIME{0, 0.8f, 0.55f, 0.95f, 0.005f, 0.05f, 0};
constexpr Gait WALK{2, 0.74f, 0.52f, 0.925f, 0.02f, 0.13f, 0.03f};
constexpr Gait RUN{3.4f, 0.66f, 0.34f, 0.925f, -0.025f, 0.28f, 0.16f};
constexpr Gait SPRINT{5.5f, 0.57f, 0.25f, 0.915f, -0.03f, 0.42f, 0.3f};
constexpr Gait DASH{9, 0.46f, 0.2f, 0.9f, -0.03f, 0.48f, 0.36f};
constexpr Gait SHUFFLE{0, 0.8f, 0.6f, 0.62f, 0, 0.03f, 0};
constexpr Gait CREEP{2, 0.68f, 0.55f, 0.64f, 0.012f, 0.1f, 0};
constexpr Gait SCURRY{3.4f, 0.54f, 0.45f, 0.66f, 0.012f, 0.14f, 0.03f};

/// Plants the foot so that it stands still on the ground while the body passes over it.
void Step(Pose& pose, const Gait& gait, Vector3 direction, float side, float phase) {
    const float reach = gait.speed * gait.period * gait.stance / 2;
    float along = reach * (1 - 2 * phase / gait.stance);
    float lift = 0;
    if (phase > gait.stance) {
        const float swing = (phase - gait.stance) / (1 - gait.stance);
        along = SmoothStep(-reach, reach, swing) - gait.kick * Wave(swing) * (swing < 0.5f ? 1 : 0.5f);
        lift = gait.footLift * std::sin(PI * std::pow(swing, 0.75f));
    }

    // The trailing foot rolls onto its toes, the leading one onto its heel.
    const float behind = -along * direction.z;
    const float pitch = behind > 0 ? behind * 95 + lift * 60 : behind * 35;
    const float heel = Max(behind - 0.1f, 0) * 0.3f;
    // In a side step one foot passes in front of the other.
    const Vector3 home{side * 0.1f, ANKLE_HEIGHT + Max(lift, heel), -side * 0.11f * std::abs(direction.x)};
    const float turn = side * 6 + direction.x * Sign(direction.z + 0.01f) * 30;
    pose.Foot(side, home + direction * along, {pitch, turn, 0}, Quaternion::Euler(0, turn, 0) * Vector3::FORWARD);
}

/// `heading` is in degrees to the right of straight ahead.
AnimationBlend::Point Stride(const Gait& gait, float heading = 0) {
    const Vector3 direction = Quaternion::Euler(0, heading, 0) * Vector3::FORWARD;
    const AnimationClip clip = Cycle(Part::Lower, gait.period, [&](float phase) {
        const float fromMidStance = phase - gait.stance / 2;
        Pose pose;
        pose.Hips(
            {-0.012f * Wave(fromMidStance + 0.25f), gait.hipsHeight + gait.bob * Wave(2 * fromMidStance + 0.25f), 0},
            {0, -2 * Wave(fromMidStance) * direction.z, 0});
        Step(pose, gait, direction, LEFT, phase);
        Step(pose, gait, direction, RIGHT, Repeat(phase + 0.5f, 1));
        return pose;
    });
    // A soldier who backs away reports his sideways speed mirrored.
    const float mirror = std::abs(heading) > 90 ? -1 : 1;
    return {Vector2(direction.x * mirror, direction.z) * gait.speed, clip};
}

AnimationBlend Strides(const Gait& still, const Gait& slow, const Gait& fast) {
    AnimationBlend blend{AnimatorName("movement x"), AnimatorName("movement y"), {Stride(still)}};
    for (const float heading : {0.0f, 90.0f, -90.0f, 180.0f}) blend.points.push_back(Stride(slow, heading));
    for (const float heading : {0.0f, 45.0f, -45.0f, 90.0f, -90.0f, 135.0f, -135.0f, 180.0f})
        blend.points.push_back(Stride(fast, heading));
    return blend;
}

}  // namespace

AnimationClip Stand() {
    return Cycle(Part::Lower, 3.6f, [](float phase) {
        return Pose()
            .Hips({0.006f * Wave(phase + 0.25f), 0.952f + 0.005f * Wave(phase), 0})
            .Foot(LEFT, {-0.15f, ANKLE_HEIGHT, 0.15f}, {0, 4, 0})
            .Foot(RIGHT, {0.18f, ANKLE_HEIGHT, -0.14f}, {0, 38, 0}, {0.5f, 0, 1});
    });
}

AnimationClip Kneel() {
    return Still(Part::Lower, Pose()
                                  .Hips({0, 0.5f, -0.06f})
                                  .Foot(LEFT, {-0.14f, ANKLE_HEIGHT, 0.3f}, {}, {-0.1f, 1, 1})
                                  .Foot(RIGHT, {0.1f, 0.19f, -0.3f}, {72, 10, 0}, {0.4f, -0.6f, 1}));
}

AnimationBlend Walk() {
    AnimationBlend blend = Strides(MARK_TIME, WALK, RUN);
    blend.points.push_back(Stride(SPRINT));
    blend.points.push_back(Stride(DASH));
    return blend;
}

AnimationBlend CrouchWalk() {
    return Strides(SHUFFLE, CREEP, SCURRY);
}

}  // namespace anvil::soldier
