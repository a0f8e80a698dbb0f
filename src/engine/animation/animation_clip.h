#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/quaternion.h"

namespace anvil {

/// How far a node is from the local pose it was built with. The default is no change.
struct PoseOffset {
    Vector3 position;
    Quaternion rotation;  ///< Applied after the node's own rotation, about its parent's axes.
    Vector3 scale = Vector3::ONE;
};

/// A movement of named nodes, as keyed offsets from their rest poses, and the events along it. A plain value:
///
///     AnimationClip(0.4f).Move("Gun", {{0, {}}, {0.1f, {0, 0, -0.05f}}, {0.4f, {}}}).Event(0.2f, "Eject")
///
/// A node is the first object of that name under the animator; the empty name is the animator's own object. Keys stand
/// in order of time, and the first and last hold beyond them. What a clip does not key, it leaves to the layers below.
class AnimationClip {
public:
    struct Key {
        float time;
        Vector3 value;
    };
    struct RotationKey {
        float time;
        Quaternion value;
    };
    struct Track {
        std::string node;
        std::vector<Key> positions;
        std::vector<RotationKey> rotations;
        std::vector<Key> scales;
    };
    struct TimedEvent {
        float time;
        std::string name;
    };

    explicit AnimationClip(float duration = 1);

    AnimationClip& Loop();
    /// Goes from key to key at an even pace, where the default eases in and out: for densely sampled movements.
    AnimationClip& Linear();

    AnimationClip& Move(std::string_view node, std::vector<Key> offsets);
    /// Euler angles. Neighbouring keys must be less than half a turn apart.
    AnimationClip& Turn(std::string_view node, const std::vector<Key>& angles);
    AnimationClip& Rotate(std::string_view node, std::vector<RotationKey> rotations);
    AnimationClip& Scale(std::string_view node, std::vector<Key> factors);
    /// When playback reaches `time`, `name` is sent as a message to the animator's object (`Component::OnMessage`).
    AnimationClip& Event(float time, std::string name);

    float Duration() const { return duration; }
    bool Loops() const { return loops; }
    const std::vector<Track>& Tracks() const { return tracks; }
    const std::vector<TimedEvent>& Events() const { return events; }

    /// Overwrites the channels of `offset` that one of this clip's tracks keys.
    void Sample(const Track& track, float time, PoseOffset& offset) const;

private:
    Track& TrackOf(std::string_view node);

    float duration;
    bool loops = false;
    bool eased = true;
    std::vector<Track> tracks;
    std::vector<TimedEvent> events;
};

}  // namespace anvil
