#pragma once

#include <vector>

#include "engine/audio/audio_source.h"

namespace anvil {

/// Plays its clips at random, never the same one twice in a row.
class SoundBank : public Component {
public:
    std::vector<AudioClipPtr> clips;
    /// None takes the one on its object.
    Ref<AudioSource> audioSource;
    int lastIndex = 0;

    void PlayRandom();
    void PlaySoundBank(int index);

    void OnFirstFrame() override;

private:
    AudioSource& Source();
};

}  // namespace anvil
