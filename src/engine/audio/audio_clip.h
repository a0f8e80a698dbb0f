#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace anvil {

/// A mono sound, immutable and shared by every source that plays it. Its length is known from the start, but its
/// samples are only made when somebody is about to hear them, so a game without a sound device never pays for them.
class AudioClip {
public:
    static constexpr int SAMPLE_RATE = 32000;

    /// Fills the zeroed samples with values from -1 to 1.
    using Generator = std::function<void(std::span<float> samples)>;

    AudioClip(std::string name, float seconds, Generator generator);

    const std::string& Name() const { return name; }
    float Length() const { return static_cast<float>(sampleCount) / SAMPLE_RATE; }

    /// Runs the generator anew at every call; the device keeps the only lasting copy.
    std::vector<float> Render() const;

private:
    std::string name;
    int sampleCount;
    Generator generator;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace anvil
