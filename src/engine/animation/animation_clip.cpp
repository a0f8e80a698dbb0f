/*
 * Builds clips by chained calls and samples their tracks. Each call that keys a node finds or
 * creates the one track of that name and fills one channel of it; sampling reads the channels
 * separately and leaves an unkeyed one as the caller passed it in.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

namespace anvil {
namespace {

// Keeps the duration above zero, because playback divides by it.
constexpr float MIN_DURATION = 1e-3f;

template <class Key, class Value>
void SampleKeys(const std::vector<Key>& keys, float time, bool eased, Value& value) {
    if (keys.empty()) return;
    const auto next = std::find_if(keys.begin(), keys.end(), [&](const Key& key) { return key.time > time; });
    if (next == keys.begin()) {
        value = next->value;
    } else if (next == keys.end()) {
        value = keys.back().value;
    } else {
        const Key& previous = *(next - 1);
        // Here previous.time <= time < next->time, so the divisor is positive. With keys at 0 and
        // 0.4, time 0.1 gives a share of 0.25, which easing turns into about 0.16.
        const float share = (time - previous.time) / (next->time - previous.time);
        value = Lerp(previous.value, next->value, eased ? SmoothStep(0, 1, share) : share);
    }
}

}  // namespace

AnimationClip::AnimationClip(float duration) : duration(Max(duration, MIN_DURATION)) {}

AnimationClip& AnimationClip::Loop() {
    loops = true;
    return *this;
}

AnimationClip& AnimationClip::Linear() {
    eased = false;
    return *this;
}

AnimationClip& AnimationClip::Move(std::string_view node, std::vector<Key> offsets) {
    // Replaces the node's earlier positions instead of adding to them.
    TrackOf(node).positions = std::move(offsets);
    return *this;
}

AnimationClip& AnimationClip::Turn(std::string_view node, const std::vector<Key>& angles) {
    std::vector<RotationKey> rotations;
    for (const Key& key : angles) rotations.push_back({key.time, Quaternion::Euler(key.value)});
    return Rotate(node, std::move(rotations));
}

AnimationClip& AnimationClip::Rotate(std::string_view node, std::vector<RotationKey> rotations) {
    TrackOf(node).rotations = std::move(rotations);
    return *this;
}

AnimationClip& AnimationClip::Scale(std::string_view node, std::vector<Key> factors) {
    TrackOf(node).scales = std::move(factors);
    return *this;
}

AnimationClip& AnimationClip::Event(float time, std::string name) {
    // In a clip of 0.4, an event asked for at 0.5 lands on 0.4. Inserting after equal times keeps
    // such events in the order they were added.
    time = Clamp(time, 0, duration);
    const auto later = std::ranges::upper_bound(events, time, {}, &TimedEvent::time);
    events.insert(later, {time, std::move(name)});
    return *this;
}

void AnimationClip::Sample(const Track& track, float time, PoseOffset& offset) const {
    SampleKeys(track.positions, time, eased, offset.position);
    SampleKeys(track.rotations, time, eased, offset.rotation);
    SampleKeys(track.scales, time, eased, offset.scale);
}

// The reference holds only until a further track is added, as `tracks` may then move its elements.
AnimationClip::Track& AnimationClip::TrackOf(std::string_view node) {
    const auto found = std::ranges::find(tracks, node, &Track::node);
    return found != tracks.end() ? *found : tracks.emplace_back(Track{std::string(node)});
}

}  // namespace anvil
