/*
 * Keeps the enabled listeners in the order of enabling, so that disabling the last hands hearing
 * back to the one before.
 */
#include "engine/audio/audio_listener.h"

#include <vector>

namespace anvil {
namespace {

std::vector<Ref<AudioListener>> listeners;

}  // namespace

AudioListener* AudioListener::Current() {
    return listeners.empty() ? nullptr : listeners.back().Get();
}

void AudioListener::OnEnable() {
    listeners.emplace_back(this);
}

void AudioListener::OnDisable() {
    // Entries whose listener is gone go too.
    std::erase_if(listeners, [this](const Ref<AudioListener>& listener) { return !listener || listener == this; });
}

}  // namespace anvil
