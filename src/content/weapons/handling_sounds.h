#pragma once

#include "engine/scene/component.h"

namespace anvil {

class AudioSource;

/// Plays the small noises of a weapon in the player's hands, at the animation events of these names.
class HandlingSounds : public Component {
public:
    static constexpr const char* CLOTH = "Cloth";
    static constexpr const char* SWISH = "Swish";
    static constexpr const char* OUT = "MagazineOut";
    static constexpr const char* IN = "MagazineIn";
    static constexpr const char* OPEN = "ActionOpen";
    static constexpr const char* CLOSE = "ActionClose";

    /// Not the weapon's own source, whose volume fades with the fire loop.
    Ref<AudioSource> source;

    bool OnMessage(std::string_view name, const std::string& argument) override;
};

}  // namespace anvil
