/*
 * Decides once a frame what is heard. Sources enlist themselves when a playback begins and leave
 * the list once they play nothing. `Update` first turns their playbacks into voicings, keeps the
 * loudest, ducks the mix and hands it to the device, and only then advances the cursors, so that a
 * new sound starts at its beginning. The device, the list and the ducking last from frame to frame
 * and have no lock, so all calls belong on one thread.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace anvil {
namespace {

constexpr float INAUDIBLE = 0.0005f;
constexpr float FADE_START = 0.6f;        // share of a source's reach from which it fades out
constexpr float MUFFLING_DISTANCE = 120;  // metres of air that take two thirds of the treble
constexpr float LOUDEST_MIX = 1;          // ceiling of the voices' summed power
constexpr float RECOVERY_PER_SECOND = 0.8f;

std::unique_ptr<AudioDevice> device;
std::vector<Ref<AudioSource>> sounding;
float ducking = 1;

// How the listener hears a source, whatever it plays.
Voicing Hear(const AudioSource& source, const AudioListener* listener) {
    Voicing voicing{.gain = source.volume * AudioListener::volume, .pitch = source.pitch};
    if (source.outputGroup) voicing.gain *= source.outputGroup->volume;
    const float blend = Clamp01(source.spatialBlend);
    if (blend == 0) return voicing;
    if (!listener) {
        voicing.gain *= 1 - blend;
        return voicing;
    }
    const SceneObject& ears = listener->Object();
    const Vector3 offset = ears.InverseTransformDirection(source.Object().Position() - ears.Position());
    const float distance = offset.Length();
    // With a `maxDistance` of 50 this is 1 at 30 metres, half at 40 and 0 at 50. With a
    // `minDistance` of 2, a fully spatial sound at 40 metres is scaled by 0.5 * 2 / 40 = 0.025.
    const float fade = InverseLerp(source.maxDistance, source.maxDistance * FADE_START, distance);
    voicing.gain *= Lerp(1, fade * source.minDistance / Max(distance, source.minDistance), blend);
    voicing.treble = Lerp(1, std::exp(-distance / MUFFLING_DISTANCE), blend);
    // A sound at the listener's own feet would otherwise jump from ear to ear.
    voicing.direction = Lerp(Vector3::FORWARD, offset.Normalized(), blend * Clamp01(distance));
    return voicing;
}

void KeepLoudest(std::vector<Voicing>& voicings) {
    if (voicings.size() <= AudioDevice::VOICES) return;
    // At equal gain the older sound, with the lower id, wins, so that two of them do not trade a
    // voice from frame to frame.
    std::nth_element(
        voicings.begin(), voicings.begin() + AudioDevice::VOICES, voicings.end(),
        [](const Voicing& a, const Voicing& b) { return a.gain != b.gain ? a.gain > b.gain : a.id < b.id; });
    voicings.resize(AudioDevice::VOICES);
}

// Turns a crowded mix down at once and up again slowly, which leaves the device's limiter only the odd peak to catch.
void Duck(std::vector<Voicing>& voicings) {
    float power = 0;
    for (const Voicing& voicing : voicings) power += Square(voicing.gain);
    const float allowed = power > LOUDEST_MIX ? std::sqrt(LOUDEST_MIX / power) : 1;
    // Four voices at gain 1 have a power of 4, which allows 0.5. Once they end, it takes 0.5 / 0.8
    // = 0.625 seconds to return to 1.
    ducking = Min(allowed, ducking + RECOVERY_PER_SECOND * Time::RealDelta());
    for (Voicing& voicing : voicings) voicing.gain *= ducking;
}

bool Open(AudioDevice::Kind kind) {
    // The old device must be gone before the new one opens: its destructor deletes from the
    // current context, and then leaves none current.
    device.reset();
    device = AudioDevice::Open(kind);
    if (!device) Log::Info("No sound device: playing silently");
    return device != nullptr;
}

}  // namespace

bool Audio::OpenDevice() {
    return Open(AudioDevice::Kind::Speakers);
}

bool Audio::OpenLoopback() {
    return Open(AudioDevice::Kind::Loopback);
}

std::vector<float> Audio::Listen(float seconds) {
    return device ? device->Render(seconds) : std::vector<float>();
}

void Audio::Update() {
    if (device) Mix();
    std::erase_if(sounding, [](AudioSource* source) {
        if (!source) return true;
        source->Advance(Time::RealDelta());
        source->listed = source->IsPlaying();
        return !source->listed;
    });
}

void Audio::Stop() {
    device.reset();
    sounding.clear();
    ducking = 1;
    AudioListener::volume = 1;
}

void Audio::Enlist(AudioSource& source) {
    // A second entry would advance the source twice a frame.
    if (!source.listed) sounding.emplace_back(source);
    source.listed = true;
}

void Audio::Mix() {
    std::vector<Voicing> voicings;
    const AudioListener* listener = AudioListener::Current();
    for (const AudioSource* source : sounding) {
        if (!source || source->IsPaused() || !(source->pitch > 0)) continue;
        const Voicing heard = Hear(*source, listener);
        for (const AudioSource::Playback& playback : source->playbacks) {
            Voicing voicing = heard;
            voicing.gain *= playback.volumeScale;
            // Negated so that NaN fails too; it would upset the ranking and, through the summed
            // power, every other voice.
            if (!(voicing.gain > INAUDIBLE) || !std::isfinite(voicing.gain)) continue;
            voicing.id = playback.id;
            voicing.clip = playback.clip;
            voicing.cursor = playback.cursor;
            voicing.loop = source->loop && !playback.oneShot;
            voicings.push_back(std::move(voicing));
        }
    }
    // Ranking first leaves the dropped sounds out of the power.
    KeepLoudest(voicings);
    Duck(voicings);
    device->Sound(voicings);
}

}  // namespace anvil
