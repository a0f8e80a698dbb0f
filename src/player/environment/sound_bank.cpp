/*
 * Plays clips as one-shots, picking at random by a step from the last index.
 */
#include "player/environment/sound_bank.h"

#include "engine/math/random.h"
#include "engine/scene/scene_object.h"

namespace anvil {

AudioSource& SoundBank::Source() {
    if (!audioSource) audioSource = Object().Require<AudioSource>();
    return *audioSource;
}

void SoundBank::OnFirstFrame() {
    lastIndex = Random().RangeInt(0, static_cast<int>(clips.size()));
    if (!Source().playOnAwake) return;
    Source().Stop();
    PlayRandom();
}

void SoundBank::PlayRandom() {
    if (clips.empty()) return;
    const int count = static_cast<int>(clips.size());
    // A step of 1 to count - 1 cannot land on the same clip: of 4 clips, from 2 it reaches 3, 0 or
    // 1. A single clip gives 0.
    lastIndex = (lastIndex + Random().RangeInt(1, count)) % count;
    PlaySoundBank(lastIndex);
}

void SoundBank::PlaySoundBank(int index) {
    Source().PlayOneShot(clips.at(index));
}

}  // namespace anvil
