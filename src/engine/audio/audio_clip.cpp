/*
 * Keeps a sound as a generator and a sample count, from which each `Render` makes a new buffer.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace anvil {

// Never less than one sample, so that a looping source has a length to wrap at.
AudioClip::AudioClip(std::string name, float seconds, Generator generator)
    : name(std::move(name)),
      sampleCount(std::max(1, static_cast<int>(std::lround(seconds * SAMPLE_RATE)))),
      generator(std::move(generator)) {}

std::vector<float> AudioClip::Render() const {
    std::vector<float> samples(sampleCount);
    generator(samples);
    return samples;
}

}  // namespace anvil
