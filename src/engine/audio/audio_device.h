#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/math/vector.h"

namespace anvil {

/// How one playing clip is to sound during this frame.
struct Voicing {
    std::uint64_t id = 0;  ///< The same from frame to frame, and never 0.
    AudioClipPtr clip{};
    float cursor = 0;  ///< Where in the clip to begin, if it has no voice yet.
    bool loop = false;
    float gain = 1;
    float pitch = 1;
    float treble = 1;
    Vector3 direction = Vector3::FORWARD;  ///< In the listener's own axes.
};

/// An open OpenAL device with its pool of voices and the clips uploaded to it. Internal to the audio module.
class AudioDevice {
public:
    enum class Kind { Speakers, Loopback };

    static constexpr std::size_t VOICES = 32;

    /// None when there is no such device.
    static std::unique_ptr<AudioDevice> Open(Kind kind);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// From now on exactly these sound; at most `VOICES` of them.
    void Sound(const std::vector<Voicing>& voicings);
    /// Mixes the next stretch of a loopback device; empty for speakers.
    std::vector<float> Render(float seconds);

private:
    struct Handles;
    struct Voice {
        unsigned source = 0;
        std::uint64_t id = 0;
        bool fading = false;
    };

    AudioDevice(Kind kind, std::unique_ptr<Handles> handles);

    void Release(const std::vector<Voicing>& wanted);
    void Apply(const Voice& voice, const Voicing& voicing) const;
    unsigned BufferOf(const AudioClipPtr& clip);

    Kind kind;
    std::unique_ptr<Handles> handles;
    /// Twice as many, since a voice that lost its sound spends a frame fading: cut off, it would click.
    std::array<Voice, 2 * VOICES> voices;
    std::map<AudioClipPtr, unsigned> buffers;
    unsigned muffler = 0;
};

}  // namespace anvil
