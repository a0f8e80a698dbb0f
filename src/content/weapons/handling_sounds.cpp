/*
 * Answers animation events by playing a synthesised clip through `source`, one clip for each name
 * declared in the class.
 */
#include "content/weapons/handling_sounds.h"

#include <map>

#include "content/sounds/synth.h"
#include "engine/audio/audio_source.h"

namespace anvil {
namespace {

using enum Wave;

// Metal on metal: a short scrape, and a knock after `delay`.
AudioClipPtr Clack(const char* name, float pitch, float delay, float peak) {
    // The length follows the delay, leaving 0.15 seconds for the knock to die away: OPEN, with
    // 0.09, lasts 0.24.
    return Synthesise(
        name,
        {.seconds = delay + 0.15f,
         .layers = {{BandNoise, 2600 * pitch, 0.25f, 0.012f, 0, delay},
                    {.wave = BandNoise, .frequency = 2100 * pitch, .decay = 0.014f, .start = delay, .resonance = 9},
                    {LowNoise, 700 * pitch, 0.8f, 0.012f, delay},
                    {HighNoise, 4000, 0.7f, 0.003f, delay}},
         .peak = peak});
}

}  // namespace

bool HandlingSounds::OnMessage(std::string_view name, const std::string& /*argument*/) {
    // The first message of any name makes all six clips. The keys are views of the class's string
    // constants, which outlive the map.
    static const std::map<std::string_view, AudioClipPtr> clips{
        {CLOTH,
         Synthesise(CLOTH, {.seconds = 0.35f, .layers = {{BandNoise, 1500, 1, 0.06f, 0, 0.08f}}, .peak = 0.14f})},
        {SWISH,
         Synthesise(SWISH,
                    {.seconds = 0.35f, .layers = {{BandNoise, 400, 1, 0.05f, 0, 0.1f, 1300, 0.1f, 2}}, .peak = 0.35f})},
        {OUT, Clack(OUT, 0.9f, 0.02f, 0.4f)},
        {IN, Clack(IN, 0.7f, 0.04f, 0.6f)},
        {OPEN, Clack(OPEN, 1.25f, 0.09f, 0.45f)},
        {CLOSE, Clack(CLOSE, 1, 0.03f, 0.65f)}};
    const auto clip = clips.find(name);
    if (clip == clips.end()) return false;
    // A known name counts as handled even when there is no source to play it; false is returned
    // just for unknown names.
    if (source) source->PlayOneShot(clip->second);
    return true;
}

}  // namespace anvil
