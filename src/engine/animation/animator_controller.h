#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_name.h"

namespace anvil {

/// A test of one parameter. Parameters need no declaration: an animator has those that its conditions and blends name.
struct AnimatorCondition {
    enum class Test { Triggered, Equal, NotEqual, Above, Below };

    AnimatorName parameter;
    Test test;
    float value = 0;
};

/// The conditions of transitions: `{when::On("moving"), when::Off("seated")}`.
namespace when {

/// A trigger stays set until a transition takes it.
inline AnimatorCondition Triggered(AnimatorName name) {
    return {name, AnimatorCondition::Test::Triggered};
}
inline AnimatorCondition On(AnimatorName name) {
    return {name, AnimatorCondition::Test::NotEqual};
}
inline AnimatorCondition Off(AnimatorName name) {
    return {name, AnimatorCondition::Test::Equal};
}
inline AnimatorCondition Equals(AnimatorName name, int value) {
    return {name, AnimatorCondition::Test::Equal, static_cast<float>(value)};
}
inline AnimatorCondition Above(AnimatorName name, float value) {
    return {name, AnimatorCondition::Test::Above, value};
}
inline AnimatorCondition Below(AnimatorName name, float value) {
    return {name, AnimatorCondition::Test::Below, value};
}

}  // namespace when

/// Clips mixed by where one or two parameters lie among them. They play in step, and loop if the first one does.
struct AnimationBlend {
    static constexpr int MAX_CLIPS = 16;

    struct Point {
        Vector2 at;
        AnimationClip clip;
    };

    std::optional<AnimatorName> x;
    std::optional<AnimatorName> y;
    std::vector<Point> points;
};

/// One state machine, as it is authored. The first state is the one it starts in. Of the transitions whose conditions
/// hold, those from any state go first, and otherwise the earliest written.
struct AnimatorLayer {
    using Conditions = std::vector<AnimatorCondition>;

    struct StateEntry {
        std::string name;
        AnimationBlend motion;
    };
    struct TransitionEntry {
        std::optional<std::string> from;
        std::string to;
        float fade;
        Conditions conditions;
        bool waitsForEnd;
    };

    /// Without a clip the state moves nothing.
    AnimatorLayer& State(std::string name, AnimationClip clip = AnimationClip());
    AnimatorLayer& State(std::string name, AnimationBlend blend);
    /// Cross-fades for `fade` seconds, as soon as all conditions hold.
    AnimatorLayer& Transition(std::string from, std::string to, float fade, Conditions conditions);
    /// From whichever state is playing. Only a trigger restarts `to` itself.
    AnimatorLayer& FromAny(std::string to, float fade, Conditions conditions);
    /// When the clip has played to its end, or a loop has completed a round, and the conditions hold.
    AnimatorLayer& AtEnd(std::string from, std::string to, float fade, Conditions conditions = {});

    /// How far the layer replaces those below it, until `Animator::SetLayerWeight` says otherwise.
    float weight = 1;
    /// The layer's offsets come on top of those below instead of replacing them.
    bool additive = false;
    /// The only nodes that the layer may move; empty for all.
    std::vector<std::string> mask;

    std::vector<StateEntry> states;
    std::vector<TransitionEntry> transitions;
};

/// Layers of state machines with their names resolved: unchanging, and shared by every animator that plays them.
class AnimatorController;
using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

/// The lowest layer comes first. Throws for a layer without states, or a transition that names an unknown one.
AnimatorControllerPtr MakeAnimatorController(const std::vector<AnimatorLayer>& layers);

}  // namespace anvil
