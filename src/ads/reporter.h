#pragma once

#include <string>

namespace anvil {

struct Reporter {
    /// Counts an analytics event. It is dropped while no `UmengSDKHost` has started.
    static void Event(const std::string& id);
};

}  // namespace anvil
