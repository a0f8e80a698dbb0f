/*
 * Poses the whole body for the times when legs and arms cannot be animated apart: seated, thrown
 * about as a ragdoll, swimming, getting up and dead. Still poses serve for seats, lying and death,
 * and loops for flailing and water. Lying is shared by Lie and GetUp, so that getting up starts
 * exactly where lying left off; both ways up then pass through Rising.
 */
#include "content/soldier/clips.h"
#include "content/soldier/pose.h"

namespace anvil::soldier {
namespace {

// The origin of a seated clip is the cushion, so the hips sit slightly above it and the feet get
// negative heights.
constexpr Vector3 SEATED_HIPS{0, 0.13f, -0.02f};
constexpr float LYING_HEIGHT = 0.15f;

Pose Lying(bool onBack) {
    Pose pose;
    // Tipping the hips by a quarter turn lays the whole body down, since the rest hangs on them:
    // backward on his back, forward on his face.
    pose.Hips({0, LYING_HEIGHT, 0}, {onBack ? -90.0f : 90.0f, 0, 0});
    if (onBack) return pose.Arm(LEFT, 0, 35, 20).Arm(RIGHT, 0, 25, 35).Leg(LEFT, 8, 10, 16).Leg(RIGHT, 20, 8, 42);
    return pose.Bend(HumanBone::Head, {-20, 35, 0})
        .Arm(LEFT, 5, 50, 15)
        .Arm(RIGHT, 5, 35, 15)
        .Leg(LEFT, 0, 12, 8)
        .Leg(RIGHT, 0, 8, 22);
}

/// On one knee, pushing off the other.
Pose Rising() {
    // The left foot stands flat in front, while the right is pitched by 70 degrees behind, with
    // its ankle raised to 0.19 so that the toes can touch the ground.
    return Pose()
        .Hips({0, 0.52f, -0.05f}, {25, 0, 0})
        .Bend(HumanBone::Spine, {15, 0, 0})
        .Face(HumanBone::Head, {10, 0, 0})
        .Foot(LEFT, {-0.14f, 0.09f, 0.25f}, {}, {0, 1, 1})
        .Foot(RIGHT, {0.12f, 0.19f, -0.32f}, {70, 0, 0}, {0.2f, -0.6f, 1})
        .Hand(LEFT, {-0.16f, 0.58f, 0.34f}, {-1, 0, -0.5f})
        .Hand(RIGHT, {0.28f, 0.42f, 0.3f}, {1, 0, -0.5f});
}

}  // namespace

AnimationClip SitOnChair() {
    Pose pose;
    pose.Hips(SEATED_HIPS).Bend(HumanBone::Spine, {4, 0, 0}).Face(HumanBone::Head, {});
    // Multiplying by the side mirrors the sideways offsets and turns, so one set of numbers does
    // for both limbs.
    for (const float side : {LEFT, RIGHT})
        pose.Foot(side, {side * 0.14f, -0.26f, 0.54f}, {-10, side * 8, 0}, {side * 0.15f, 1, 1})
            .Hand(side, {side * 0.17f, 0.44f, 0.4f}, {side * 0.4f, -1, 0});
    return Still(Part::Whole, pose);
}

AnimationClip SitAstride() {
    Pose pose;
    pose.Hips(SEATED_HIPS).Bend(HumanBone::Spine, {18, 0, 0}).Face(HumanBone::Head, {});
    for (const float side : {LEFT, RIGHT})
        pose.Foot(side, {side * 0.31f, -0.41f, 0.06f}, {0, side * 12, 0}, {side * 0.6f, 0.3f, 1})
            .Hand(side, {side * 0.28f, 0.47f, 0.5f}, {side, -0.6f, 0});
    return Still(Part::Whole, pose);
}

// Sideways only: limbs that beat against the ground would keep him moving, and so falling, for ever.
AnimationClip Flail() {
    return Cycle(Part::Whole, 1.1f, [](float phase) {
        Pose pose;
        for (const float side : {LEFT, RIGHT}) {
            // The side's sign sets left against right: when the wave is at 1, the right arm stands
            // at 75 + 25 = 100 degrees and the left at 50.
            const float beat = side * Wave(phase);
            pose.Arm(side, 5, 75 + 25 * beat, 20).Leg(side, 8, 12 + 4 * beat, 25);
        }
        return pose;
    });
}

AnimationClip Lie(bool onBack) {
    return Still(Part::Whole, Lying(onBack));
}

AnimationClip GetUp(bool onBack) {
    // The pose between lying and kneeling. From his back he sits up with his hands behind him;
    // from his front he pushes up on hands and toes with the hips at 0.5.
    Pose propped;
    if (onBack)
        propped.Hips({0, 0.16f, -0.1f}, {-25, 0, 0})
            .Bend(HumanBone::Spine, {20, 0, 0})
            .Face(HumanBone::Head, {10, 0, 0});
    else
        propped.Hips({0, 0.5f, -0.1f}, {78, 0, 0}).Face(HumanBone::Head, {45, 0, 0});
    for (const float side : {LEFT, RIGHT}) {
        if (onBack)
            propped.Foot(side, {side * 0.15f, 0.09f, 0.42f}, {}, Vector3::UP)
                .Hand(side, {side * 0.3f, 0.08f, -0.3f}, Vector3::BACK);
        else
            propped.Foot(side, {side * 0.12f, 0.16f, -0.5f}, {85, 0, 0}, {0, -1, 1})
                .Hand(side, {side * 0.26f, 0.08f, 0.4f}, Vector3::BACK);
    }
    // Only the arms are set here, so hips and legs keep what a fresh pose gives them.
    const Pose standing = Pose().Arm(LEFT, 25, 8, 70).Arm(RIGHT, 10, 8, 80);
    // The first pose must stay the one that Lie holds, because the animator changes from Lie to
    // this clip without a fade.
    return Sequence(Part::Whole, {{0.15f, Lying(onBack)}, {0.7f, propped}, {1.25f, Rising()}, {1.9f, standing}});
}

AnimationClip TreadWater() {
    return Cycle(Part::Whole, 1.5f, [](float phase) {
        Pose pose;
        pose.Bend(HumanBone::Spine, {-12, 0, 0}).Bend(HumanBone::Head, {-12, 0, 0});
        for (const float side : {LEFT, RIGHT}) {
            const float kick = side * Wave(phase);
            // The arms take the bare wave and so sweep together, while the legs take the signed
            // kick and alternate.
            pose.Arm(side, 55, 45 + 22 * Wave(phase), 35).Leg(side, 28 + 18 * kick, 10, 55 + 25 * kick);
        }
        return pose;
    });
}

// A breast stroke over a flutter kick.
AnimationClip Swim() {
    return Cycle(Part::Whole, 1.2f, [](float phase) {
        Pose pose;
        pose.Bend(HumanBone::Spine, {-22, 0, 0}).Bend(HumanBone::Head, {-45, 0, 0});
        for (const float side : {LEFT, RIGHT}) {
            // Two kicks go to one arm stroke. The factor must stay a whole number, or the legs
            // would jump where the loop starts over.
            const float kick = side * Wave(2 * phase);
            // The shifts of 0.25 and 0.15 let the arm's three angles peak one after another, which
            // makes a round stroke of what would otherwise be a swing to and fro.
            pose.Arm(side, 100 + 50 * Wave(phase + 0.25f), 28 + 24 * Wave(phase), 50 - 40 * Wave(phase + 0.15f))
                .Leg(side, 5 + 16 * kick, 5, 22 + 14 * kick);
        }
        return pose;
    });
}

AnimationBlend Slump() {
    AnimationBlend blend{AnimatorName("hurt x")};
    for (const float side : {LEFT, RIGHT}) {
        const Pose pose = Pose()
                              .Bend(HumanBone::Spine, {6, 0, side * 8})
                              .Bend(HumanBone::Head, {0, side * 45, 0})
                              .Arm(side, 8, 85, 30)
                              .Arm(-side, 0, 22, 15)
                              .Leg(side, 28, 22, 62)
                              .Leg(-side, 2, 8, 14);
        // The full slump to a side is reached at 0.5, whereas Flinch puts its points at 2, so a
        // mild sideways hit already tells the two apart.
        blend.points.push_back({{side * 0.5f, 0}, Still(Part::Whole, pose)});
    }
    return blend;
}

}  // namespace anvil::soldier
