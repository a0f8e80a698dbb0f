/*
 * Runs the state machines of all enabled animators, which share one list that is stepped once a
 * frame. Setters only store parameters and wanted weights; a step takes these over, tries
 * transitions, advances the playbacks, clears the triggers it used, marks the pose stale and sends
 * the due events last. Entering a state pushes it to the front of its layer's playbacks, so index
 * 0 is the current state throughout.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/state_graph.h"
#include "engine/platform/log.h"
#include "engine/scene/time.h"

namespace anvil {
namespace {

/// A blend's pace is worked out anew only when its parameters have moved this far.
constexpr float PACE_TOLERANCE = 0.1f;

/// In the order they began to run. A stopped animator leaves a gap, which the next step closes.
std::vector<Animator*> runningAnimators;

// The shift is defined for indices 0 to 63 only, so a controller's parameters have to fit in 64
// bits.
constexpr std::uint64_t BitOf(int parameter) {
    return std::uint64_t{1} << parameter;
}

bool Holds(const AnimatorController::Condition& condition, float value) {
    switch (condition.test) {
        case AnimatorCondition::Test::Equal:
            return value == condition.value;
        case AnimatorCondition::Test::Above:
            return value > condition.value;
        case AnimatorCondition::Test::Below:
            return value < condition.value;
        // Triggered has no case of its own and is decided here, by a value that differs from the
        // condition's.
        default:
            return value != condition.value;
    }
}

// An axis without a parameter counts as 0, so a blend over x alone is sampled at (value, 0).
Vector2 InputOf(const AnimatorController::State& state, const std::vector<float>& values) {
    return {state.x == AnimatorController::NONE ? 0 : values[state.x],
            state.y == AnimatorController::NONE ? 0 : values[state.y]};
}

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> played) : controller(std::move(played)) {
    if (!controller) throw std::logic_error("an animator needs a controller");
    Restart();
}

void Animator::Restart() {
    // The values come first, because Enter reads them to work out the blend input of the state it
    // starts.
    values.assign(controller->parameters.size(), 0);
    layers.assign(controller->layers.size(), {});
    for (int i = 0; i < LayerCount(); ++i) {
        layers[i].weight = layers[i].wantedWeight = controller->layers[i].weight;
        // State 0 of each layer is its starting state.
        Enter(i, 0, 0);
    }
    wantedLookAt = lookAt = {};
}

void Animator::OnCreate() {
    BindNodes();
}

void Animator::OnEnable() {
    runningAnimators.push_back(this);
    MarkPoseStale();
}

void Animator::OnDisable() {
    // Leaves a null instead of erasing, because an event sent from StepAll may disable an animator
    // while that loop walks the list by index.
    std::ranges::replace(runningAnimators, this, nullptr);
    // An object that is still active means that only the component was switched off: the playbacks
    // stay where they are.
    if (Object().IsActive()) return;
    Restart();
    MarkPoseStale();
}

void Animator::OnDestroy() {
    // Reading a node settles the pose that it is left in.
    for (const Node& node : nodes)
        if (node.object) node.object->LocalPosition();
    for (const Node& node : nodes)
        if (node.object) node.object->SetPoseSource(nullptr);
    humanoid = false;
    nodes.clear();
    topNodes.clear();
}

void Animator::SetFloat(AnimatorName name, float value) {
    const int parameter = controller->FindParameter(name);
    // An unchanged value returns early and so does not reopen the search for transitions. NaN and
    // infinity are dropped, which keeps blend inputs finite.
    if (parameter == AnimatorController::NONE || values[parameter] == value || !std::isfinite(value)) return;
    values[parameter] = value;
    // A parameter that only steers a blend is tested by no condition and leaves the layers
    // settled. The mask covers the whole controller, so a tested one reopens every layer.
    if (controller->testedParameters & BitOf(parameter))
        for (Layer& layer : layers) layer.settled = false;
}

float Animator::GetFloat(AnimatorName name) const {
    const int parameter = controller->FindParameter(name);
    return parameter == AnimatorController::NONE ? 0 : values[parameter];
}

bool Animator::HasParameter(AnimatorName name) const {
    return controller->FindParameter(name) != AnimatorController::NONE;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer >= 0 && layer < LayerCount()) layers[layer].wantedWeight = Clamp01(weight);
}

float Animator::GetLayerWeight(int layer) const {
    return layer >= 0 && layer < LayerCount() ? layers[layer].wantedWeight : 0;
}

void Animator::Play(AnimatorName state) {
    for (int layer = 0; layer < LayerCount(); ++layer) {
        const auto& states = controller->layers[layer].states;
        const auto found = std::ranges::find(states, state, &AnimatorController::State::name);
        if (found == states.end()) continue;
        Enter(layer, static_cast<int>(found - states.begin()), 0);
        MarkPoseStale();
        return;
    }
    Log::Warning("The animator on \"{}\" has no such state", Object().name);
}

bool Animator::IsPlaying(AnimatorName state, int layer) const {
    return controller->layers.at(layer).states[layers[layer].playbacks[0].state].name == state;
}

// A layer out of range throws here, unlike in the weight accessors, which tolerate it.
float Animator::Progress(int layer) const {
    return layers.at(layer).playbacks[0].progress;
}

void Animator::SetLookAt(Vector3 point, float weight, float bodyWeight, float headWeight) {
    // A weight of 0.5 with a body weight of 0.8 turns the body by 0.4. A point that is not finite
    // keeps the previous target.
    if (IsFinite(point)) wantedLookAt = {point, Clamp01(weight * bodyWeight), Clamp01(weight * headWeight)};
}

void Animator::StepAll() {
    std::erase(runningAnimators, nullptr);
    // An event may start further animators; they take their first step in the next frame.
    for (std::size_t i = 0, count = runningAnimators.size(); i < count; ++i)
        if (Animator* animator = runningAnimators[i])
            animator->Step(animator->clock == Clock::Real ? Time::RealDelta() : Time::Delta());
}

void Animator::Step(float delta) {
    std::uint64_t taken = 0;
    for (int i = 0; i < LayerCount(); ++i) {
        Layer& layer = layers[i];
        // Taken over before Advance, which queues no events for a layer of weight 0.
        layer.weight = layer.wantedWeight;
        // A state that a parameter starts has its first step at once; one that follows another's end, in the next
        // frame.
        if (!std::exchange(layer.settled, true)) taken |= TryTransitions(i, false);
        if (Advance(i, delta)) taken |= TryTransitions(i, true);
    }
    // Cleared only now, so that one trigger can move several layers.
    for (int parameter = 0; taken != 0; ++parameter, taken >>= 1)
        if (taken & 1) values[parameter] = 0;

    lookAt = wantedLookAt;
    // Converted once per step, so that the recorded target does not depend on when the pose is
    // read.
    if (lookAt.body > 0 || lookAt.head > 0) lookAt.point = Object().InverseTransformPoint(lookAt.point);
    MarkPoseStale();

    if (dueEvents.empty()) return;
    // The queue is emptied before anything is sent, so a handler that calls Settle starts with a
    // fresh one. Running is checked for each event, since a handler may disable this animator.
    for (const std::string* name : std::exchange(dueEvents, {}))
        if (IsRunning()) Object().SendMessage(*name);
}

bool Animator::Advance(int index, float delta) {
    Layer& layer = layers[index];
    bool atEnd = false;
    for (int i = 0; i < layer.count; ++i) {
        Playback& playback = layer.playbacks[i];
        const AnimatorController::State& state = controller->layers[index].states[playback.state];
        playback.input = InputOf(state, values);
        // Compares with the input the pace was last worked out for, not with the last frame's, so
        // a slow drift still adds up to a new pace.
        if (!state.evenPace && (playback.input - playback.pacedInput).LengthSquared() > Square(PACE_TOLERANCE)) {
            playback.pacedInput = playback.input;
            playback.duration = state.DurationAt(playback.input);
        }

        const float reached = playback.progress + delta / playback.duration;
        if (i == 0) {
            // Only the newest playback decides. One that does not loop stays at 1 and reports its
            // end in every step, so its end transitions are tried until one holds.
            atEnd = reached >= 1;
            if (state.hasEvents && layer.weight > 0) QueueEvents(index, playback.progress, reached);
        }
        // A loop at 0.9 that moves on by 0.25 continues at 0.15; any other state stops at 1.
        playback.progress = reached < 1 ? reached : state.loops ? reached - std::floor(reached) : 1;
        playback.fade = Min(playback.fade + playback.fadeRate * delta, 1);
        // A fully faded-in playback hides the older ones behind it, so they are dropped, which
        // also ends this loop.
        if (playback.fade == 1) layer.count = i + 1;
    }
    return atEnd;
}

void Animator::QueueEvents(int layer, float from, float to) {
    const Playback& playback = layers[layer].playbacks[0];
    const AnimatorController::State& state = controller->layers[layer].states[playback.state];
    // A finished state resting at 1, or a step without time, sends nothing.
    if (from >= 1 || to <= from) return;

    const AnimatorController::BlendWeights weights = state.WeightsAt(playback.input);
    // A blend sends the events of its heaviest motion alone; the first wins a tie.
    const AnimationClip& clip = state.motions[std::ranges::max_element(weights) - weights.begin()].clip;
    // A loop that this step leaves at its end must not send the events of a round that it never begins.
    const int rounds = state.loops && !(to >= 1 && FindTransition(layer, true)) ? FloorToInt(to) + 1 : 1;
    for (int round = 0; round < rounds; ++round) {
        const bool completed = to >= static_cast<float>(round + 1);
        for (const AnimationClip::TimedEvent& event : clip.Events()) {
            const float at = static_cast<float>(round) + event.time / clip.Duration();
            // An event exactly at `to` waits for the next step, which starts there, unless its
            // round is complete: then it sits at the clip's end and would otherwise be lost. A
            // loop going from 0.9 to 2.3 sends an event at 0.5 once, at 1.5.
            if (at >= from && (at < to || completed)) dueEvents.push_back(&event.name);
        }
    }
}

std::optional<int> Animator::FindTransition(int layer, bool atEnd) const {
    const auto& transitions = controller->layers[layer].states[layers[layer].playbacks[0].state].transitions;
    const auto holds = [&](const auto& condition) { return Holds(condition, values[condition.parameter]); };
    // The first match wins, so the order of linking is the priority. A transition without
    // conditions holds at once.
    for (std::size_t i = 0; i < transitions.size(); ++i)
        if (transitions[i].waitsForEnd == atEnd && std::ranges::all_of(transitions[i].conditions, holds))
            return static_cast<int>(i);
    return std::nullopt;
}

std::uint64_t Animator::TryTransitions(int layer, bool atEnd) {
    const std::optional<int> found = FindTransition(layer, atEnd);
    if (!found) return 0;
    // The reference points into the controller, so it outlives the change of playbacks that Enter
    // makes.
    const auto& transition = controller->layers[layer].states[layers[layer].playbacks[0].state].transitions[*found];
    Enter(layer, transition.to, transition.fade);

    std::uint64_t taken = 0;
    for (const AnimatorController::Condition& condition : transition.conditions)
        if (condition.test == AnimatorCondition::Test::Triggered) taken |= BitOf(condition.parameter);
    return taken;
}

void Animator::Enter(int index, int stateIndex, float fade) {
    Layer& layer = layers[index];
    const AnimatorController::State& state = controller->layers[index].states[stateIndex];
    const Vector2 input = InputOf(state, values);
    const bool fades = fade > 0;

    // Makes room at the front; with all three places in use, the oldest playback falls out even if
    // it is still visible.
    std::shift_right(layer.playbacks.begin(), layer.playbacks.end(), 1);
    layer.playbacks[0] = {stateIndex, 0,    state.DurationAt(input), fades ? 0.0f : 1.0f, fades ? 1 / fade : 0,
                          input,      input};
    layer.count = fades ? std::min(layer.count + 1, Layer::MAX_PLAYBACKS) : 1;
    layer.settled = false;
}

void Animator::MarkPoseStale() {
    // Until the flag is raised again, further calls return here, so steps between two readings do
    // not mark the nodes repeatedly.
    if (topNodes.empty() || !std::exchange(poseWritten, false)) return;
    for (const int node : topNodes)
        if (SceneObject* top = nodes[node].object) MarkStale(*top);
}

}  // namespace anvil
