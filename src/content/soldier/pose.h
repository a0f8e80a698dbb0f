#pragma once

#include <functional>
#include <vector>

#include "content/soldier/skeleton.h"
#include "engine/animation/animation_clip.h"

namespace anvil::soldier {

/// One posture of the soldier, authored by saying where things go: the trunk first, then hands and feet, whose elbows
/// and knees follow by themselves. Places are in the body's space, angles are Euler angles.
class Pose {
public:
    Pose& Hips(Vector3 position, Vector3 angles = {});
    /// Relative to its parent.
    Pose& Bend(HumanBone bone, Vector3 angles);
    /// Relative to the body's space, whatever its parent does.
    Pose& Face(HumanBone bone, Vector3 angles);
    /// Turns a bone further, about the body's axes, with everything that hangs on it.
    Pose& Swing(HumanBone bone, Vector3 angles);
    /// Sets a limb by its angles instead. `outward` lifts it away from the body; `flex` is never negative.
    Pose& Arm(float side, float forward, float outward, float flex);
    Pose& Leg(float side, float forward, float outward, float flex);

    /// Puts the wrist there, with the hand in line with the forearm and the elbow pointing toward `elbow`.
    Pose& Hand(float side, Vector3 wrist, Vector3 elbow);
    /// Puts the ankle there.
    Pose& Foot(float side, Vector3 ankle, Vector3 angles = {}, Vector3 knee = Vector3::FORWARD);
    /// Both hands on a weapon, the left one `span` ahead of the right.
    Pose& Hold(Vector3 grip, Vector3 angles = {}, float span = 0.26f);

    Vector3 PositionOf(HumanBone bone) const;
    Quaternion RotationOf(HumanBone bone) const;
    Quaternion LocalRotationOf(HumanBone bone) const { return rotations[IndexOf(bone)]; }

private:
    void Orient(HumanBone bone, Quaternion rotation);
    /// Two-bone reach. `flexSign` is the direction about x in which the middle joint bends.
    void Reach(HumanBone upper, Vector3 target, Vector3 hint, float flexSign);

    Vector3 hips = RestOf(HumanBone::Hips);
    std::array<Quaternion, HUMAN_BONE_COUNT> rotations;
};

/// The bones that a clip moves. The hips belong to the lower body.
enum class Part { Whole, Upper, Lower };

struct TimedPose {
    float time;
    Pose pose;
};

/// Eases from pose to pose, and lasts until the last.
AnimationClip Sequence(Part part, const std::vector<TimedPose>& poses);
AnimationClip Still(Part part, const Pose& pose);
/// A loop sampled from a function of its phase, 0 to 1.
AnimationClip Cycle(Part part, float duration, const std::function<Pose(float phase)>& poseAt);

/// A sine over the phase of a cycle.
inline float Wave(float phase) {
    return std::sin(phase * 2 * PI);
}

}  // namespace anvil::soldier
