#pragma once

#include <array>
#include <optional>

#include "engine/animation/animator_name.h"
#include "engine/animation/humanoid.h"
#include "engine/scene/scene_object.h"

namespace anvil {

class AnimatorController;
struct PoseOffset;

/// Plays a controller (animator_controller.h) on the objects under its own.
///
/// The frame's animation step only advances the state machines, sends the clips' events and records where playback
/// stands. The nodes are posed from that record alone, and only when one of them is read, so an animator that nobody
/// looks at costs next to nothing, and looking changes nothing.
///
/// Disabling freezes the pose. Deactivating the object starts everything afresh: states, parameters and layer weights.
class Animator final : public Component, private PoseSource {
public:
    static constexpr bool WAKES_FIRST = true;

    enum class Clock { Game, Real };

    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    /// Menus use real time, so that they move while the game stands still.
    Clock clock = Clock::Game;
    /// The direction, in this object's space, that a humanoid's chest faces in the poses that the look-at turns.
    Vector3 chestDirection = Vector3::FORWARD;

    // A parameter that the controller does not name takes nothing and reads as 0.
    void SetFloat(AnimatorName name, float value);
    void SetBool(AnimatorName name, bool value) { SetFloat(name, value); }
    void SetInteger(AnimatorName name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetTrigger(AnimatorName name) { SetFloat(name, 1); }
    void ResetTrigger(AnimatorName name) { SetFloat(name, 0); }
    float GetFloat(AnimatorName name) const;
    bool GetBool(AnimatorName name) const { return GetFloat(name) != 0; }
    bool HasParameter(AnimatorName name) const;

    int LayerCount() const { return static_cast<int>(layers.size()); }
    /// A layer that does not exist takes nothing and weighs 0.
    void SetLayerWeight(int layer, float weight);
    float GetLayerWeight(int layer) const;

    /// Starts the state from its beginning, without a fade, in the first layer that has it.
    void Play(AnimatorName state);
    /// Whether the layer plays that state, or is fading into it.
    bool IsPlaying(AnimatorName state, int layer = 0) const;
    /// How far the layer's state has come, 0 to 1; a loop starts again at 0.
    float Progress(int layer = 0) const;

    /// The controller moves every `HumanBone`, and the objects of those names exist.
    bool IsHumanoid() const;
    /// None when there is no such object.
    SceneObject* GetBoneTransform(HumanBone bone) const;
    /// Turns a humanoid's upper body and head from their animated pose toward a world point, from the next animation
    /// step on. `weight` scales the other two.
    void SetLookAt(Vector3 point, float weight, float bodyWeight, float headWeight);

    /// Takes the transitions that are due, now and with no time passing, even while disabled.
    void Settle() { Step(0); }
    /// The frame's animation step, for every running animator.
    static void StepAll();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// A state being played. The newest fades in over the older ones.
    struct Playback {
        int state = 0;
        float progress = 0;
        float duration = 1;
        float fade = 1;
        float fadeRate = 0;
        Vector2 input;
        Vector2 pacedInput;  ///< What `duration` was worked out for.
    };
    struct Layer {
        static constexpr int MAX_PLAYBACKS = 3;

        float wantedWeight = 0;
        float weight = 0;
        bool settled = false;  ///< No transition held at the last try, and no parameter has changed since.
        int count = 1;
        std::array<Playback, MAX_PLAYBACKS> playbacks;  ///< The newest first.
    };
    struct Node {
        Ref<SceneObject> object;
        Vector3 restPosition;
        Quaternion restRotation;
        Vector3 restScale;
    };
    struct LookAt {
        Vector3 point;
        float body = 0;
        float head = 0;
    };

    void Restart();
    void Step(float delta);
    /// Answers whether the playing state has reached its end in this step.
    bool Advance(int layer, float delta);
    /// The index, among the playing state's transitions, of the first that holds.
    std::optional<int> FindTransition(int layer, bool atEnd) const;
    /// Answers the triggers that it took, a bit for each parameter.
    std::uint64_t TryTransitions(int layer, bool atEnd);
    void Enter(int layer, int state, float fade);
    void QueueEvents(int layer, float from, float to);
    void MarkPoseStale();

    void BindNodes();
    void WritePose() override;
    void ApplyLayer(int layer, std::vector<PoseOffset>& pose) const;
    void ApplyLookAt(std::vector<PoseOffset>& pose) const;

    std::shared_ptr<const AnimatorController> controller;
    std::vector<float> values;
    std::vector<Layer> layers;
    LookAt wantedLookAt;
    LookAt lookAt;  ///< As recorded by the step, in this object's space.
    std::vector<const std::string*> dueEvents;
    bool poseWritten = true;

    std::vector<Node> nodes;
    std::vector<int> topNodes;  ///< Those under no other node.
    bool humanoid = false;
    std::array<int, HUMAN_BONE_COUNT> boneNodes{};
};

}  // namespace anvil
