#pragma once

#include <span>
#include <string>
#include <string_view>

#include "ads/ad_types.h"

namespace anvil {

class Component;
class SceneObject;

/// One row of the table of every ad slot and its adapter class.
struct AdSlot {
    EADSDKType type;
    const char* typeName;
    EADStyle style;
    /// Names the slot in the client configuration, and the adapter's object to the network's messages.
    std::string className;
    Component& (*addTo)(SceneObject& object);
    /// The class's single instance, made unconfigured and unbound when there is none.
    Component& (*instance)();

    static std::span<const AdSlot> All();
    /// None when there is no such slot.
    static const AdSlot* Of(EADSDKType type);
    static const AdSlot* Named(std::string_view className);
};

/// The enumerator's name, or the number of a value that has none.
std::string NameOf(EADSDKType type);

}  // namespace anvil
