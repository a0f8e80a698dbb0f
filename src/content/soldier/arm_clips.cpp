/*
 * Builds the trunk and arm clips from two basic poses, Aiming and Signalling. The aims put a lean
 * on top of a still pose, and the gestures and the flinch start and end in Aiming, so that they
 * join on to the aim state that the animator returns to. Only the sprint carry is a loop of its
 * own.
 */
#include "actors/actor.h"
#include "content/soldier/clips.h"
#include "content/soldier/pose.h"

namespace anvil::soldier {
namespace {

constexpr float LEAN_ANGLE = 26;

/// The chest faces the look-at point, which lies to the right of the target, while head and weapon face the target.
Pose Aiming(float hunch = 7) {
    // The angle to the look-at point off straight ahead, in degrees: the further right it lies for
    // its distance, the more the chest turns.
    const float blade = std::atan2(Actor::AIM_POINT_RIGHT, Actor::AIM_POINT_AHEAD) * RAD_TO_DEG;
    Pose pose;
    pose.Bend(HumanBone::Spine, {hunch, blade * 0.4f, 0})
        .Face(HumanBone::Chest, {0, blade, 0})
        .Swing(HumanBone::Chest, {hunch, 0, 0})
        .Face(HumanBone::Head, {7, 0, -9});
    // Measured from the shoulder after the trunk has been posed, so the weapon follows when a
    // deeper hunch moves that shoulder.
    return pose.Hold(pose.PositionOf(HumanBone::RightUpperArm) + Vector3(-0.065f, -0.06f, 0.32f));
}

/// The weapon lowered in the right hand, and the left wrist that far from its shoulder.
Pose Signalling(Vector3 wrist, Vector3 glance = {}) {
    Pose pose;
    pose.Bend(HumanBone::Spine, {2, 5, 0}).Face(HumanBone::Head, glance).Hold({0.2f, 1.2f, 0.2f}, {18, -12, 0});
    return pose.Hand(LEFT, pose.PositionOf(HumanBone::LeftUpperArm) + wrist, {-1, -0.6f, 0.25f});
}

/// Out of the aim, through the hand's stations at an even beat, and back.
AnimationClip Gesture(float beat, const std::vector<Vector3>& stations, Vector3 glance = {}) {
    constexpr float RAISE_TIME = 0.3f;
    std::vector<TimedPose> poses{{0, Aiming()}};
    // While the list holds just the aim, the next pose is the first station and gets the raise
    // time. Hail, with five stations at a beat of 0.2, reaches them at 0.3, 0.5, 0.7, 0.9 and 1.1
    // and is back in the aim at 1.4.
    for (const Vector3 wrist : stations)
        poses.push_back({poses.back().time + (poses.size() == 1 ? RAISE_TIME : beat), Signalling(wrist, glance)});
    poses.push_back({poses.back().time + RAISE_TIME, Aiming()});
    return Sequence(Part::Upper, poses);
}

AnimationBlend Leaning(const Pose& upright) {
    AnimationBlend blend{AnimatorName("lean")};
    // Each point leans its own copy of the upright pose: -1 rolls the spine by +26 degrees, 1 by
    // -26.
    for (const float lean : {-1.0f, 0.0f, 1.0f})
        blend.points.push_back(
            {{lean, 0}, Still(Part::Upper, Pose(upright).Swing(HumanBone::Spine, {0, 0, -lean * LEAN_ANGLE}))});
    return blend;
}

}  // namespace

AnimationBlend Aim(bool crouched) {
    return Leaning(Aiming(crouched ? 22 : 7));
}

AnimationBlend AimShort() {
    Pose pose = Aiming();
    // This hold replaces the one from Aiming and puts the weapon 0.54 ahead of the shoulder
    // instead of 0.32.
    return Leaning(pose.Hold(pose.PositionOf(HumanBone::RightUpperArm) + Vector3(-0.11f, 0.02f, 0.54f), {}, 0));
}

AnimationClip CarryAtSprint() {
    // The period equals that of the SPRINT gait in leg_clips.cpp, which keeps the sway in time
    // with the steps. Change both together.
    return Cycle(Part::Upper, 0.57f, [](float phase) {
        const float sway = Wave(phase);
        return Pose()
            .Bend(HumanBone::Spine, {15, 5 * sway, 0})
            .Bend(HumanBone::Chest, {4, 5 * sway, 0})
            .Face(HumanBone::Head, {3, 0, 0})
            .Hold({0.13f + 0.04f * sway, 1.15f, 0.29f}, {-28, -62 + 8 * sway, 0});
    });
}

AnimationBlend Flinch() {
    AnimationBlend blend{AnimatorName("hurt x")};
    for (const float side : {LEFT, RIGHT}) {
        const Pose struck = Aiming()
                                .Swing(HumanBone::Spine, {-12, side * 14, side * -7})
                                .Swing(HumanBone::Chest, {-8, side * 12, 0})
                                .Swing(HumanBone::Head, {-16, side * 10, 0});
        blend.points.push_back(
            {{side * 2, 0}, Sequence(Part::Upper, {{0, Aiming()}, {0.1f, struck}, {0.55f, Aiming()}})});
    }
    return blend;
}

AnimationClip Hail() {
    constexpr Vector3 OUT{-0.3f, 0.4f, 0.1f}, IN{-0.02f, 0.48f, 0.12f};
    return Gesture(0.2f, {OUT, IN, OUT, IN, OUT});
}

AnimationClip Regroup() {
    constexpr Vector3 FRONT{-0.08f, 0.48f, 0.18f}, OUT{-0.24f, 0.46f, 0}, BACK{-0.08f, 0.48f, -0.14f},
        IN{0.03f, 0.52f, 0.02f};
    // Two rounds of the circle, closed by a last FRONT.
    return Gesture(0.12f, {FRONT, OUT, BACK, IN, FRONT, OUT, BACK, IN, FRONT}, {0, -40, 0});
}

AnimationClip MoveOut() {
    constexpr Vector3 BACK{-0.16f, 0.36f, -0.04f}, AHEAD{-0.04f, 0.1f, 0.54f};
    return Gesture(0.24f, {BACK, AHEAD, BACK, AHEAD, AHEAD});
}

AnimationClip Halt() {
    constexpr Vector3 FIST_UP{-0.26f, 0.27f, 0.1f};
    // The same station twice keeps the fist still for one beat, from 0.3 to 1.2.
    return Gesture(0.9f, {FIST_UP, FIST_UP}, {0, -15, 0});
}

}  // namespace anvil::soldier
