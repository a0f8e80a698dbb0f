#pragma once

#include <array>
#include <span>

#include "engine/animation/animator_controller.h"

namespace anvil {

/// What `MakeAnimatorController` makes of the authored layers: indices in place of names. Internal to the engine.
class AnimatorController {
public:
    static constexpr int NONE = -1;
    static constexpr int MAX_PARAMETERS = 64;

    using BlendWeights = std::array<float, AnimationBlend::MAX_CLIPS>;

    struct Node {
        std::string name;
        bool moves = false;
        bool turns = false;
        bool scales = false;
    };
    struct Condition {
        int parameter;
        AnimatorCondition::Test test;
        float value;
    };
    struct Transition {
        int to;
        float fade;
        bool waitsForEnd;
        std::vector<Condition> conditions;
    };
    struct Motion {
        Vector2 at;
        AnimationClip clip;
        std::vector<int> trackNodes;  ///< For each track of the clip; `NONE` where the layer's mask hides it.
    };
    struct State {
        AnimatorName name;
        int x = NONE;
        int y = NONE;
        bool loops = false;
        bool hasEvents = false;
        bool evenPace = true;  ///< All motions last equally long.
        std::vector<Motion> motions;
        std::vector<int> nodes;               ///< Those that any of the motions moves.
        std::vector<Transition> transitions;  ///< In the order they are tried.

        /// The share of each motion; they add up to 1.
        BlendWeights WeightsAt(Vector2 input) const;
        float DurationAt(Vector2 input) const;
    };
    struct Layer {
        float weight;
        bool additive;
        std::vector<State> states;
    };

    explicit AnimatorController(const std::vector<AnimatorLayer>& authored);

    int FindParameter(AnimatorName name) const {
        for (std::size_t i = 0; i < parameters.size(); ++i)
            if (parameters[i] == name) return static_cast<int>(i);
        return NONE;
    }

    std::vector<AnimatorName> parameters;
    std::uint64_t testedParameters = 0;  ///< A bit for each parameter that a transition tests.
    std::vector<Node> nodes;
    std::vector<Layer> layers;

private:
    int Declare(AnimatorName parameter);
    int DeclareNode(const AnimationClip::Track& track);
    State Compile(const AnimatorLayer::StateEntry& entry, std::span<const std::string> mask);
    void Link(const AnimatorLayer::TransitionEntry& entry, Layer& layer);
};

}  // namespace anvil
