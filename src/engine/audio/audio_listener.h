#pragma once

#include "engine/scene/component.h"

namespace anvil {

/// The player's ears. Of several, the one enabled last hears; without any, sounds in the world are silent.
class AudioListener : public Component {
public:
    /// Scales all sound of the program.
    static inline float volume = 1;
    static void ResetStatics() { volume = 1; }

    static AudioListener* Current();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace anvil
