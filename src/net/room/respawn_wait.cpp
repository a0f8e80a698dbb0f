/*
 * Runs two clocks that Advance moves together. RoomWaits sets back only the shorter one, and while
 * no wait runs, Begin is the only call that changes anything.
 */
#include "net/room/respawn_wait.h"

namespace anvil {

void RespawnWait::Begin() {
    if (!running) running = Running{};
}

void RespawnWait::End() {
    running.reset();
}

void RespawnWait::RoomWaits() {
    if (!running) return;
    running->sinceWord = 0;
    running->roomWaits = true;
}

std::optional<std::string_view> RespawnWait::Advance(float frameTime) {
    if (!running) return std::nullopt;
    running->overall += frameTime;
    running->sinceWord += frameTime;
    // Asked first, so a frame that passes both limits reports this one.
    if (running->overall >= static_cast<float>(OVERALL_LIMIT.count())) return "it has kept the player waiting too long";
    if (running->sinceWord >= static_cast<float>(TIME_LIMIT.count())) return "it has not respawned the player";
    return std::nullopt;
}

}  // namespace anvil
