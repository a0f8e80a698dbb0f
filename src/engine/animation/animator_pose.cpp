/*
 * Turns the playbacks of each layer into positions, rotations and scales of an animator's scene
 * objects. `BindNodes` comes first: it resolves the controller's nodes to objects and records
 * their rest transforms. `WritePose` then gathers offsets from that rest, letting each layer work
 * on the result of those beneath it, bends a humanoid towards its look-at point, and only at the
 * end touches the objects. Poses, `nodes` and `controller->nodes` share one index.
 */
#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/state_graph.h"

namespace anvil {
namespace {

using Pose = std::vector<PoseOffset>;

/// Clips of a blend that weigh less are not sampled.
constexpr float MIN_BLEND_WEIGHT = 0.02f;

/// How far the look-at may turn, in degrees.
constexpr float MAX_BODY_YAW = 100;
// Counted from the turned body, not from the front: with the body at 100 degrees the head may
// reach 175.
constexpr float MAX_HEAD_YAW = 75;
constexpr float MAX_PITCH = 70;
/// The spine's part in the body's turn; the chest does the rest.
constexpr float SPINE_SHARE = 0.45f;

/// Working poses, kept between uses so that posing allocates nothing. Game thread only.
Pose finalPose, layerPose, statePose, belowPose, clipPose;

void Blend(PoseOffset& offset, const PoseOffset& toward, float share) {
    offset = {Lerp(offset.position, toward.position, share), Lerp(offset.rotation, toward.rotation, share),
              Lerp(offset.scale, toward.scale, share)};
}

void SampleMotion(const AnimatorController::Motion& motion, float progress, Pose& pose) {
    const auto& tracks = motion.clip.Tracks();
    for (std::size_t i = 0; i < tracks.size(); ++i)
        if (const int node = motion.trackNodes[i]; node != AnimatorController::NONE)
            motion.clip.Sample(tracks[i], progress * motion.clip.Duration(), pose[node]);
}

/// Overwrites in `pose` what the state keys.
void SampleState(const AnimatorController::State& state, Vector2 input, float progress, Pose& pose) {
    if (state.motions.size() == 1) return SampleMotion(state.motions.front(), progress, pose);

    const AnimatorController::BlendWeights weights = state.WeightsAt(input);
    // Every further clip must start from what lay below the state, which the first one overwrites
    // in `pose`.
    belowPose = pose;
    clipPose.resize(pose.size());
    float total = 0;
    for (std::size_t i = 0; i < state.motions.size(); ++i) {
        if (weights[i] < MIN_BLEND_WEIGHT) continue;
        const bool first = total == 0;
        total += weights[i];
        if (first) {
            SampleMotion(state.motions[i], progress, pose);
            continue;
        }
        // Only the state's nodes are refreshed; the rest of `clipPose` is stale and never read.
        for (const int node : state.nodes) clipPose[node] = belowPose[node];
        SampleMotion(state.motions[i], progress, clipPose);
        // A running average: with weights 0.5, 0.3 and 0.2 the second clip takes 0.3 / 0.8 = 0.375
        // and the third 0.2, which leaves the first 0.625 * 0.8 = 0.5. Dividing by the total so
        // far also makes up for skipped clips.
        for (const int node : state.nodes) Blend(pose[node], clipPose[node], weights[i] / total);
    }
}

/// The pitch (x) and yaw (y) that turn the level direction `from` to point along `to`.
Vector2 TurnBetween(Vector3 from, Vector3 to) {
    // Pitching a level direction by p gives it the height -from.z * sin(p), solved here for
    // `to.y`. It also shortens z to from.z * cos(p), so the yaw is measured from there. The clamp
    // keeps asin defined when `to` is steeper than `from` can reach.
    const float pitch = std::asin(Clamp(-to.y / from.z, -1, 1));
    const float yaw = std::atan2(to.x, to.z) - std::atan2(from.x, from.z * std::cos(pitch));
    return {Clamp(pitch * RAD_TO_DEG, -MAX_PITCH, MAX_PITCH), DeltaAngle(0, yaw * RAD_TO_DEG)};
}

}  // namespace

bool Animator::IsHumanoid() const {
    return std::ranges::all_of(HUMAN_BONE_NAMES, [&](std::string_view bone) {
        return std::ranges::count(controller->nodes, bone, &AnimatorController::Node::name) > 0 &&
               Object().FindDescendant(bone);
    });
}

SceneObject* Animator::GetBoneTransform(HumanBone bone) const {
    const int node = boneNodes[IndexOf(bone)];
    // Only a humanoid has `boneNodes` filled; for others the tree is searched by name at every
    // call.
    return humanoid ? nodes[node].object.Get() : Object().FindDescendant(NameOf(bone));
}

void Animator::BindNodes() {
    for (const AnimatorController::Node& authored : controller->nodes) {
        SceneObject* found = authored.name.empty() ? &Object() : Object().FindDescendant(authored.name);
        // A missing object still gets an empty node, which keeps the indices aligned with the
        // controller's.
        nodes.push_back(found ? Node{found, found->LocalPosition(), found->LocalRotation(), found->LocalScale()}
                              : Node{});
    }
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        SceneObject* bound = nodes[i].object;
        if (!bound) continue;
        bound->SetPoseSource(this);
        const auto isAbove = [&](const Node& other) {
            return other.object && other.object != bound && bound->IsUnder(*other.object);
        };
        if (std::ranges::none_of(nodes, isAbove)) topNodes.push_back(static_cast<int>(i));
    }

    humanoid = IsHumanoid();
    for (int bone = 0; humanoid && bone < HUMAN_BONE_COUNT; ++bone) {
        const auto node = std::ranges::find(controller->nodes, HUMAN_BONE_NAMES[bone], &AnimatorController::Node::name);
        boneNodes[bone] = static_cast<int>(node - controller->nodes.begin());
    }
}

void Animator::WritePose() {
    poseWritten = true;
    finalPose.assign(nodes.size(), {});
    for (int layer = 0; layer < LayerCount(); ++layer)
        if (layers[layer].weight > 0) ApplyLayer(layer, finalPose);
    if (humanoid && (lookAt.body > 0 || lookAt.head > 0)) ApplyLookAt(finalPose);

    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const Node& node = nodes[i];
        SceneObject* target = node.object;
        if (!target) continue;
        const AnimatorController::Node& channels = controller->nodes[i];
        if (channels.moves) target->SetLocalPosition(node.restPosition + finalPose[i].position);
        if (channels.turns) target->SetLocalRotation(finalPose[i].rotation * node.restRotation);
        if (channels.scales) target->SetLocalScale(Scale(node.restScale, finalPose[i].scale));
    }
}

void Animator::ApplyLayer(int index, Pose& pose) const {
    const Layer& layer = layers[index];
    const AnimatorController::Layer& authored = controller->layers[index];
    const auto sample = [&](const Playback& playback, Pose& into) {
        SampleState(authored.states[playback.state], playback.input, playback.progress, into);
    };
    // A replacing layer starts from the pose below, so nodes that its state does not key show
    // through; an additive one starts from empty offsets.
    const auto startFrom = [&](Pose& working) {
        if (authored.additive) return working.assign(pose.size(), {});
        working = pose;
    };
    if (layer.count == 1 && layer.weight == 1 && !authored.additive) return sample(layer.playbacks[0], pose);

    startFrom(layerPose);
    sample(layer.playbacks[layer.count - 1], layerPose);
    // The highest index is the base, and each lower one is faded over it; at a fade of 0.25 it has
    // a share of 0.16.
    for (int i = layer.count - 2; i >= 0; --i) {
        startFrom(statePose);
        sample(layer.playbacks[i], statePose);
        const float share = SmoothStep(0, 1, layer.playbacks[i].fade);
        for (std::size_t node = 0; node < pose.size(); ++node) Blend(layerPose[node], statePose[node], share);
    }

    for (std::size_t node = 0; node < pose.size(); ++node) {
        PoseOffset& own = layerPose[node];
        if (authored.additive)
            own = {pose[node].position + own.position, own.rotation * pose[node].rotation,
                   Scale(pose[node].scale, own.scale)};
        Blend(pose[node], own, layer.weight);
    }
}

// The turn is laid over the animated pose instead of replacing it, so that leaning and flinching still show.
void Animator::ApplyLookAt(Pose& pose) const {
    const Vector3 facing = lookAt.body > 0 ? chestDirection.Normalized() : Vector3::FORWARD;
    const Vector2 turn = TurnBetween(facing, lookAt.point.Normalized());
    // The limit applies before the weight: a yaw of 150 at weight 0.5 gives 100 * 0.5 = 50. The
    // head, at weight 1, then stops at 50 + 75 = 125.
    const Vector2 body = Vector2(turn.x, Clamp(turn.y, -MAX_BODY_YAW, MAX_BODY_YAW)) * lookAt.body;
    const Vector2 head = {turn.x * lookAt.head,
                          Clamp(turn.y * lookAt.head, body.y - MAX_HEAD_YAW, body.y + MAX_HEAD_YAW)};

    // The parent's rotation in this object's space: as animated, and as turned.
    Quaternion animated = pose[boneNodes[IndexOf(HumanBone::Hips)]].rotation;
    Quaternion turned = animated;
    // Adds the turn in the object's axes, then takes out the parent's turned rotation to get a
    // local one again. Must be called from parent to child, as both running rotations move on to
    // the bone.
    const auto turnBone = [&](HumanBone bone, Vector2 angles) {
        Quaternion& local = pose[boneNodes[IndexOf(bone)]].rotation;
        animated *= local;
        const Quaternion wanted = Quaternion::Euler(angles.x, angles.y, 0) * animated;
        local = turned.Inverse() * wanted;
        turned = wanted;
    };
    turnBone(HumanBone::Spine, body * SPINE_SHARE);
    // Gets the whole turn, not the remainder: of 60 degrees the spine already carries 27, so the
    // chest's own rotation adds 33.
    turnBone(HumanBone::Chest, body);
    turnBone(HumanBone::Head, head);
}

}  // namespace anvil
