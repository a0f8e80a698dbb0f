/*
 * Tracks what a source plays and how far each playback has got. `Begin` adds one and enlists the
 * source with the mixer, which calls `Advance` each frame to move the cursors and drop what has
 * ended.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/scene/time.h"

namespace anvil {

void AudioSource::Play() {
    std::erase_if(playbacks, [](const Playback& playback) { return !playback.oneShot; });
    Begin(clip, 1, false);
}

void AudioSource::PlayOneShot(const AudioClipPtr& shot, float volumeScale) {
    if (!shot || !IsRunning()) return;
    // Playbacks are in starting order, so the first one-shot is the oldest.
    if (std::ranges::count_if(playbacks, &Playback::oneShot) >= MAX_ONE_SHOTS)
        playbacks.erase(std::ranges::find_if(playbacks, &Playback::oneShot));
    Begin(shot, volumeScale, true);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::Begin(const AudioClipPtr& sound, float volumeScale, bool oneShot) {
    // Shared by all sources and counted from 1: the device reads 0 as no sound.
    static std::uint64_t lastId = 0;
    if (!sound || !IsRunning()) return;
    playbacks.push_back({++lastId, sound, volumeScale, oneShot});
    Audio::Enlist(*this);
}

bool AudioSource::IsPaused() const {
    return spatialBlend > 0 && Time::Scale() == 0;
}

void AudioSource::Advance(float seconds) {
    if (IsPaused() || !(pitch > 0)) return;
    for (Playback& playback : playbacks) {
        playback.cursor += seconds * pitch;
        // Wrapped before the check below, which would end the loop: 2.1 seconds in a clip of 2
        // become 0.1.
        if (loop && !playback.oneShot) playback.cursor = std::fmod(playback.cursor, playback.clip->Length());
    }
    std::erase_if(playbacks, [](const Playback& playback) { return playback.cursor >= playback.clip->Length(); });
}

}  // namespace anvil
