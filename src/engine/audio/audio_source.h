#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace anvil {

/// A volume that several sources share.
struct AudioMixerGroup {
    float volume = 1;
};

using AudioMixerGroupPtr = std::shared_ptr<AudioMixerGroup>;

/// Plays clips at its object's position. The fields may be changed at any time, and act on everything it is playing.
///
/// What is playing follows the frame loop's real time, never the device, so the game runs the same with and without
/// sound. Positional sounds wait while game time is stopped. Disabling the source, or its object, silences it.
class AudioSource : public Component {
public:
    static constexpr bool WAKES_FIRST = true;
    /// One-shots that a source plays at once. Whatever calls for more, as fast as it likes, is heard no better: the
    /// newest takes the place of the oldest, so that neither memory nor the mix grows.
    static constexpr int MAX_ONE_SHOTS = 8;

    AudioClipPtr clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    /// Plays `clip` whenever the source begins to run.
    bool playOnAwake = false;
    /// 1 is a sound in the world; 0 is heard the same from everywhere, as a menu's click.
    float spatialBlend = 1;
    /// Full volume up to `minDistance`, halving with each doubling of the distance, and gone at `maxDistance`.
    float minDistance = 3;
    float maxDistance = 300;
    AudioMixerGroupPtr outputGroup;

    /// Plays `clip` from its start, in place of an earlier `Play`. Does nothing without a clip.
    void Play();
    /// Plays a clip once, on top of whatever is playing; past `MAX_ONE_SHOTS`, in place of the oldest one-shot.
    void PlayOneShot(const AudioClipPtr& shot, float volumeScale = 1);
    /// Ends the one-shots too.
    void Stop() { playbacks.clear(); }
    bool IsPlaying() const { return !playbacks.empty(); }

    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    friend class Audio;

    struct Playback {
        std::uint64_t id;
        AudioClipPtr clip;
        float volumeScale;
        bool oneShot;
        float cursor = 0;  ///< Seconds into the clip.
    };

    void Begin(const AudioClipPtr& sound, float volumeScale, bool oneShot);
    bool IsPaused() const;
    void Advance(float seconds);

    std::vector<Playback> playbacks;
    bool listed = false;
};

}  // namespace anvil
