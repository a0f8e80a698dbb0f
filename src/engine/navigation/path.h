#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector.h"

namespace anvil {

/// The answer to a path request: empty until it is done. Shared by the seeker and whoever follows it.
struct Path {
    bool done = false;
    bool error = false;
    std::string errorText;
    /// From the start to the end, turning only at corners. The follower may edit it.
    std::vector<Vector3> vectorPath;
};

using PathPtr = std::shared_ptr<Path>;

}  // namespace anvil
