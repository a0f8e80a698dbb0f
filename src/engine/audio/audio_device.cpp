/*
 * Plays voicings on a fixed pool of OpenAL sources. Each `Sound` first releases voices whose id is
 * no longer wanted, then updates those that go on and starts new ones on idle sources. A voice is
 * idle when its id is 0 and it is not fading. Clips are uploaded when first played and stay until
 * the device closes. The OpenAL calls rely on the context that `Open` makes current.
 */
#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <algorithm>

namespace anvil {
namespace {

constexpr float MIN_PITCH = 0.01f;
constexpr float MAX_PITCH = 8;
constexpr int CHANNELS = 2;

// The limiter holds whatever peaks remain below full scale.
constexpr ALCint SPEAKER_ATTRIBUTES[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
constexpr ALCint LOOPBACK_ATTRIBUTES[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE,       ALC_FORMAT_CHANNELS_SOFT,
                                          ALC_STEREO_SOFT,         ALC_FREQUENCY,  AudioClip::SAMPLE_RATE,
                                          ALC_FORMAT_TYPE_SOFT,    ALC_FLOAT_SOFT, 0};

}  // namespace

struct AudioDevice::Handles {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;

    ~Handles() {
        if (context) {
            // A context must not be current when it is destroyed, and must be gone before its
            // device closes.
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }
};

std::unique_ptr<AudioDevice> AudioDevice::Open(Kind kind) {
    const bool loopback = kind == Kind::Loopback;
    auto handles = std::make_unique<Handles>();
    handles->device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (!handles->device) return nullptr;
    handles->context = alcCreateContext(handles->device, loopback ? LOOPBACK_ATTRIBUTES : SPEAKER_ATTRIBUTES);
    // The constructor's OpenAL calls need a current context. On failure `handles` frees whatever
    // was opened.
    if (!handles->context || !alcMakeContextCurrent(handles->context)) return nullptr;
    return std::unique_ptr<AudioDevice>(new AudioDevice(kind, std::move(handles)));
}

AudioDevice::AudioDevice(Kind kind, std::unique_ptr<Handles> handles) : kind(kind), handles(std::move(handles)) {
    // The mixer has worked out the distances already, to rank the sounds; the device only pans.
    alDistanceModel(AL_NONE);
    for (Voice& voice : voices) alGenSources(1, &voice.source);
    alGenFilters(1, &muffler);
    alFilteri(muffler, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
}

AudioDevice::~AudioDevice() {
    // Sources go before the buffers, as OpenAL deletes no buffer that a source still holds.
    // `handles` outlives this body, so the context is still there.
    for (const Voice& voice : voices) alDeleteSources(1, &voice.source);
    for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
    alDeleteFilters(1, &muffler);
}

void AudioDevice::Sound(const std::vector<Voicing>& voicings) {
    Release(voicings);
    for (const Voicing& voicing : voicings) {
        if (const auto voice = std::ranges::find(voices, voicing.id, &Voice::id); voice != voices.end()) {
            Apply(*voice, voicing);
            continue;
        }
        const auto idle = std::ranges::find_if(voices, [](const Voice& voice) { return !voice.id && !voice.fading; });
        // Not reached with at most `VOICES` voicings: up to 32 voices go on or fade from the last
        // call, and up to 32 start, out of 64.
        if (idle == voices.end()) return;
        idle->id = voicing.id;
        alSourcei(idle->source, AL_BUFFER, static_cast<ALint>(BufferOf(voicing.clip)));
        // Set only at the start; from then on the source keeps its own time.
        alSourcef(idle->source, AL_SEC_OFFSET, voicing.cursor);
        Apply(*idle, voicing);
        alSourcePlay(idle->source);
    }
}

void AudioDevice::Release(const std::vector<Voicing>& wanted) {
    for (Voice& voice : voices) {
        // Its gain went to 0 in the previous call, so it can stop now and be reused at once.
        if (voice.fading) {
            alSourceStop(voice.source);
            voice.fading = false;
        } else if (voice.id && std::ranges::find(wanted, voice.id, &Voicing::id) == wanted.end()) {
            alSourcef(voice.source, AL_GAIN, 0);
            voice.id = 0;
            voice.fading = true;
        }
    }
}

void AudioDevice::Apply(const Voice& voice, const Voicing& voicing) const {
    alSourcef(voice.source, AL_GAIN, voicing.gain);
    alSourcef(voice.source, AL_PITCH, Clamp(voicing.pitch, MIN_PITCH, MAX_PITCH));
    alSourcei(voice.source, AL_LOOPING, voicing.loop ? AL_TRUE : AL_FALSE);
    // OpenAL's listener looks down its negative z.
    alSource3f(voice.source, AL_POSITION, voicing.direction.x, voicing.direction.y, -voicing.direction.z);
    // One filter serves all voices, because attaching it copies its settings; a change needs the
    // attaching again.
    alFilterf(muffler, AL_LOWPASS_GAINHF, voicing.treble);
    alSourcei(voice.source, AL_DIRECT_FILTER, static_cast<ALint>(muffler));
}

unsigned AudioDevice::BufferOf(const AudioClipPtr& clip) {
    // The key shares ownership, so no later clip can take the address of an uploaded one.
    const auto [entry, isNew] = buffers.try_emplace(clip, 0);
    if (isNew) {
        const std::vector<float> samples = clip->Render();
        alGenBuffers(1, &entry->second);
        alBufferData(entry->second, AL_FORMAT_MONO_FLOAT32, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(float)), AudioClip::SAMPLE_RATE);
    }
    return entry->second;
}

std::vector<float> AudioDevice::Render(float seconds) {
    if (kind != Kind::Loopback) return {};
    // A frame holds both channels: half a second is 16000 frames and 32000 floats.
    const int frames = RoundToInt(seconds * AudioClip::SAMPLE_RATE);
    std::vector<float> samples(static_cast<std::size_t>(frames) * CHANNELS);
    alcRenderSamplesSOFT(handles->device, samples.data(), frames);
    return samples;
}

}  // namespace anvil
