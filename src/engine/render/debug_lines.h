#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace anvil {

/// Lines in the world for a developer's eye. They are dropped unless `shown` is set, which every scene load clears.
class DebugLines {
public:
    struct Line {
        Vector3 from;
        Vector3 to;
        Color color;
        float until;
    };

    static inline bool shown = false;
    /// Hidden, with no line kept.
    static void ResetStatics();

    /// Shows for `duration` seconds of game time, and at least in this frame.
    static void Draw(Vector3 from, Vector3 to, Color color = {1, 1, 1, 1}, float duration = 0);
    static const std::vector<Line>& Lines();
    /// For the frame loop, at the start of a frame.
    static void DropExpired();
    static void Clear();
};

}  // namespace anvil
