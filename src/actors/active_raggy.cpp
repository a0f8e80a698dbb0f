/*
 * Keeps two bodies with matching skeletons, one moved by the animator and one by physics, and
 * swaps between them. The setup methods list both, and OnCreate pairs their nodes. Ragdoll copies
 * the animated pose to the physical body, whose joints then pull it toward the animation. Animate
 * saves the fallen pose, a routine moves the whole object there after a physics step, and
 * OnAfterFrame blends back until the animated body shows again. `state` decides which of these
 * steps run.
 */
#include "actors/active_raggy.h"

#include <stdexcept>

#include "actors/configurable_joint_extensions.h"
#include "engine/animation/animator.h"
#include "engine/core.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"

namespace anvil {
namespace {

constexpr float INITIAL_SPRING = 1000;
constexpr float INITIAL_DAMPING = 3;

template <class T>
std::vector<Ref<T>> EveryUnder(const SceneObject& root) {
    const std::vector<T*> found = root.GetAllInChildren<T>(SceneObject::Search::IncludeInactive);
    return {found.begin(), found.end()};
}

void CollectDescendants(const SceneObject& root, std::vector<Ref<SceneObject>>& nodes) {
    for (SceneObject* child : root.Children()) {
        nodes.push_back(child);
        CollectDescendants(*child, nodes);
    }
}

SceneObject* Counterpart(const std::map<int, Ref<SceneObject>>& counterparts, const SceneObject* node) {
    const auto found = node ? counterparts.find(node->Id()) : counterparts.end();
    return found == counterparts.end() ? nullptr : found->second.Get();
}

// The table follows the order of SignedAxis, so the two must change together; a value beyond it
// gives zero.
Vector3 DirectionOf(ActiveRaggy::SignedAxis axis) {
    constexpr Vector3 DIRECTIONS[] = {Vector3::RIGHT, Vector3::LEFT,    Vector3::UP,
                                      Vector3::DOWN,  Vector3::FORWARD, Vector3::BACK};
    const auto index = static_cast<std::size_t>(axis);
    return index < std::size(DIRECTIONS) ? DIRECTIONS[index] : Vector3::ZERO;
}

}  // namespace

void ActiveRaggy::SetupSerializedTransformLists() {
    animatedRenderers = EveryUnder<Renderer>(*animatedObject);
    animator = animatedObject->Get<Animator>();
    if (!animator) throw std::logic_error("The animated body has no animator");
    if (!animator->IsHumanoid()) throw std::logic_error("Animator is not a humanoid!");
    animatedTransforms.clear();
    ragdollTransforms.clear();
    // Both walks list a parent before its children and leave out the root itself. OnCreate pairs
    // the lists by index, so the two bodies need their nodes in the same order.
    CollectDescendants(*animatedObject, animatedTransforms);
    CollectDescendants(*ragdollObject, ragdollTransforms);

    // A template is prepared anew for each copy of it, and once says it all.
    if (!std::exchange(announced, true)) Log::Info("Serialized trnasform list");
}

void ActiveRaggy::SetupSerializedRagdollLists() {
    rigidbodies = EveryUnder<Rigidbody>(*ragdollObject);
    joints = EveryUnder<ConfigurableJoint>(*ragdollObject);
}

void ActiveRaggy::SetupSerializedColliderLists() {
    animatedColliders = EveryUnder<Collider>(*animatedObject);
}

void ActiveRaggy::ClearSerializedLists() {
    animator = nullptr;
    animatedRenderers.clear();
    joints.clear();
    rigidbodies.clear();
    ragdollTransforms.clear();
    animatedTransforms.clear();
    animatedColliders.clear();
    r2aTransforms.clear();
    a2rTransforms.clear();
    jointTargets.clear();
    initialRotations.clear();
}

void ActiveRaggy::OnCreate() {
    for (std::size_t i = 0; i < ragdollTransforms.size(); ++i) {
        // `at` throws if the animated body has fewer nodes than the ragdoll.
        r2aTransforms[ragdollTransforms[i]->Id()] = animatedTransforms.at(i);
        a2rTransforms[animatedTransforms[i]->Id()] = ragdollTransforms[i];
    }
    // A joint on an object outside the lists, such as the ragdoll's root, would get a null target.
    for (const auto& joint : joints) jointTargets.push_back(RagdollToAnimated(&joint->Object()));
    SetDrive(INITIAL_SPRING, INITIAL_DAMPING);
    ragdollObject->SetActive(false);
}

void ActiveRaggy::SetDrive(float spring, float damping) {
    for (const auto& joint : joints) joint->slerpDrive = {spring, damping, MAXIMUM_DRIVE_FORCE};
}

void ActiveRaggy::ShowAnimatedBody(bool shown) {
    if (autoDisableColliders)
        for (const auto& collider : animatedColliders) collider->SetEnabled(shown);
    for (const auto& renderer : animatedRenderers) renderer->SetEnabled(shown);
}

void ActiveRaggy::Ragdoll(Vector3 velocity) {
    if (IsRagdoll()) return;
    ShowAnimatedBody(false);

    // The drives count from the pose in which the joints are enabled, so a ragdoll that is blending back starts afresh.
    ragdollObject->SetActive(false);
    ragdollObject->SetActive(true);
    // Taken before the animated pose is copied over, since DriveJoints measures its targets from
    // these rotations.
    initialRotations.clear();
    for (const auto& joint : joints) initialRotations.push_back(joint->Object().LocalRotation());

    ragdollObject->SetRotation(Quaternion::IDENTITY);
    // Parents come first in the list, so a node placed in the world is not carried off again by a
    // parent placed later.
    for (std::size_t i = 0; i < ragdollTransforms.size(); ++i) {
        const SceneObject& source = *animatedTransforms[i];
        ragdollTransforms[i]->SetPose(source.Position(), source.Rotation());
        ragdollTransforms[i]->SetLocalScale(source.LocalScale());
    }
    for (const auto& body : rigidbodies) {
        body->SetVelocity(velocity);
        body->SetAngularVelocity(Vector3::ZERO);
    }
    state = State::Ragdoll;
    // The hips now come from the other body, so a position cached earlier in this frame no longer
    // holds.
    cacheFrame = -1;
    DriveJoints();
}

void ActiveRaggy::OnFrame() {
    if (IsRagdoll() && animator->IsEnabled()) DriveJoints();
}

// Index i means the same joint in all three lists. `initialRotations` is filled by Ragdoll, which
// must therefore have run.
void ActiveRaggy::DriveJoints() {
    for (std::size_t i = 0; i < joints.size(); ++i)
        ConfigurableJointExtensions::SetTargetRotationLocal(*joints[i], jointTargets[i]->LocalRotation(),
                                                            initialRotations[i]);
}

// The world poses are saved as the fixed start of the blend; the object itself moves later, in the
// routine.
void ActiveRaggy::Animate() {
    if (!IsRagdoll()) return;
    state = State::PreInterpolate;
    interpolateSourcePosition.clear();
    interpolateSourceRotation.clear();
    for (const auto& node : ragdollTransforms) {
        interpolateSourcePosition.push_back(node->Position());
        interpolateSourceRotation.push_back(node->Rotation());
    }
    StartRoutine(SyncAnimatorPosition(HumanBoneTransform(HumanBone::Hips)->Position()));
}

Routine ActiveRaggy::SyncAnimatorPosition(Vector3 hips) {
    co_await WaitFixedStep();
    // He may have died or taken a seat meanwhile.
    if (state != State::PreInterpolate) co_return;
    const auto ground = Physics::Raycast({hips, Vector3::DOWN}, MAX_PROJECTION_DISTANCE, ALL_LAYERS);
    // The facing is worked out from the ragdoll as it lies, before SetPose carries it along. If
    // the ray meets nothing, the object goes to the hips themselves.
    Object().SetPose(ground ? ground->point : hips, Quaternion::Look(PlanarForward()));
    interpolateStartTime = Time::Now();
    state = State::Interpolate;
    // The ragdoll has just been carried along with this object, and is put back before anything sees it there.
    Interpolate(0);
}

void ActiveRaggy::OnAfterFrame() {
    // The controller may carry the soldier off before the blend begins; the ragdoll stays where it lay.
    if (state == State::PreInterpolate) Interpolate(0);
    if (state != State::Interpolate) return;
    // With a duration of 0.5, 0.2 seconds in give 0.4. A duration of zero or less ends the blend
    // at once instead of being divided by.
    const float share = interpolateDuration > 0 ? (Time::Now() - interpolateStartTime) / interpolateDuration : 1;
    Interpolate(share);
    if (share >= 1) StopRagdoll();
}

// Blends from the saved poses and not from the current ones, so calls do not build on each other:
// 0 puts the ragdoll back where it lay, 1 onto the animated body.
void ActiveRaggy::Interpolate(float share) {
    for (std::size_t i = 0; i < ragdollTransforms.size(); ++i) {
        const SceneObject& target = *animatedTransforms[i];
        ragdollTransforms[i]->SetPose(Lerp(interpolateSourcePosition[i], target.Position(), share),
                                      Slerp(interpolateSourceRotation[i], target.Rotation(), share));
    }
}

void ActiveRaggy::StopRagdoll() {
    ShowAnimatedBody(true);
    ragdollObject->SetActive(false);
    state = State::Animate;
}

Vector3 ActiveRaggy::Velocity() const {
    return MainRigidbody()->Velocity();
}

// Worked out once a frame: the exchange stores this frame's number and compares the one before.
// Until the blend begins the ragdoll's hips count, and from then on the animated ones.
Vector3 ActiveRaggy::Position() {
    if (std::exchange(cacheFrame, Time::FrameCount()) == Time::FrameCount()) return cachePosition;
    const bool physical = state == State::Ragdoll || state == State::PreInterpolate;
    cachePosition =
        (physical ? HumanBoneTransform(HumanBone::Hips) : HumanBoneTransformAnimated(HumanBone::Hips))->Position();
    return cachePosition;
}

SceneObject* ActiveRaggy::HumanBoneTransformAnimated(HumanBone bone) const {
    return animator->GetBoneTransform(bone);
}

SceneObject* ActiveRaggy::HumanBoneTransform(HumanBone bone) const {
    return AnimatedToRagdoll(HumanBoneTransformAnimated(bone));
}

SceneObject* ActiveRaggy::AnimatedToRagdoll(const SceneObject* t) const {
    return Counterpart(a2rTransforms, t);
}

SceneObject* ActiveRaggy::RagdollToAnimated(const SceneObject* t) const {
    return Counterpart(r2aTransforms, t);
}

Vector3 ActiveRaggy::Forward(const SceneObject* t) const {
    return t->TransformDirection(LocalForward());
}

Vector3 ActiveRaggy::Along(const SceneObject* t) const {
    return t->TransformDirection(LocalAlong());
}

Vector3 ActiveRaggy::Right(const SceneObject* t) const {
    return t->TransformDirection(LocalRight());
}

Vector3 ActiveRaggy::LocalForward() const {
    return DirectionOf(configuration.forwardAxis);
}

Vector3 ActiveRaggy::LocalAlong() const {
    return DirectionOf(configuration.alongAxis);
}

Vector3 ActiveRaggy::LocalRight() const {
    return DirectionOf(configuration.rightAxis);
}

// The height of the unit vector from spine to head is the cosine of the lean: 1 when standing, 0
// when lying level, -1 when head down.
bool ActiveRaggy::Upright() const {
    const Vector3 trunk =
        HumanBoneTransform(HumanBone::Head)->Position() - HumanBoneTransform(HumanBone::Spine)->Position();
    return trunk.Normalized().y > HALFPOINT;
}

// The spine's front points up when he lies face up. Exactly level counts as not on his back.
bool ActiveRaggy::OnBack() const {
    return Forward(HumanBoneTransform(HumanBone::Spine)).y > 0;
}

Vector3 ActiveRaggy::PlanarForward() const {
    const SceneObject* spine = HumanBoneTransform(HumanBone::Spine);
    // When he lies, the spine's front points mostly up or down and would flatten to almost
    // nothing, so its length is used, reversed on his back.
    const Vector3 forward = Upright() ? Forward(spine) : OnBack() ? -Along(spine) : Along(spine);
    return forward.WithY(0).Normalized();
}

}  // namespace anvil
