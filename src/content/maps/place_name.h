#pragma once

#include <string>
#include <utility>

#include "content/ui/kit.h"

namespace anvil {

/// What the player's screens call the spawn point on the same object.
class PlaceName : public Component {
public:
    explicit PlaceName(Words words) : words(std::move(words)) {}

    /// In the device's language; empty for a point that has no name.
    static std::string Of(const Component& point) {
        const PlaceName* name = point.Object().Get<PlaceName>();
        return name ? name->words.Local() : "";
    }

private:
    Words words;
};

}  // namespace anvil
