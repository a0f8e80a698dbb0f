/*
 * Turns a SoundRecipe into samples by adding up enveloped tones and filtered noise. Synthesise
 * only wraps the recipe in a clip; Render does the work on the buffer that the clip hands it. A
 * loop's held layers go through AddHeldLoop, the others through AddStrikes, and both get their
 * voice from Strike and add it to the mix, which therefore has to arrive zeroed. One WhiteNoise
 * runs through a whole Render, so the order of the layers decides which noise they get.
 */
#include "content/sounds/synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>

namespace anvil {
namespace {

constexpr float RATE = AudioClip::SAMPLE_RATE;
constexpr float HALF_TURN = std::numbers::pi_v<float>;
constexpr float DECAYS_UNTIL_SILENT = 7;
constexpr float SEAM_SECONDS = 0.05f;
constexpr float END_FADE_SECONDS = 0.03f;
constexpr int RETUNE_INTERVAL = 32;  // samples between two updates of a gliding filter

int SampleCount(float seconds) {
    return static_cast<int>(seconds * RATE);
}

// The factor per sample by which something falls to a third in the given time.
float FallPerSample(float seconds) {
    // Zero gives the factor 1: a decay then holds its level, and a glide stays at its starting
    // frequency.
    return seconds > 0 ? std::exp(-1 / (seconds * RATE)) : 1;
}

bool IsNoise(Wave wave) {
    return wave == Wave::LowNoise || wave == Wave::BandNoise || wave == Wave::HighNoise;
}

// Has a generator of its own: drawing from the game's random source would let the sound device change a battle.
class WhiteNoise {
public:
    float Next() {
        // Unsigned overflow wraps by definition, and reading the bits as signed spreads them from
        // -1 to 1. The first draw has state 1015568748 and returns about 0.47.
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(static_cast<std::int32_t>(state)) / 2147483648.0f;
    }

private:
    std::uint32_t state = 1;
};

// A state-variable filter, which stays stable while its frequency slides.
class NoiseFilter {
public:
    NoiseFilter(Wave wave, float resonance) : wave(wave), damping(1 / resonance) {}

    void Tune(float frequency) {
        // The tangent has its pole at a share of 0.5, so the ceiling keeps slope finite, while the
        // floor limits makeUp. For low or band noise, a share of 0.01 at resonance 0.7 makes it
        // about 7.6.
        const float share = std::clamp(frequency / RATE, 0.0003f, 0.45f);
        slope = std::tan(HALF_TURN * share);
        feedback = 1 / (1 + slope * (slope + damping));
        // A narrow band passes little of the noise; making up for it keeps the layers' gains comparable.
        makeUp = wave == Wave::HighNoise ? 1 : std::sqrt(0.4f * damping / share);
    }

    float Pass(float input) {
        const float band = feedback * (bandState + slope * (input - lowState));
        const float low = lowState + slope * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        if (wave == Wave::LowNoise) return low * makeUp;
        return wave == Wave::BandNoise ? band * makeUp : input - damping * band - low;
    }

private:
    Wave wave;
    float damping;
    float slope = 0, feedback = 0, makeUp = 1;
    float bandState = 0, lowState = 0;
};

float Tone(Wave wave, float phase) {
    if (wave == Wave::Saw) return 2 * phase - 1;
    const float sine = std::sin(2 * HALF_TURN * phase);
    return wave == Wave::Square ? std::clamp(4 * sine, -1.0f, 1.0f) : sine;
}

std::vector<float> Strike(const SoundLayer& layer, int length, WhiteNoise& noise) {
    std::vector<float> samples(length);
    NoiseFilter filter(layer.wave, layer.resonance);
    const float target = layer.glideTo > 0 ? layer.glideTo : layer.frequency;
    const float glide = FallPerSample(layer.glideTime);
    const float fall = FallPerSample(layer.decay);
    const int attack = SampleCount(layer.attack);
    float frequency = layer.frequency;
    float level = layer.gain;
    double phase = 0;
    for (int i = 0; i < length; ++i) {
        if (IsNoise(layer.wave)) {
            if (i % RETUNE_INTERVAL == 0) filter.Tune(frequency);
            samples[i] = filter.Pass(noise.Next());
        } else {
            samples[i] = Tone(layer.wave, static_cast<float>(phase));
            phase += frequency / RATE;
            if (phase >= 1) phase -= 1;
        }
        frequency = target + (frequency - target) * glide;
        // The decay waits until the attack has reached full gain. With attack 0 the division is
        // never reached.
        if (i < attack) {
            samples[i] *= level * static_cast<float>(i) / static_cast<float>(attack);
        } else {
            samples[i] *= level;
            level *= fall;
        }
    }
    return samples;
}

void AddHeldLoop(SoundLayer layer, std::span<float> mix, WhiteNoise& noise) {
    const int length = static_cast<int>(mix.size());
    const float seconds = static_cast<float>(length) / RATE;
    // Noise does not come back to where it began, so extra samples are made past the end and faded
    // into the start: sample 0 becomes samples[length], the true successor of the last one.
    // Square-root weights keep the power even, as the two stretches are unrelated.
    const int seam = IsNoise(layer.wave) ? std::min(SampleCount(SEAM_SECONDS), length) : 0;
    layer.attack = 0;
    // 440.3 Hz over 2 s would be 880.6 cycles; rounding to 881 gives 440.5 Hz, which meets its own
    // start.
    layer.frequency = std::max(1.0f, std::round(layer.frequency * seconds)) / seconds;
    std::vector<float> samples = Strike(layer, length + seam, noise);
    for (int i = 0; i < seam; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(seam);
        samples[i] = samples[i] * std::sqrt(share) + samples[length + i] * std::sqrt(1 - share);
    }
    for (int i = 0; i < length; ++i) mix[i] += samples[i];
}

void AddStrikes(const SoundLayer& layer, bool loop, std::span<float> mix, WhiteNoise& noise) {
    const int length = static_cast<int>(mix.size());
    const int ringing = layer.decay > 0 ? SampleCount(layer.attack + layer.decay * DECAYS_UNTIL_SILENT) : length;
    const float seconds = static_cast<float>(length) / RATE;
    const long strikes = layer.repeatEvery > 0 ? std::max(1L, std::lround(seconds / layer.repeatEvery)) : 1;
    for (long strike = 0; strike < strikes; ++strike) {
        const int first = SampleCount(layer.start + static_cast<float>(strike) * layer.repeatEvery);
        // A loop lets the tail run past the end, and the modulo below adds it to the start,
        // several times round if need be. Otherwise the tail is cut, down to nothing for a strike
        // that starts after the end.
        const int count = loop ? ringing : std::clamp(length - first, 0, ringing);
        const std::vector<float> samples = Strike(layer, count, noise);
        for (int i = 0; i < count; ++i) mix[(first + i) % length] += samples[i];
    }
}

void ScaleToPeak(std::span<float> mix, float peak) {
    float loudest = 0;
    for (float sample : mix) loudest = std::max(loudest, std::abs(sample));
    if (loudest == 0) return;
    for (float& sample : mix) sample *= peak / loudest;
}

void FadeEnd(std::span<float> mix) {
    const std::size_t fade = std::min<std::size_t>(SampleCount(END_FADE_SECONDS), mix.size() / 4);
    for (std::size_t i = 0; i < fade; ++i) mix[mix.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

void Render(const SoundRecipe& recipe, std::span<float> mix) {
    WhiteNoise noise;
    for (const SoundLayer& layer : recipe.layers) {
        if (recipe.loop && layer.decay <= 0) {
            AddHeldLoop(layer, mix, noise);
        } else {
            AddStrikes(layer, recipe.loop, mix, noise);
        }
    }
    if (recipe.drive > 0) {
        // Scaling first makes drive mean the same whatever the layers' gains add up to. At drive 3
        // a peak becomes 0.95 and a sample of 0.3 becomes 0.29, so quiet parts rise against loud
        // ones.
        ScaleToPeak(mix, recipe.drive);
        for (float& sample : mix) sample /= std::sqrt(1 + sample * sample);
    }
    if (!recipe.loop) FadeEnd(mix);
    ScaleToPeak(mix, recipe.peak);
}

}  // namespace

AudioClipPtr Synthesise(std::string name, SoundRecipe recipe) {
    const float seconds = recipe.seconds;
    return std::make_shared<AudioClip>(std::move(name), seconds,
                                       [recipe = std::move(recipe)](std::span<float> mix) { Render(recipe, mix); });
}

}  // namespace anvil
