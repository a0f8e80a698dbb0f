/*
 * Compiles layers authored by name into the indexed tables that animators play, and works out
 * blend weights and durations during playback. The builder calls only collect entries; names are
 * resolved in the constructor, so a transition may be written before the states it joins.
 * Parameters and nodes are pooled across the layers, and their indices stand for them from then
 * on. Authoring mistakes found on the way throw std::logic_error.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/state_graph.h"

namespace anvil {
namespace {

int IndexOfState(const AnimatorController::Layer& layer, const std::string& name) {
    const auto found = std::ranges::find(layer.states, AnimatorName(name), &AnimatorController::State::name);
    if (found == layer.states.end()) throw std::logic_error("no animator state is named \"" + name + "\"");
    return static_cast<int>(found - layer.states.begin());
}

}  // namespace

AnimatorLayer& AnimatorLayer::State(std::string name, AnimationClip clip) {
    // A single clip is a blend of one point without axes, which always gets the full weight.
    return State(std::move(name), AnimationBlend{.points = {{{}, std::move(clip)}}});
}

AnimatorLayer& AnimatorLayer::State(std::string name, AnimationBlend blend) {
    states.push_back({std::move(name), std::move(blend)});
    return *this;
}

AnimatorLayer& AnimatorLayer::Transition(std::string from, std::string to, float fade, Conditions conditions) {
    transitions.push_back({std::move(from), std::move(to), fade, std::move(conditions), false});
    return *this;
}

AnimatorLayer& AnimatorLayer::FromAny(std::string to, float fade, Conditions conditions) {
    transitions.push_back({std::nullopt, std::move(to), fade, std::move(conditions), false});
    return *this;
}

AnimatorLayer& AnimatorLayer::AtEnd(std::string from, std::string to, float fade, Conditions conditions) {
    transitions.push_back({std::move(from), std::move(to), fade, std::move(conditions), true});
    return *this;
}

AnimatorControllerPtr MakeAnimatorController(const std::vector<AnimatorLayer>& layers) {
    return std::make_shared<AnimatorController>(layers);
}

AnimatorController::AnimatorController(const std::vector<AnimatorLayer>& authored) {
    for (const AnimatorLayer& source : authored) {
        if (source.states.empty()) throw std::logic_error("an animator layer has no state");
        Layer& layer = layers.emplace_back(Layer{source.weight, source.additive});
        // All states are compiled before any transition is linked, because linking looks up both
        // ends among them.
        for (const auto& entry : source.states) layer.states.push_back(Compile(entry, source.mask));
        // Transitions from any state are linked first and so come before a state's own, whatever
        // order they were written in. Playback takes the first that holds.
        for (const auto& entry : source.transitions)
            if (!entry.from) Link(entry, layer);
        for (const auto& entry : source.transitions)
            if (entry.from) Link(entry, layer);
    }
}

int AnimatorController::Declare(AnimatorName parameter) {
    // A parameter used again keeps its first index. That index is also a bit position in 64-bit
    // masks, hence the limit on their number.
    if (FindParameter(parameter) == NONE) parameters.push_back(parameter);
    if (parameters.size() > MAX_PARAMETERS) throw std::logic_error("an animator has too many parameters");
    return FindParameter(parameter);
}

int AnimatorController::DeclareNode(const AnimationClip::Track& track) {
    auto node = std::ranges::find(nodes, track.node, &Node::name);
    if (node == nodes.end()) node = nodes.insert(node, {track.node});
    // The flags add up over every track that names this node, in all layers.
    node->moves |= !track.positions.empty();
    node->turns |= !track.rotations.empty();
    node->scales |= !track.scales.empty();
    return static_cast<int>(node - nodes.begin());
}

AnimatorController::State AnimatorController::Compile(const AnimatorLayer::StateEntry& entry,
                                                      std::span<const std::string> mask) {
    const AnimationBlend& blend = entry.motion;
    if (blend.points.empty() || blend.points.size() > AnimationBlend::MAX_CLIPS)
        throw std::logic_error("the animator state \"" + entry.name + "\" has no clip, or too many");

    State state{AnimatorName(entry.name)};
    if (blend.x) state.x = Declare(*blend.x);
    if (blend.y) state.y = Declare(*blend.y);
    // The first clip decides for the whole blend whether it loops.
    state.loops = blend.points.front().clip.Loops();
    for (const auto& [at, clip] : blend.points) {
        state.hasEvents |= !clip.Events().empty();
        // Holds only while every clip lasts exactly as long as the first; DurationAt then needs no
        // weights.
        state.evenPace &= clip.Duration() == blend.points.front().clip.Duration();
        Motion& motion = state.motions.emplace_back(Motion{at, clip});
        for (const AnimationClip::Track& track : clip.Tracks()) {
            const bool allowed = mask.empty() || std::ranges::count(mask, track.node) > 0;
            const int node = allowed ? DeclareNode(track) : NONE;
            // A masked track still gets an entry, NONE, so that this list stays parallel to the
            // clip's tracks.
            motion.trackNodes.push_back(node);
            if (allowed && std::ranges::count(state.nodes, node) == 0) state.nodes.push_back(node);
        }
    }
    return state;
}

void AnimatorController::Link(const AnimatorLayer::TransitionEntry& entry, Layer& layer) {
    Transition transition{IndexOfState(layer, entry.to), entry.fade, entry.waitsForEnd};
    bool triggered = false;
    for (const AnimatorCondition& condition : entry.conditions) {
        transition.conditions.push_back({Declare(condition.parameter), condition.test, condition.value});
        // Lets Animator::SetFloat tell whether a changed value can affect any transition.
        testedParameters |= std::uint64_t{1} << transition.conditions.back().parameter;
        triggered |= condition.test == AnimatorCondition::Test::Triggered;
    }
    if (entry.from) {
        layer.states[IndexOfState(layer, *entry.from)].transitions.push_back(transition);
        return;
    }
    // The target state itself is left out unless a trigger is involved: a plain condition that
    // stays true would restart it again and again, while a trigger is used up by the first
    // restart.
    for (State& state : layer.states)
        if (triggered || &state != &layer.states[transition.to]) state.transitions.push_back(transition);
}

// Gradient bands: a motion's influence falls from 1 at its own point to 0 at each of the others, and the least counts.
// On a line that is plain interpolation between neighbours.
AnimatorController::BlendWeights AnimatorController::State::WeightsAt(Vector2 input) const {
    // With motions at 0, 1 and 3 on the x axis and an input of 1.5, the first gets 0, the second 1
    // - 1/4 = 0.75 and the third the lesser of 0.5 and 0.25.
    BlendWeights weights{};
    float total = 0;
    for (std::size_t i = 0; i < motions.size(); ++i) {
        const Vector2 offset = input - motions[i].at;
        float influence = 1;
        for (std::size_t other = 0; other < motions.size() && influence > 0; ++other) {
            const Vector2 span = motions[other].at - motions[i].at;
            const float along = Dot(offset, span);
            // Motions at the same point have a span of zero and are skipped here, which also
            // avoids dividing by zero.
            if (along > 0) influence = Min(influence, 1 - along / span.LengthSquared());
        }
        weights[i] = Max(influence, 0);
        total += weights[i];
    }
    // Written as a negation so that a NaN total also ends here. The first motion then takes all
    // the weight.
    if (!(total > 0)) return {1};
    for (float& weight : weights) weight /= total;
    return weights;
}

float AnimatorController::State::DurationAt(Vector2 input) const {
    if (evenPace) return motions.front().clip.Duration();
    const BlendWeights weights = WeightsAt(input);
    float duration = 0;
    // Clips of 1 and 2 seconds weighted 0.75 and 0.25 give 1.25 seconds for a full pass.
    for (std::size_t i = 0; i < motions.size(); ++i) duration += weights[i] * motions[i].clip.Duration();
    return duration;
}

}  // namespace anvil
