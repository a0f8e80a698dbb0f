/*
 * Keeps lines in one list, each with the game time at which it ends, until a sweep or a clearing
 * removes them.
 */
#include "engine/render/debug_lines.h"

#include "engine/scene/time.h"

namespace anvil {
namespace {

std::vector<DebugLines::Line> lines;

}  // namespace

void DebugLines::Draw(Vector3 from, Vector3 to, Color color, float duration) {
    if (shown) lines.push_back({from, to, color, Time::Now() + duration});
}

const std::vector<DebugLines::Line>& DebugLines::Lines() {
    return lines;
}

void DebugLines::DropExpired() {
    // A line of duration 0 drawn at time 5 ends at 5, and the next sweep drops it even if the
    // clock has not moved.
    std::erase_if(lines, [](const Line& line) { return line.until <= Time::Now(); });
}

void DebugLines::Clear() {
    lines.clear();
}

void DebugLines::ResetStatics() {
    shown = false;
    Clear();
}

}  // namespace anvil
