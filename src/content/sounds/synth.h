#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace anvil {

/// The three kinds of noise are white noise through a resonant filter tuned to the layer's frequency.
enum class Wave { Sine, Saw, Square, LowNoise, BandNoise, HighNoise };

/// One voice of a sound: a wave under an envelope. Times are seconds, frequencies hertz.
struct SoundLayer {
    Wave wave = Wave::Sine;
    float frequency = 440;
    float gain = 1;
    float decay = 0;  ///< time in which the level falls to a third; 0 holds it to the clip's end
    float start = 0;
    float attack = 0.001f;
    float glideTo = 0;  ///< frequency that the pitch slides toward; 0 keeps it
    float glideTime = 0.1f;
    float resonance = 0.7f;  ///< of a noise filter: 0.7 is flat, 10 rings
    float repeatEvery = 0;   ///< strikes a decaying layer again and again: pistons, rotor blades, automatic fire
};

struct SoundRecipe {
    float seconds = 1;
    std::vector<SoundLayer> layers{};
    bool loop = false;  ///< tails wrap round and held tones are tuned to whole cycles, so that there is no seam
    float drive = 0;    ///< saturation, 1 to 4 for the body of a shot or a blast
    float peak = 0.9f;  ///< the result is scaled to this
};

/// Cheap: the samples are made when the clip is first heard. Keep the result in a static to share it.
AudioClipPtr Synthesise(std::string name, SoundRecipe recipe);

}  // namespace anvil
