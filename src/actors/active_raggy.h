#pragma once

#include <map>
#include <vector>

#include "engine/animation/humanoid.h"
#include "engine/math/quaternion.h"
#include "engine/scene/component.h"

namespace anvil {

class Animator;
class Collider;
class ConfigurableJoint;
class Renderer;
class Rigidbody;

/// Switches a soldier between his two bodies, which have the same nodes in the same order: the animated one, and a
/// ragdoll whose joints pull toward the pose that the animator goes on playing.
class ActiveRaggy : public Component {
public:
    static constexpr float MAXIMUM_DRIVE_FORCE = 1e13f;
    static constexpr float MAX_PROJECTION_DISTANCE = 2;
    static constexpr float HALFPOINT = 0.70710677f;

    enum class State { Animate, Ragdoll, PreInterpolate, Interpolate };
    enum class SignedAxis { X, XNegative, Y, YNegative, Z, ZNegative };

    /// The next template prepared says so in the log again.
    static void ResetStatics() { announced = false; }

    /// Which of a bone's own axes point where.
    struct Configuration {
        float limbScale = 1;
        SignedAxis alongAxis = SignedAxis::XNegative;
        SignedAxis forwardAxis = SignedAxis::Z;
        SignedAxis rightAxis = SignedAxis::Y;
    };

    Ref<SceneObject> animatedObject;
    Ref<SceneObject> ragdollObject;
    /// Seconds of the blend back to the animated body.
    float interpolateDuration = 0.5f;
    /// The animated body's colliders are off while the ragdoll stands in for it.
    bool autoDisableColliders = false;
    Configuration configuration;

    // Filled by the template, through the `SetupSerialized` operations.
    Ref<Animator> animator;
    std::vector<Ref<Renderer>> animatedRenderers;
    std::vector<Ref<ConfigurableJoint>> joints;
    /// The first is the main body.
    std::vector<Ref<Rigidbody>> rigidbodies;
    std::vector<Ref<SceneObject>> ragdollTransforms;
    std::vector<Ref<SceneObject>> animatedTransforms;
    std::vector<Ref<Collider>> animatedColliders;

    State state = State::Animate;

    /// Throws unless the animated body has a humanoid animator.
    void SetupSerializedTransformLists();
    void SetupSerializedRagdollLists();
    void SetupSerializedColliderLists();
    void ClearSerializedLists();

    void OnCreate() override;
    void OnFrame() override;
    void OnAfterFrame() override;

    /// The ragdoll takes over from the animated pose, unless it has already.
    void Ragdoll(Vector3 velocity);
    /// Begins the blend back, and moves this object to where the ragdoll lies.
    void Animate();
    void StopRagdoll();
    void InstantAnimate() { StopRagdoll(); }
    void SetDrive(float spring, float damping);
    /// Aims the ragdoll's joints at the animated pose. That happens by itself in every frame while the animator runs.
    void DriveJoints();

    bool IsRagdoll() const { return state == State::Ragdoll; }
    Rigidbody* MainRigidbody() const { return rigidbodies.at(0); }
    Vector3 Velocity() const;
    /// The hips of whichever body counts, as they stood when first asked in this frame.
    Vector3 Position();
    const std::vector<Ref<Renderer>>& AnimatedRenderers() const { return animatedRenderers; }

    SceneObject* HumanBoneTransformAnimated(HumanBone bone) const;
    SceneObject* HumanBoneTransform(HumanBone bone) const;
    /// None for a node of neither body.
    SceneObject* AnimatedToRagdoll(const SceneObject* t) const;
    SceneObject* RagdollToAnimated(const SceneObject* t) const;

    // A node's configured axes in the world.
    Vector3 Forward(const SceneObject* t) const;
    Vector3 Along(const SceneObject* t) const;
    Vector3 Right(const SceneObject* t) const;
    Vector3 LocalForward() const;
    Vector3 LocalAlong() const;
    Vector3 LocalRight() const;
    int AlongDirectionIndex() const { return static_cast<int>(configuration.alongAxis) / 2; }

    // How the ragdoll lies.
    bool Upright() const;
    bool OnBack() const;
    /// The way it will face once it has got up.
    Vector3 PlanarForward() const;

private:
    static inline bool announced = false;

    void ShowAnimatedBody(bool shown);
    Routine SyncAnimatorPosition(Vector3 hips);
    void Interpolate(float share);

    /// By the nodes' ids.
    std::map<int, Ref<SceneObject>> r2aTransforms;
    std::map<int, Ref<SceneObject>> a2rTransforms;
    // In the order of `joints`.
    std::vector<Ref<SceneObject>> jointTargets;
    std::vector<Quaternion> initialRotations;
    // In the order of `ragdollTransforms`.
    std::vector<Vector3> interpolateSourcePosition;
    std::vector<Quaternion> interpolateSourceRotation;
    float interpolateStartTime = 0;
    Vector3 cachePosition;
    int cacheFrame = -1;
};

}  // namespace anvil
